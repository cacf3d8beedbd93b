// PURGE: a dialog of two trees, the objects that can be purged and those
// that cannot, each grouped by kind. The user purges the selected objects
// or kinds, or everything, optionally confirming each object and repeating
// until nested objects are gone; for an object that cannot be purged the
// dialog says why. The purge engine decides and erases.
#pragma once

#include <memory>

#include "HxUiControls.h"
#include "HxUiDialog.h"
#include "hxmdMulSelTree.h"
#include "hxmdPurgeEngine.h"

// Control ids of the purge dialog.
enum {
  kPurgeFrame = 40021,
  kPurgeViewPurgeable = 40022,
  kPurgeViewNotPurgeable = 40023,
  kPurgeTree = 40024,
  kPurgeConfirm = 40025,
  kPurgeNested = 40026,
  kPurgeZeroEmpty = 40027,
  kPurgeButton = 40028,
  kPurgeAllButton = 40029,
  kPurgeClose = 40030,
  kPurgeHelp = 40031,
  kPurgeNotTree = 40032,
  kPurgeExplain = 40033,
  kPurgeOnlyPurgeable = 40034,
  kPurgeOnlyNotPurgeable = 40035,
  kPurgeLine = 40036,
  kPurgeOrphaned = 40037
};
// The private message that opens the purgeable tree's context menu once the
// right click is over.
const UINT kPurgeContextMenuMessage = 0x1401;

class HxadPurgeDlg : public CHxUiDialog {
  DECLARE_DYNAMIC(HxadPurgeDlg)
  DECLARE_MESSAGE_MAP()
 public:
  explicit HxadPurgeDlg(CWnd* parent = nullptr);
  ~HxadPurgeDlg() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // What the dialog shows and does, for its owner and its tests.
  HxadPurgeEngine* engine() const { return m_engine.get(); }
  HxadMulSelTreeCtrl& purgeableTree() { return m_purgeTree; }
  HxadMulSelTreeCtrl& notPurgeableTree() { return m_notTree; }
  void purgeSelection();
  void purgeEverything();
  // The reason text for the not-purgeable tree's selected item.
  CString reasonText();
  // Builds the context menu of the purgeable tree (Purge All, then Purge,
  // greyed as their buttons are).
  void buildContextMenu(CMenu& menu);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  afx_msg void OnDestroy();
  afx_msg void OnViewPurgeable();
  afx_msg void OnViewNotPurgeable();
  afx_msg void OnConfirm();
  afx_msg void OnNested();
  afx_msg void OnZeroEmpty();
  afx_msg void OnOrphaned();
  afx_msg void OnPurge();
  afx_msg void OnPurgeAll();
  afx_msg void OnCloseButton();
  afx_msg void OnHelpButton();
  afx_msg void OnPurgeTreeSelChanged(NMHDR* header, LRESULT* result);
  afx_msg void OnNotTreeSelChanged(NMHDR* header, LRESULT* result);
  afx_msg void OnPurgeTreeRightClick(NMHDR* header, LRESULT* result);
  afx_msg LRESULT OnContextMenuMessage(WPARAM wParam, LPARAM lParam);

 private:
  void refreshTrees();
  void fillPurgeTree(HxadMulSelTreeCtrl& tree, const OdArray<PurgeItem*>& items);
  void updateControls();
  void focusFirstEnabled(bool purgeAllFirst);
  void loadImages(CImageList& list, UINT flags);

  std::unique_ptr<HxadPurgeEngine> m_engine;
  CImageList m_purgeImages;
  CImageList m_notImages;
  HxadMulSelTreeCtrl m_purgeTree;
  HxadMulSelTreeCtrl m_notTree;
  CEdit m_explain;
  CButton m_confirmBox, m_nestedBox, m_zeroEmptyBox, m_orphanedBox, m_purgeButton, m_purgeAllButton;
  CHyToolTipCtrl m_toolTips;
  bool m_viewPurgeable = true;
  bool m_confirm = true;
  bool m_nested = false;
  bool m_emptyObjects = false;
  bool m_orphaned = false;
};
