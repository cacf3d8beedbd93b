// The host's recent-use combo boxes: a list of fixed entries, the entries
// chosen recently and an "Other..." entry that asks for a further value;
// specialised for index colours, true colours, linetypes, lineweights,
// plot-style names, arrowheads and predefined blocks. The host's list of
// recently used colours and file thumbnails belong here too.
#pragma once

#include <functional>
#include <vector>

#include "CmColor.h"
#include "DbEnums.h"
#include "DbObjectId.h"
#include "HxUiControls.h"
#include "OdArray.h"

class OdDbDatabase;

// Item data of the "Other..." entry of every recent-use list.
#define HXUI_MRU_OTHER INT_PTR(-102)

// A list in three sections: fixed entries (OnAddItems), recently chosen
// entries (most recent first, at most GetMaxMRU) and the "Other..." entry.
// Every entry carries a cargo value (its item data). Owner-drawn lists
// draw an image (DrawItemImage) left of the text.
class CHxUiMRUComboBox : public CHxUiComboBox {
  DECLARE_DYNAMIC(CHxUiMRUComboBox)
 public:
  CHxUiMRUComboBox();
  // Switching an entry on or off refills a list that has its window,
  // keeping the selected entry when it is still there.
  void SetUseOther(BOOL use);
  BOOL GetUseOther() const { return m_useOther; }
  void SetUseByLayer(BOOL use);
  BOOL GetUseByLayer() const { return m_useByLayer; }
  void SetUseByBlock(BOOL use);
  BOOL GetUseByBlock() const { return m_useByBlock; }
  void SetMaxMRU(int count) { m_maxMru = count < 0 ? 0 : count; }
  int GetMaxMRU() const { return m_maxMru; }
  // Fits the list's heights to its font and pictures: the entries and the
  // selection field one line of the font and a margin high (at least the
  // pictures' height), and the dropped list just tall enough for its
  // entries, at most the list's visible-entry count (CB_GETMINVISIBLE).
  // Nothing without a window.
  void RecalcHeight();
  // Empties the list and fills it again (fixed entries, the remembered
  // recent entries, "Other..."). The list fills itself when its window is
  // created or subclassed.
  void AddItems();
  // Appends a fixed entry (before the recent entries); its index.
  int AddItemToList(LPCWSTR text, int image, INT_PTR cargo);
  // Puts an entry at the top of the recent section (an entry with the same
  // cargo there moves up); its index, -1 without a window.
  int AddItemToMRU(LPCWSTR text, INT_PTR cargo);
  // The index of the first entry with the cargo, -1 when none.
  int FindItemByCargo(INT_PTR cargo) const;
  INT_PTR GetItemCargo(int index) const;
  INT_PTR GetCurrentItemCargo() const { return GetItemCargo(GetCurSel()); }
  int GetOtherIndex() const;
  int GetFixedCount() const { return m_fixed; }
  int GetMRUCount() const { return m_mru; }
  // The entry's text; FALSE for an index outside the list.
  BOOL GetLBString(int index, CString& text) const;
  BOOL GetThemeEnable() const { return FALSE; }
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  void MeasureItem(LPMEASUREITEMSTRUCT mis) override;
  int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }

  // Reflected CBN_CLOSEUP: when "Other..." is the current entry it asks
  // OnSelectOther; without a new choice the previous entry is selected
  // again. FALSE: the parent is told too.
  virtual BOOL OnCloseUp();

  // Drawing steps the owner-drawn lists and their subclasses share: the
  // context's font and mode, the entry's colours (selection: the fill of a
  // selected entry's text), the width of the image part (0: none).
  void SetupForImageDraw(LPDRAWITEMSTRUCT dis);
  void GetItemColors(LPDRAWITEMSTRUCT dis, COLORREF& text, COLORREF& back, COLORREF& selection) const;
  virtual int ImageWidth() const { return m_imageWidth; }

 protected:
  // Adds the fixed entries.
  virtual void OnAddItems() {}
  // The "Other..." entry was chosen: TRUE with newSel the entry to select.
  virtual BOOL OnSelectOther(int oldSel, int otherIndex, int& newSel);
  virtual CString GetOtherText() const { return L"Other..."; }
  // Draws an entry's image in the rectangle.
  virtual void DrawItemImage(CDC& dc, CRect rect, INT_PTR cargo) {}
  void PreSubclassWindow() override;
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg BOOL OnDropDownReflect();
  afx_msg BOOL OnCloseUpReflect();
  afx_msg BOOL OnSelEndOkReflect();
  int m_imageWidth = 0;
  int m_lastSel = -1;
  DECLARE_MESSAGE_MAP()

 private:
  struct Recent {
    CString text;
    INT_PTR cargo;
  };
  void addOther();
  void refill();
  bool m_filled = false;
  BOOL m_useOther = TRUE, m_useByLayer = TRUE, m_useByBlock = TRUE;
  int m_maxMru = 16;
  int m_fixed = 0, m_mru = 0;
  bool m_filling = false, m_inOther = false;
  std::vector<Recent> m_recent;
};

// Asks for a colour when "Other..." is chosen (the host's colour dialog):
// true with the colour chosen. Tests and the console install one; without
// one the choice is cancelled.
typedef std::function<bool(OdCmColor& color, bool indexOnly)> HxUiColorChooser;
HxUiColorChooser hxuiSetColorChooser(HxUiColorChooser chooser);

// The name a colour list shows for a colour: ByLayer, ByBlock, None, the
// seven named colours, "Color n", a colour-book name, or "R,G,B".
CString hxuiColorText(const OdCmColor& color);

// Index colours (0 ByBlock … 256 ByLayer); the cargo is the index.
class CHxUiColorComboBox : public CHxUiMRUComboBox {
  DECLARE_DYNAMIC(CHxUiColorComboBox)
 public:
  CHxUiColorComboBox();
  int GetCurrentItemColor() const;
  int GetItemColor(int index) const;
  int FindItemByColor(int colorIndex) const { return FindItemByCargo(colorIndex); }
  int AddColorToMRU(int colorIndex);
  // Finds (or adds to the recent entries) and selects the colour.
  int SetCurSelByColor(int colorIndex);
  // The layer's colour (packed, as OdCmColor::color()) shown for ByLayer.
  virtual OdUInt32 GetCurrentLayerColorIndex();

 protected:
  void OnAddItems() override;
  BOOL OnSelectOther(int oldSel, int otherIndex, int& newSel) override;
  void DrawItemImage(CDC& dc, CRect rect, INT_PTR cargo) override;
};

// Colours of every kind; the cargo is the colour's place in the list's
// colour table.
class CHxUiTrueColorComboBox : public CHxUiMRUComboBox {
  DECLARE_DYNAMIC(CHxUiTrueColorComboBox)
 public:
  CHxUiTrueColorComboBox();
  // The current entry's colour (ByLayer when nothing is selected).
  OdCmColor GetCurrentItemColor() const { return GetItemColor(GetCurSel()); }
  OdCmColor GetItemColor(int index) const;
  int FindItemByColor(const OdCmColor& color) const;
  // The entry of the colour: an existing one, or a new recent entry.
  int AddColorToMRU(const OdCmColor& color);
  int SetCurSelByColor(const OdCmColor& color);
  // The colour that ByBlock stands for when drawn.
  void SetBlockColor(const OdCmColor& color) { m_blockColor = color; }
  const OdCmColor& GetBlockColor() const { return m_blockColor; }
  // The layer colour drawn for ByLayer: true when there is one.
  virtual bool GetCurrentLayerColor(OdCmColor& color) { return false; }
  virtual bool GetCurrentLayerVpOverride() { return false; }

 protected:
  void OnAddItems() override;
  BOOL OnSelectOther(int oldSel, int otherIndex, int& newSel) override;
  void DrawItemImage(CDC& dc, CRect rect, INT_PTR cargo) override;
  INT_PTR cargoOf(const OdCmColor& color);

 private:
  std::vector<OdCmColor> m_colors;
  OdCmColor m_blockColor{OdCmEntityColor::kByACI};
};

// The linetypes of a drawing (the given one, or the current document's):
// ByLayer, ByBlock, then every other linetype; the cargo is the record's
// place in the list's record list.
class CHxUiLineTypeComboBox : public CHxUiMRUComboBox {
  DECLARE_DYNAMIC(CHxUiLineTypeComboBox)
 public:
  CHxUiLineTypeComboBox();
  void SetDatabase(OdDbDatabase* database);
  OdDbDatabase* GetDatabase() const;
  // Whether the list offers its "Other..." entry (to load a further
  // linetype); lists that only show a value switch it off.
  void SetUseOther1(BOOL use) { SetUseOther(use); }
  BOOL GetUseOther1() const { return GetUseOther(); }
  OdDbObjectId getOIDCurSel() const { return GetItemOID(GetCurSel()); }
  OdDbObjectId GetItemOID(int index) const;
  // Selects the linetype's entry; its index, -1 when it is not listed.
  int setCurSelByOID(const OdDbObjectId& id);
  // Drops the records and their entries; the list no longer fills itself
  // from the drawing (SetDatabase turns that on again).
  void emptyLTypeLocalList();
  virtual bool GetCurrentLayerVpOverride() { return false; }

 protected:
  void OnAddItems() override;
  void DrawItemImage(CDC& dc, CRect rect, INT_PTR cargo) override;
  OdDbObjectIdArray m_records;
  OdDbDatabase* m_database = nullptr;
  bool m_refill = true;
};

// Lineweights: ByLayer, ByBlock, Default, then 0.00 mm … 2.11 mm; the cargo
// is the lineweight. No "Other..." entry.
class CHxUiLineWeightComboBox : public CHxUiMRUComboBox {
  DECLARE_DYNAMIC(CHxUiLineWeightComboBox)
 public:
  CHxUiLineWeightComboBox();
  void SetUseDefault(BOOL use) { m_useDefault = use; }
  BOOL GetUseDefault() const { return m_useDefault; }
  // The factor from hundredths of a millimetre to the bar's pixels.
  void SetLineWeightScale(double scale) { m_scale = scale; }
  double GetLineWeightScale() const { return m_scale; }
  int FindItemByLineWeight(OdDb::LineWeight weight) const { return FindItemByCargo(INT_PTR(weight)); }
  OdDb::LineWeight GetItemLineWeight(int index) const;
  OdDb::LineWeight GetCurrentItemLineWeight() const { return GetItemLineWeight(GetCurSel()); }
  int SetCurSelByLineWeight(OdDb::LineWeight weight);
  // The text of a lineweight ("0.25 mm", "ByLayer", ...).
  static CString LineWeightText(OdDb::LineWeight weight);
  virtual OdDb::LineWeight GetCurrentLayerLineWeight() { return OdDb::kLnWtByLwDefault; }
  virtual bool GetCurrentLayerVpOverride() { return false; }

 protected:
  void OnAddItems() override;
  void DrawItemImage(CDC& dc, CRect rect, INT_PTR cargo) override;
  BOOL m_useDefault = TRUE;
  double m_scale = 0.04;
};

// Plot-style names: ByLayer, ByBlock, Normal and the names given (or the
// drawing's plot-style names); the cargo is the name's place in the list.
class CHxUiPlotStyleNamesComboBox : public CHxUiMRUComboBox {
  DECLARE_DYNAMIC(CHxUiPlotStyleNamesComboBox)
 public:
  CHxUiPlotStyleNamesComboBox();
  void SetDatabase(OdDbDatabase* database) { m_database = database; }
  void SetPlotStyleNames(const CStringArray& names);
  CString GetCurrentItemName() const;
  int FindItemByName(LPCWSTR name) const { return FindStringExact(-1, name); }
  virtual bool GetCurrentLayerVpOverride() { return false; }

 protected:
  void OnAddItems() override;
  BOOL OnSelectOther(int oldSel, int otherIndex, int& newSel) override;
  OdDbDatabase* m_database = nullptr;
  CStringArray m_names;
  bool m_namesGiven = false;
};

// Bases of the module's arrowhead and predefined-block lists: the module
// fills them; here they are recent-use lists without fixed entries.
class CHxUiArrowHeadComboBox : public CHxUiMRUComboBox {
  DECLARE_DYNAMIC(CHxUiArrowHeadComboBox)
 public:
  CHxUiArrowHeadComboBox();
};

class CHxUiPredefBlockComboBox : public CHxUiMRUComboBox {
  DECLARE_DYNAMIC(CHxUiPredefBlockComboBox)
 public:
  CHxUiPredefBlockComboBox();
};

// The host's recently used colours, most recent first (at most 16).
int hxuiGetColors(OdArray<OdCmColor>& colors);
// Puts the colour at the front of the recently used colours.
void hxuiAddColor(const OdCmColor& color);
void hxuiClearColors();
// A thumbnail of a file at the size (pixels), null when none can be made
// (no such file, or a size below 1). The caller deletes the bitmap.
// Headless thumbnails are blank pictures of the size.
HBITMAP hxuiGetThumbnail(LPCWSTR path, int width, int height);
