// The property-list editors whose in-place control is a drop-down list: a
// true colour (and its background-colour variant), a generic text list, a
// linetype, a lineweight, and a light colour with a button. Each shows the
// value in a static while its row is not focused and the drop-down over
// the value column while the row is focused and enabled; a new choice is
// written into the bound record's new value, and only a choice that
// changed the value is reported.
//
// A stored value that is not in a list shows as one extra entry; choosing
// it commits nothing, and it goes before the value is read anew.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "PropListSubItem.h"

class AFX_EXT_CLASS CHxPropertyColorComboBox : public CPropListSubItem {
 public:
  CHxPropertyColorComboBox();
  // The controls are made at the first showing.
  explicit CHxPropertyColorComboBox(CWnd* ownerList);
  ~CHxPropertyColorComboBox() override;

  int GetValue() override;
  void HideSubControl() override;
  int showSubControl() override;
  int processSubControl(UINT id) override;
  void InitValue() override;

  virtual void CreateControl();
  virtual void SetFocus();
  virtual void InitMultiComboBox();
  OdCmColor getLayerColor(bool* vpOverride = nullptr) { return OdCmColor(); }

  CHxPropertyTrueColorCombobox& getCombo() { return m_combo; }
  CHxColorStatic& getStatic() { return m_static; }
  int getExtraIndex() const { return m_nExtra; }

 protected:
  CHxPropertyTrueColorCombobox m_combo;
  CHxColorStatic m_static;
  bool m_bFocusPending = true;
  int m_nExtra = -1;
};

class AFX_EXT_CLASS CHxPropertyBkgColorComboBox : public CHxPropertyColorComboBox {
 public:
  CHxPropertyBkgColorComboBox();
  explicit CHxPropertyBkgColorComboBox(CWnd* ownerList);
  int GetValue() override;
  void InitValue() override;
};

class AFX_EXT_CLASS CHxPropertyGenComboBox : public CPropListSubItem {
 public:
  CHxPropertyGenComboBox();
  explicit CHxPropertyGenComboBox(CWnd* ownerList);
  ~CHxPropertyGenComboBox() override;

  int GetValue() override;
  void HideSubControl() override;
  int showSubControl() override;
  int processSubControl(UINT id) override;
  void InitValue() override;

  virtual bool CheckValue() { return true; }
  // Appends a text to the list.
  virtual void AddOleVariant(CString text);
  virtual void CreateControl();
  virtual void SetFocus();
  // Fills the list (owners override; 1 when filled).
  virtual int getAllInfo() { return 1; }
  virtual void InitMultiComboBox();

  CHxUiComboBox& getCombo() { return m_combo; }
  CHxCStringStatic& getStatic() { return m_static; }
  int getExtraIndex() const { return m_nExtra; }

 protected:
  CHxUiComboBox m_combo;
  CHxCStringStatic m_static;
  bool m_bFocusPending = true;
  int m_nExtra = -1;
  bool m_bRefill = true;
};

class AFX_EXT_CLASS CHxPropertyLineTypeComboBox : public CPropListSubItem {
 public:
  CHxPropertyLineTypeComboBox();
  explicit CHxPropertyLineTypeComboBox(CWnd* ownerList);
  ~CHxPropertyLineTypeComboBox() override;

  int GetValue() override;
  void HideSubControl() override;
  int showSubControl() override;
  int processSubControl(UINT id) override;
  void InitValue() override;

  virtual void CreateControl();
  virtual void SetFocus();
  virtual void InitMultiComboBox();
  OdDbObjectId getLayerLineType(bool* vpOverride = nullptr) { return OdDbObjectId(); }

  CHxUiPropertyLineTypeCombobox& getCombo() { return m_combo; }
  int getExtraIndex() const { return m_nExtra; }

 protected:
  CHxUiPropertyLineTypeCombobox m_combo;
  CHxLineTypeStatic m_static;
  bool m_bFocusPending = true;
  int m_nExtra = -1;
};

class AFX_EXT_CLASS CHxPropertyLineWeightComboBox : public CPropListSubItem {
 public:
  CHxPropertyLineWeightComboBox();
  explicit CHxPropertyLineWeightComboBox(CWnd* ownerList);
  ~CHxPropertyLineWeightComboBox() override;

  int GetValue() override;
  void HideSubControl() override;
  int showSubControl() override;
  int processSubControl(UINT id) override;
  void InitValue() override;

  virtual void CreateControl();
  virtual void SetFocus();
  virtual void InitMultiComboBox();
  OdDb::LineWeight getCurrentLayerWeight(bool* vpOverride = nullptr) { return OdDb::kLnWt000; }

  CHxUiPropertyLineWeightCombobox& getCombo() { return m_combo; }
  int getExtraIndex() const { return m_nExtra; }

 protected:
  CHxUiPropertyLineWeightCombobox m_combo;
  CHxLineWeightStatic m_static;
  bool m_bFocusPending = true;
  int m_nExtra = -1;
};

// Light colours: fourteen named colours with a swatch each, and a button.
class AFX_EXT_CLASS CHxPropertyComboboxButton : public CPropListSubItem {
 public:
  CHxPropertyComboboxButton();
  explicit CHxPropertyComboboxButton(CWnd* ownerList);
  ~CHxPropertyComboboxButton() override;

  int GetValue() override;
  void HideSubControl() override;
  int showSubControl() override;
  int processSubControl(UINT id) override;
  void InitValue() override;

  virtual void CreateControl();
  // Fills the list with the light colours; 1.
  virtual int getAllInfo();
  virtual void OnSize(CRect r);
  virtual void SetFocus();
  virtual void InitMultiComboBox();

  CHxLightColorCombobox& getCombo() { return m_combo; }
  CHxPropertyButton& getButton() { return m_button; }
  CHxCStringStatic& getStatic() { return m_static; }
  int getExtraIndex() const { return m_nExtra; }

 protected:
  void showSelected();
  CHxLightColorCombobox m_combo;
  CHxPropertyButton m_button;
  CHxCStringStatic m_static;
  bool m_bFocusPending = true;
  int m_nExtra = -1;
  bool m_bRefill = true;
};

#pragma GCC visibility pop
