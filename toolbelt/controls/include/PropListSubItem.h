// The sub-item of a property-list row: the row's name and value text, its
// drawing, and the in-place controls over the value column (a value static
// while the row is not focused, the real control while it is). A sub-item
// is bound to one value of a display-property record that its owner
// supplies; it reads the current value when shown and writes the new value
// when the user commits, after which the list posts its owner 0x7301.
// Also here: the editors built on a text field.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "BtnST.h"
#include "GiVariant.h"
#include "HxPropertyCombos.h"
#include "HxUiControls.h"
#include "OdArray.h"
#include "DbObjectId.h"

class CPropListBox;

// The value record the owner binds to each row; it must outlive the
// sub-items bound to it. Values are kept per index: a name, the value
// shown (current) and the value written on commit (new).
struct _CHxDisplayProperty {
  int propertyId = 0;
  bool readOnly = false;
  int kind = 0;  // 3: point values start at index 1
  OdArray<OdString> valueNames;
  OdArray<OdGiVariantPtr> currentValues;
  OdArray<OdGiVariantPtr> newValues;
  OdDbObjectIdArray objectIds;
  int coordinateCount = 2;  // 3 when point values carry a Z

  // The value at an index (null outside the record).
  OdGiVariant* current(int index) const;
  OdGiVariant* newValue(int index) const;
  OdString name(int index) const;
};

enum PropListItemType { kPropListText = 0, kPropListEdit = 1, kPropListCombo = 2, kPropListButton = 3 };

class AFX_EXT_CLASS CPropListSubItem {
 public:
  CPropListSubItem();
  explicit CPropListSubItem(CWnd* ownerList);
  CPropListSubItem(PropListItemType type, const CString& name, const CString& desc, const CString& value);
  virtual ~CPropListSubItem();
  CPropListSubItem(const CPropListSubItem&) = delete;
  CPropListSubItem& operator=(const CPropListSubItem&) = delete;

  virtual int GetValue() { return 0; }
  virtual int OnButton1Clk() { return 0; }
  virtual int OnButton2Clk() { return 0; }
  virtual void OnChangeCombo() {}
  virtual void OnEndEdit() {}
  virtual void HideSubControl() {}
  virtual int showSubControl() { return 0; }
  // A control of the row reported a change: non-zero when the new value
  // was taken (the list then tells its owner).
  virtual int processSubControl(UINT id) { return 0; }
  virtual void drawItemValue(CDC* dc);
  virtual void InitValue() {}
  // Whether Enter was pressed in the row's edit.
  virtual bool leaveControl() { return true; }
  virtual bool vpOverride() { return false; }

  void setPropertyValueIndex(int index) { m_nValueIndex = index; }
  int getPropertyValueIndex() const { return m_nValueIndex; }
  void setPropertyValue(_CHxDisplayProperty* property);
  _CHxDisplayProperty* getPropertyValue() const { return m_pProperty; }
  void setFocused(int focused);
  int isFocused() const { return m_nFocused; }
  void setEnableEdit(int enabled) { m_nEnabled = enabled; }
  int isEnableEdit() const { return m_nEnabled; }
  void setItemDesc(const CString& desc) { m_desc = desc; }
  const CString& getItemName() const { return m_name; }
  void setItemName(const CString& name) { m_name = name; }
  const CString& getItemValue() const { return m_value; }
  void setItemValue(const CString& value) { m_value = value; }
  CString getItemTipText() const;
  void SetEditColor(COLORREF color) { m_editColor = color; }
  COLORREF GetEditColor() const { return m_editColor; }
  void setFrameColor(COLORREF color) { m_frameColor = color; }
  bool isValueInitialized() const { return m_bValueInit; }
  void setValueInitialized(bool init) { m_bValueInit = init; }
  bool isEditKind() const { return m_bEditKind; }
  void setCancel(int cancel) { m_nCancel = cancel; }
  const OdArray<int>& getControlIds() const { return m_controlIds; }
  const CRect& getValueRect() const { return m_rcValue; }
  const CRect& getRowRect() const { return m_rcRow; }
  CWnd* getOwnerList() const { return m_pOwnerList; }
  void setOwnerList(CWnd* list) { m_pOwnerList = list; }

  // s, or its longest prefix that fits with "..." after it.
  static CString cutTextIfNeed(CDC* dc, const CString& s, int width);
  void drawItem(CDC* dc, CRect rc, int firstColWidth);
  void drawRect(CDC* dc, COLORREF color, const CRect& r, int top);

  static int getItemHeight() { return m_nItemHeight; }
  static void setItemHeight(int h) { m_nItemHeight = h; }
  static int getItemLeftSpace() { return m_nItemLeftSpace; }
  static void setItemLeftSpace(int s) { m_nItemLeftSpace = s; }
  static int getValLeftSpace() { return m_nValLeftSpace; }
  static void setValLeftSpace(int s) { m_nValLeftSpace = s; }
  static int m_nItemHeight;
  static int m_nItemLeftSpace;
  static int m_nValLeftSpace;

 protected:
  // A fresh control id from the owner list, remembered as the row's.
  UINT newControlId();
  CPropListBox* ownerList() const;
  CFont* listFont() const;
  // The text of a value: strings as they are, reals in the drawing's
  // units, integers as "%d"; false for other types (or a failed format).
  static bool valueText(const OdGiVariant* v, CString& text);

  CString m_name;
  CString m_desc;
  CString m_value;
  COLORREF m_frameColor = 0x505050;
  int m_nEnabled = 1;
  int m_nFocused = 0;
  CRect m_rcRow, m_rcName, m_rcValue;
  PropListItemType m_type = kPropListText;
  OdArray<int> m_controlIds;
  CWnd* m_pOwnerList = nullptr;
  _CHxDisplayProperty* m_pProperty = nullptr;
  int m_nValueIndex = 0;
  COLORREF m_editColor = 0xFFFFFF;
  bool m_bValueInit = false;
  bool m_bEditKind = false;
  int m_nCancel = 0;
};

// The edit of the text editors: remembers that Enter was pressed in it.
class AFX_EXT_CLASS CPropertyEdit : public CHxUiEdit {
 public:
  BOOL getCurStatus() const { return m_bEnter; }
  void setCurStatus(BOOL enter) { m_bEnter = enter; }
  BOOL PreTranslateMessage(MSG* msg) override;

 private:
  BOOL m_bEnter = FALSE;
};

// A bitmap button of the editors: normal, pressed and disabled images.
class AFX_EXT_CLASS CHxPropertyButton : public CButtonST {
 public:
  void SetBitmapId(UINT id, int which);
  void EnableWindowEx(BOOL enable);
  BOOL IsEnableWindowEx() const { return m_bEnabled; }
  UINT GetBitmapIdOf(int which) const { return which == 0 ? m_idNormal : which == 1 ? m_idPressed : m_idDisabled; }

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint pt);
  afx_msg void OnLButtonUp(UINT flags, CPoint pt);
  afx_msg void OnMouseMove(UINT flags, CPoint pt);
  DECLARE_MESSAGE_MAP()

 private:
  void show(UINT id);
  UINT m_idNormal = UINT(-1), m_idPressed = UINT(-1), m_idDisabled = UINT(-1);
  BOOL m_bEnabled = TRUE;
};

// A text field with up to two buttons; the base of the text editors.
class AFX_EXT_CLASS CHxPropertyEditTButton : public CPropListSubItem {
 public:
  CHxPropertyEditTButton();
  explicit CHxPropertyEditTButton(CWnd* ownerList);
  ~CHxPropertyEditTButton() override;

  int GetValue() override;
  int OnButton2Clk() override;
  void HideSubControl() override;
  int showSubControl() override;
  int processSubControl(UINT id) override;
  void InitValue() override;
  bool leaveControl() override;

  virtual bool CheckValue() { return true; }
  virtual void OnSize(CRect& r);
  virtual void HideSubControlNoStatic();
  virtual void CreateControl();
  virtual void EnableEdit(CRect r);
  virtual void SetFocus();

  CPropertyEdit& getEdit() { return m_edit; }
  CHxCStringStatic& getStatic() { return m_static; }
  CHxPropertyButton& getButton1() { return m_button1; }
  CHxPropertyButton& getButton2() { return m_button2; }

 protected:
  // Creates the edit (with the style), then button 1 and 2 when asked,
  // then the value static, each unless it exists.
  void createControls(DWORD editStyle, bool button1, bool button2);
  // The edit shows the stored value again.
  void restoreText();
  void layout(CWnd& first, const CRect& r);
  CHxCStringStatic m_static;
  CPropertyEdit m_edit;
  CHxPropertyButton m_button1;
  CHxPropertyButton m_button2;
  bool m_bSelectAll = true;
};

class AFX_EXT_CLASS CHxPropertyEditOButton : public CHxPropertyEditTButton {
 public:
  CHxPropertyEditOButton();
  explicit CHxPropertyEditOButton(CWnd* ownerList);
  void CreateControl() override;
};

class AFX_EXT_CLASS CHxPropertyEditPButton : public CHxPropertyEditTButton {
 public:
  CHxPropertyEditPButton();
  explicit CHxPropertyEditPButton(CWnd* ownerList);
  void CreateControl() override;
};

class AFX_EXT_CLASS CHxPropertyFilePathEditButton : public CHxPropertyEditTButton {
 public:
  CHxPropertyFilePathEditButton();
  explicit CHxPropertyFilePathEditButton(CWnd* ownerList);
  void CreateControl() override;
  // Opens the host's file dialog; the chosen path becomes the value.
  int OnButton1Clk() override;
  void addFileTypeFilter(const wchar_t* pattern, const wchar_t* description);
  void setFileDlgTitle(const wchar_t* title) { m_title = title ? title : L""; }

 private:
  OdArray<OdString> m_patterns;
  OdArray<OdString> m_descriptions;
  OdString m_title;
};

// Walks the vertices of an object: the edit shows a vertex number from 1
// to the vertex count, the buttons go to the previous and the next vertex,
// and the current vertex is marked in the drawing.
class AFX_EXT_CLASS CHxPropertySpinButton : public CHxPropertyEditTButton {
 public:
  CHxPropertySpinButton();
  explicit CHxPropertySpinButton(CWnd* ownerList);
  ~CHxPropertySpinButton() override;
  void CreateControl() override;
  void InitValue() override;
  int GetValue() override;
  int OnButton1Clk() override;
  int OnButton2Clk() override;
  int showSubControl() override;
  int getVertex() const { return m_nVertex; }
  int getVertexCount() const { return m_nCount; }
  bool isMarked() const { return m_bMarked; }

 private:
  void goTo(int vertex);
  // Draws the cross at the current point (a second draw at the same
  // point removes it).
  void drawCross(const double point[3]);
  void currentPoint(double point[3]) const;
  int m_nVertex = 0;
  int m_nCount = 0;
  bool m_bMarked = false;
  double m_marked[3] = {0, 0, 0};
};

#pragma GCC visibility pop
