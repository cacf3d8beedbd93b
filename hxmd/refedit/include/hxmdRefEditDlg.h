// REFEDIT's dialog: the identify page (the picked reference and every
// reference nested in it as a tree, a preview, the path of the nearest
// external reference, all nested objects or a pick) and the settings page
// (the three switches handed to the host). The tree is built from the
// block definitions with a cycle check on a graph of definitions.
#pragma once

#include <map>

#include "DbGraph.h"
#include "DbObjectId.h"
#include "HxUiControls.h"
#include "HxUiDialog.h"
#include "hxmdRefEdit.h"

class HxApNestedPicker;

enum {
  kRefEditTab = 42853,
  kRefEditTree = 42854,
  kRefEditXrefPath = 42855,
  kRefEditAutoSelect = 42856,
  kRefEditPickNested = 42857,
  kRefEditPreview = 42858,
  kRefEditUniqueSymbol = 42859,
  kRefEditAttdefVisible = 42860,
  kRefEditLockEntities = 42861,
  kRefEditLabel1 = 42862,
  kRefEditLabel2 = 42863
};

// A node of the graph of block definitions: the definition's id.
class CDbRefGraphNode : public OdDbGraphNode {
 public:
  explicit CDbRefGraphNode(const OdDbObjectId& blockId = OdDbObjectId()) : m_blockId(blockId) {}
  ~CDbRefGraphNode() override;
  // Nodes are not shared: the graph's release frees the node at once.
  void release() override;
  OdDbObjectId blockId() const { return m_blockId; }
  void setBlockId(const OdDbObjectId& id) { m_blockId = id; }
  // Made with the SDK allocator.
  static CDbRefGraphNode* create(const OdDbObjectId& blockId);

 private:
  OdDbObjectId m_blockId;
};

// The graph of block definitions with the node of each definition.
class CDbRefGraph : public OdDbGraph {
 public:
  ~CDbRefGraph() override;
  // The definition's node, made and added when it is not there yet.
  CDbRefGraphNode* nodeOf(const OdDbObjectId& blockId);

 private:
  std::map<OdDbObjectId, CDbRefGraphNode*> m_nodes;
};

class CRefEditDlg;

class CIdentifyPage : public CHxUiTabChildDialog {
  DECLARE_DYNAMIC(CIdentifyPage)
  DECLARE_MESSAGE_MAP()
 public:
  CIdentifyPage(CRefEditDlg* owner, RefEditData* data);
  ~CIdentifyPage() override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // The dialog's OK: the radio value from the controls and the selected
  // tree item's path into the shared data.
  void OnMainDialogOK();
  void deletePicker();

  int m_radio = 0;
  CTreeCtrl& tree() { return m_tree; }
  HxApNestedPicker* picker() const { return m_picker; }
  HBITMAP previewBitmap() const { return m_preview; }
  HTREEITEM itemOfNode(const RefTreeNode* node) const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnTreeSelChanged(NMHDR* header, LRESULT* result);
  void fillTree(RefTreeNode* node, HTREEITEM parent);
  void showNode(RefTreeNode* node);

  CRefEditDlg* m_owner;
  RefEditData* m_data;
  CTreeCtrl m_tree;
  CImageList m_images;
  CHyToolTipCtrl m_toolTips;
  HBITMAP m_preview = nullptr;
  HxApNestedPicker* m_picker = nullptr;
};

class CSettingsPage : public CHxUiTabChildDialog {
  DECLARE_DYNAMIC(CSettingsPage)
 public:
  explicit CSettingsPage(CRefEditDlg* owner);
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  CHyToolTipCtrl m_toolTips;
};

class CRefEditDlg : public CHxUiTabMainDialog {
  DECLARE_DYNAMIC(CRefEditDlg)
  DECLARE_MESSAGE_MAP()
 public:
  CRefEditDlg(RefEditData* data, CWnd* parent = nullptr);
  ~CRefEditDlg() override;
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

  CIdentifyPage* identifyPage() const { return m_identify; }
  CSettingsPage* settingsPage() const { return m_settings; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnHelp() override;

  RefEditData* m_data;
  CIdentifyPage* m_identify;
  CSettingsPage* m_settings;
  CHxUiTab m_tab;
};
