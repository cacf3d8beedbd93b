// The geometric tolerance dialog: two frame rows (symbol, two tolerances
// with diameter and material boxes, three datums with material boxes), the
// projected-zone height and the datum identifier. OK builds the frame text
// (toleranceframe.h); a frame passed in is loaded when the dialog opens and
// never written by it. Symbol and material boxes open small picker
// dialogs; diameter and projected-zone boxes toggle.
#pragma once

#include "AfxCtrls.h"
#include "AfxGdi.h"
#include "AtlStr.h"
#include "HxUiCmdDialog.h"
#include "HxUiCmdToolTipCtrl.h"

class OdDbFcf;

// The message a box posts to its parent when it is pressed (the box as the
// first parameter).
const UINT kBmpStaticClicked = 0x2B1F;

// A picture box of the tolerance dialogs: its kind, value and picture.
class CBmpStatic : public CStatic {
  DECLARE_DYNAMIC(CBmpStatic)
  DECLARE_MESSAGE_MAP()
 public:
  CBmpStatic() = default;
  ~CBmpStatic() override;

  // Shows the bitmap of that resource id with a draw mode (0 centred on
  // black, 1 stretched without its 5-pixel top and left edge, 2 stretched
  // on black, 3 centred inverted on white).
  void setBitmap(int bitmapId, int drawMode);
  int bitmapId() const { return m_bitmapId; }
  int drawMode() const { return m_drawMode; }
  int kind() const { return m_kind; }
  void setKind(int kind) { m_kind = kind; }
  int value() const { return m_value; }
  void setValue(int value) { m_value = value; }

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnPaint();

 private:
  CBitmap* m_shown = nullptr;
  CBitmap m_bitmap;
  int m_bitmapId = 0;
  int m_drawMode = -1;
  int m_kind = 0;
  int m_value = -1;
};

// The pickers: cells of pictures; a click on a cell closes the picker with
// OK and the cell's index and bitmap as its result.
class CTolerancePickerDlg : public CHxUiCmdDialog {
  DECLARE_MESSAGE_MAP()
 public:
  CTolerancePickerDlg(UINT templateId, int cells, int perRow, int currentValue, HINSTANCE resources);
  ~CTolerancePickerDlg() override;
  BOOL OnInitDialog() override;
  int pickedIndex() const { return m_pickedIndex; }
  int pickedBitmap() const { return m_pickedBitmap; }
  CBmpStatic* cell(int index) { return index >= 0 && index < m_count ? &m_cells[index] : nullptr; }

 protected:
  virtual int cellBitmap(int index) const = 0;
  virtual const wchar_t* errorText() const = 0;
  afx_msg LRESULT OnCellClicked(WPARAM wParam, LPARAM lParam);

 private:
  CBmpStatic m_cells[15];
  int m_count;
  int m_perRow;
  int m_current;
  int m_pickedIndex = -1;
  int m_pickedBitmap = 0;
};

// The 15 geometric symbols (template 285).
class CSpecialMarkDlg : public CTolerancePickerDlg {
 public:
  CSpecialMarkDlg(int currentValue, HINSTANCE resources) : CTolerancePickerDlg(285, 15, 5, currentValue, resources) {}

 protected:
  int cellBitmap(int index) const override { return 287 + index; }
  const wchar_t* errorText() const override { return L"ERROR, please try again!"; }
};

// The 4 material conditions (template 286).
class CAddtionalDlg : public CTolerancePickerDlg {
 public:
  CAddtionalDlg(int currentValue, HINSTANCE resources) : CTolerancePickerDlg(286, 4, 4, currentValue, resources) {}

 protected:
  int cellBitmap(int index) const override { return 304 - index; }
  const wchar_t* errorText() const override { return L"ERROR"; }
};

class CToleranceDlg : public CHxUiCmdDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 284 };
  // The frame to load (null: empty), an ignored value and the instance
  // whose resources hold the templates.
  CToleranceDlg(OdDbFcf* frame, int unused, HINSTANCE resources);
  ~CToleranceDlg() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // The frame text built by OK (empty after Cancel).
  const CString& text() const { return m_text; }
  CBmpStatic* box(int controlId);

 protected:
  afx_msg LRESULT OnBoxClicked(WPARAM wParam, LPARAM lParam);

 private:
  void loadFrameText(const wchar_t* text);
  void showBox(CBmpStatic& box, int value, int picture, int drawMode);

  CHxUiCmdToolTipCtrl m_tips;
  CString m_text;
  CBmpStatic m_boxes[28];  // indexed by control id - 4000 (edits unused)
  OdDbFcf* m_frame;
  HINSTANCE m_resources;
};

// The dialog's templates (the dialog, the symbol and the material
// pickers), registered while the module is loaded.
void registerToleranceDialogTemplates();
void unregisterToleranceDialogTemplates();
