// The value controls of the property list: drop-down lists of colours,
// linetypes, lineweights, plot-style names, dimension styles and light
// colours that know the "*VARIES*" entry of a multiple selection and the
// layer's values, and owner-drawn statics that show a value while its row
// is not being edited.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "HxUiMRUCombo.h"
#include "OdArray.h"

// The texts of the special entries (loaded from the library's resources).
CString hxPropertyVariesText();      // "*多种*"
CString hxPropertyNoneText();        // "无"
CString hxPropertyBackgroundText();  // "背景"

class AFX_EXT_CLASS CHxPropertyIndexColorCombobox : public CHxUiColorComboBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  OdUInt32 GetCurrentLayerColorIndex() override { return m_layerColor.color(); }
  void setLayerColor(OdCmColor& color) { m_layerColor = color; }
  // A multiple selection: ByLayer is shown without a swatch.
  void setMiut(bool multiple) { m_multiple = multiple; }

 private:
  OdCmColor m_layerColor;
  bool m_multiple = false;
};

class AFX_EXT_CLASS CHxPropertyTrueColorCombobox : public CHxUiTrueColorComboBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  bool GetCurrentLayerColor(OdCmColor& color) override {
    color = m_layerColor;
    return true;
  }
  bool GetCurrentLayerVpOverride() override { return m_vpOverride; }
  // Hands the chosen colour to the host's recent colours.
  BOOL OnCloseUp() override;
  void setLayerColor(OdCmColor& color, bool vpOverride) {
    m_layerColor = color;
    m_vpOverride = vpOverride;
  }
  void setMiut(bool multiple) { m_multiple = multiple; }
  // A hatch background: ByLayer and ByBlock are no recent colours.
  void setHatchBkgColor(bool on) { m_hatchBackground = on; }

 protected:
  // The standard entries, then the host's recent colours.
  void OnAddItems() override;

 private:
  OdCmColor m_layerColor;
  bool m_vpOverride = false, m_multiple = false, m_hatchBackground = false;
};

class AFX_EXT_CLASS CHxUiPropertyLineTypeCombobox : public CHxUiLineTypeComboBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  bool GetCurrentLayerVpOverride() override { return m_vpOverride; }
  void setMiut(bool multiple) { m_multiple = multiple; }

 private:
  bool m_multiple = false, m_vpOverride = false;
};

class AFX_EXT_CLASS CHxUiPropertyLineWeightCombobox : public CHxUiLineWeightComboBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  OdDb::LineWeight GetCurrentLayerLineWeight() override { return m_layerLineWeight; }
  bool GetCurrentLayerVpOverride() override { return m_vpOverride; }
  void setCurLineWeight(OdDb::LineWeight layerWeight, bool vpOverride) {
    m_layerLineWeight = layerWeight;
    m_vpOverride = vpOverride;
  }
  void setMiut(bool multiple) { m_multiple = multiple; }

 private:
  bool m_multiple = false, m_vpOverride = false;
  OdDb::LineWeight m_layerLineWeight = OdDb::kLnWt000;
};

class AFX_EXT_CLASS CHxUiPropertyPlotStyleNamesCombobox : public CHxUiPlotStyleNamesComboBox {
 public:
  bool GetCurrentLayerVpOverride() override { return false; }
  void setMiut(bool multiple) { m_multiple = multiple; }

 protected:
  BOOL OnSelectOther(int oldSel, int otherIndex, int& newSel) override {
    return CHxUiPlotStyleNamesComboBox::OnSelectOther(oldSel, otherIndex, newSel);
  }

 private:
  bool m_multiple = false;
};

class AFX_EXT_CLASS CHxDimStyleCombobox : public CHxUiComboBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}
  int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }
};

// Light colours: one colour per entry, in the entries' order.
class AFX_EXT_CLASS CHxLightColorCombobox : public CHxUiComboBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}
  int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }
  // Appends the colour with an entry of its name.
  void AddColor(OdCmColor& color);
  void DeleteColor(int index);
  // The selected entry's colour; an entry without a colour (one added as a
  // plain string) or no selection gives the default colour.
  OdCmColor GetCurColor();
  // Select the first entry of the colour, or of the name (ignoring case);
  // the index or -1 (the selection then stays).
  int SetCurSelByColor(OdCmColor& color);
  int SetCurSelByName(OdString& name);
  int GetColorCount() const { return int(m_colors.size()); }

 private:
  OdArray<OdCmColor> m_colors;
};

// What a value static draws: 0 the text, 1 a colour swatch, 2 both.
enum StaticExType { kStaticText = 0, kStaticSwatch = 1, kStaticSwatchAndText = 2 };

// A click on a value static selects its row: the statics pass left clicks
// to their parent (the property list) in its coordinates.
class AFX_EXT_CLASS CHxCStringStatic : public CStatic {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void setValue(const CString& text) { m_value = text; }
  const CString& getValue() const { return m_value; }
  void setBackColor(COLORREF color) { m_backColor = color; }
  void setColor(COLORREF color) { m_color = color; }
  void SetStaticExType(StaticExType type) { m_type = type; }

 protected:
  // A value wider than the static is offered as a text tip: the pointer
  // resting on it asks the parent (the property list) for the tip.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CString m_value;
  COLORREF m_backColor = RGB(255, 255, 255), m_color = RGB(0, 0, 0);
  StaticExType m_type = kStaticText;
};

class AFX_EXT_CLASS CHxDimStyleStatic : public CHxCStringStatic {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
};

class AFX_EXT_CLASS CHxGenStatic : public CStatic {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void setDrawControl(CHxUiComboBox* list) { m_list = list; }
  void setBackColor(COLORREF color) { m_backColor = color; }
  void setValue(const CString& text) { m_value = text; }
  const CString& getValue() const { return m_value; }

 protected:
  COLORREF m_backColor = RGB(255, 255, 255);
  CHxUiComboBox* m_list = nullptr;
  CString m_value;
};

// Statics that draw their value as the linked list draws its selected
// entry.
class AFX_EXT_CLASS CHxColorStatic : public CHxGenStatic {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
};

class AFX_EXT_CLASS CHxLineTypeStatic : public CHxGenStatic {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
};

class AFX_EXT_CLASS CHxLineWeightStatic : public CHxGenStatic {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
};

#pragma GCC visibility pop
