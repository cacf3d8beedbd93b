#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "DbDatabase.h"
#include "HxUiDialog.h"
#include "HxUiMRUCombo.h"
#include "HxWinDriver.h"
#include "Win32Registry.h"

namespace {

enum { IDC_COLOR = 2001, IDC_WEIGHT = 2002, IDC_LTYPE = 2003, IDC_INDEX = 2004 };
const DWORD kOwnerDrawList = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

const HxDlgItem kItems[] = {
    {L"ComboBox", IDC_COLOR, L"", kOwnerDrawList, 10, 10, 150, 200},
    {L"ComboBox", IDC_WEIGHT, L"", kOwnerDrawList, 10, 40, 150, 200},
    {L"ComboBox", IDC_LTYPE, L"", kOwnerDrawList, 10, 70, 150, 200},
    {L"ComboBox", IDC_INDEX, L"", kOwnerDrawList, 10, 100, 150, 200},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 170, 150, 60, 24},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP, 240, 150, 60, 24},
};
const HxDlgTemplate kTemplate{6101, L"Properties", 0, 320, 190, kItems, int(std::size(kItems))};

// A colour list whose layer colour is known.
struct LayerColourCombo : CHxUiTrueColorComboBox {
  bool GetCurrentLayerColor(OdCmColor& c) override {
    c.setRGB(10, 20, 30);
    return true;
  }
};

class ComboDlg : public CHxUiDialog {
 public:
  ComboDlg() : CHxUiDialog(6101) {}
  LayerColourCombo color;
  CHxUiLineWeightComboBox weight;
  CHxUiLineTypeComboBox ltype;
  CHxUiColorComboBox index;
  std::vector<int> colorChanges;  // selection each time the owner heard of a change
  std::function<void()> test;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_COLOR, color);
    DDX_Control(dx, IDC_WEIGHT, weight);
    DDX_Control(dx, IDC_LTYPE, ltype);
    DDX_Control(dx, IDC_INDEX, index);
  }
  void OnColorChange() { colorChanges.push_back(color.GetCurSel()); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ComboDlg, CHxUiDialog)
  ON_CBN_SELCHANGE(IDC_COLOR, OnColorChange)
END_MESSAGE_MAP()

class MruComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxRegistryReload();
    hxRegisterDialogTemplate(nullptr, &kTemplate);
    hxuiClearColors();
  }
  void TearDown() override {
    hxuiSetColorChooser(nullptr);
    hxWinReset();
  }
  // Runs the dialog with the checks in body while it is open.
  void run(ComboDlg& dlg, std::function<void()> body) {
    AfxPushModalHandler([&, body](CWnd*) {
      body();
      dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
  }
};

OdCmColor aci(int i) {
  OdCmColor c;
  c.setColorIndex(OdInt16(i));
  return c;
}

TEST_F(MruComboTest, TrueColorListKeepsRecentColoursAndAsksForOthers) {
  ComboDlg dlg;
  run(dlg, [&] {
    CHxUiTrueColorComboBox& c = dlg.color;
    ASSERT_EQ(c.GetCount(), 10);  // ByLayer, ByBlock, seven colours, Other
    CString t;
    c.GetLBText(0, t);
    EXPECT_EQ(t, L"ByLayer");
    c.GetLBText(9, t);
    EXPECT_EQ(t, L"Other...");
    EXPECT_EQ(c.GetOtherIndex(), 9);
    // A colour not listed joins the recent entries and is selected.
    OdCmColor orange;
    orange.setRGB(255, 128, 0);
    EXPECT_EQ(c.SetCurSelByColor(orange), 9);
    EXPECT_EQ(c.GetCurrentItemColor(), orange);
    c.GetLBText(9, t);
    EXPECT_EQ(t, L"255,128,0");
    EXPECT_EQ(c.GetOtherIndex(), 10);
    // A listed colour is found, not added.
    EXPECT_EQ(c.AddColorToMRU(aci(3)), 4);
    EXPECT_EQ(c.GetCount(), 11);
    // "Other..." without a colour dialog answer: the previous entry again.
    ASSERT_TRUE(hxSimComboChoose(c.m_hWnd, c.GetOtherIndex()));
    EXPECT_EQ(c.GetCurSel(), 9);
    EXPECT_EQ(c.GetCurrentItemColor(), orange);
    // With the colour dialog answering, the new colour is added and chosen,
    // and the owner hears of it.
    hxuiSetColorChooser([](OdCmColor& col, bool indexOnly) {
      EXPECT_FALSE(indexOnly);
      col = aci(30);
      return true;
    });
    dlg.colorChanges.clear();
    ASSERT_TRUE(hxSimComboChoose(c.m_hWnd, c.GetOtherIndex()));
    EXPECT_EQ(c.GetCurrentItemColor(), aci(30));
    c.GetLBText(c.GetCurSel(), t);
    EXPECT_EQ(t, L"Color 30");
    ASSERT_FALSE(dlg.colorChanges.empty());
    EXPECT_EQ(dlg.colorChanges.back(), c.GetCurSel());
    // Switching the Other entry off refills the list and keeps the choice.
    c.SetUseOther(FALSE);
    EXPECT_EQ(c.GetOtherIndex(), -1);
    EXPECT_EQ(c.GetCurrentItemColor(), aci(30));
    EXPECT_EQ(c.GetMRUCount(), 2);
  });
}

TEST_F(MruComboTest, RecentListHasItsLimit) {
  ComboDlg dlg;
  dlg.color.SetMaxMRU(2);
  run(dlg, [&] {
    for (int i = 20; i < 25; ++i) dlg.color.AddColorToMRU(aci(i));
    EXPECT_EQ(dlg.color.GetMRUCount(), 2);
    EXPECT_EQ(dlg.color.GetItemColor(9), aci(24));
    EXPECT_EQ(dlg.color.GetItemColor(10), aci(23));
    EXPECT_EQ(dlg.color.FindItemByColor(aci(20)), -1);
    EXPECT_EQ(dlg.color.GetItemCargo(99), CB_ERR);
  });
}

TEST_F(MruComboTest, ColourEntriesDrawTheirSwatch) {
  ComboDlg dlg;
  run(dlg, [&] {
    LayerColourCombo* c = &dlg.color;
    HDC dc = ::CreateCompatibleDC(nullptr);
    auto draw = [&](int item, UINT state) {
      DRAWITEMSTRUCT dis{};
      dis.CtlType = ODT_COMBOBOX;
      dis.CtlID = IDC_COLOR;
      dis.itemID = UINT(item);
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = state;
      dis.hDC = dc;
      dis.rcItem = RECT{0, 0, 150, 18};
      dis.itemData = DWORD_PTR(c->GetItemCargo(item));
      c->CHxUiTrueColorComboBox::DrawItem(&dis);
    };
    auto filled = [&](COLORREF colour) {
      for (const HxGdiOp& op : hxDcRecord(dc))
        if (op.op == "FillRect" && op.color == colour) return true;
      return false;
    };
    draw(2, ODS_SELECTED);  // Red
    EXPECT_TRUE(filled(RGB(255, 0, 0)));
    bool text = false;
    for (const HxGdiOp& op : hxDcRecord(dc))
      if (op.op == "DrawText" && op.text == L"Red") text = op.color == GetSysColor(COLOR_HIGHLIGHTTEXT);
    EXPECT_TRUE(text);
    // ByLayer shows the layer's colour, ByBlock the block colour.
    draw(0, 0);
    EXPECT_TRUE(filled(RGB(10, 20, 30)));
    OdCmColor block;
    block.setRGB(1, 2, 3);
    c->SetBlockColor(block);
    draw(1, 0);
    EXPECT_TRUE(filled(RGB(1, 2, 3)));
    // Other has no swatch; an index outside the list draws only the background.
    size_t before = hxDcRecord(dc).size();
    draw(99, 0);
    ASSERT_EQ(hxDcRecord(dc).size(), before + 1);
    EXPECT_EQ(hxDcRecord(dc).back().op, "FillRect");
    ::DeleteDC(dc);
  });
}

TEST_F(MruComboTest, LineweightListHasDefaultAndNoOther) {
  ComboDlg dlg;
  run(dlg, [&] {
    CHxUiLineWeightComboBox& w = dlg.weight;
    EXPECT_EQ(w.GetOtherIndex(), -1);
    EXPECT_EQ(w.GetCount(), 3 + 24);
    int at = w.FindItemByLineWeight(OdDb::kLnWt025);
    CString t;
    w.GetLBText(at, t);
    EXPECT_EQ(t, L"0.25 mm");
    ASSERT_TRUE(hxSimComboChoose(w.m_hWnd, at));
    EXPECT_EQ(w.GetCurrentItemLineWeight(), OdDb::kLnWt025);
    EXPECT_EQ(w.GetItemLineWeight(2), OdDb::kLnWtByLwDefault);
  });
  ComboDlg noDefault;
  noDefault.weight.SetUseDefault(FALSE);
  noDefault.weight.SetUseByBlock(FALSE);
  run(noDefault, [&] {
    EXPECT_EQ(noDefault.weight.GetCount(), 1 + 24);
    EXPECT_EQ(noDefault.weight.FindItemByLineWeight(OdDb::kLnWtByLwDefault), -1);
  });
}

TEST_F(MruComboTest, LinetypeListShowsTheDrawingsLinetypes) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  ComboDlg dlg;
  dlg.ltype.SetDatabase(db.get());
  run(dlg, [&] {
    CHxUiLineTypeComboBox& l = dlg.ltype;
    CString t;
    l.GetLBText(0, t);
    EXPECT_EQ(t, L"ByLayer");
    int cont = l.setCurSelByOID(db->getLinetypeContinuousId());
    ASSERT_GE(cont, 2);
    l.GetLBText(cont, t);
    EXPECT_EQ(t.CompareNoCase(L"Continuous"), 0);
    EXPECT_EQ(l.getOIDCurSel(), db->getLinetypeContinuousId());
    EXPECT_EQ(l.setCurSelByOID(OdDbObjectId()), -1);
    // Emptied, the list keeps only what was added by hand and Other.
    l.emptyLTypeLocalList();
    EXPECT_EQ(l.GetCount(), 1);
    EXPECT_EQ(l.GetOtherIndex(), 0);
    EXPECT_TRUE(l.getOIDCurSel().isNull());
  });
}

TEST_F(MruComboTest, LinetypeListCanDropItsOtherEntry) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  ComboDlg dlg;
  dlg.ltype.SetDatabase(db.get());
  run(dlg, [&] {
    CHxUiLineTypeComboBox& l = dlg.ltype;
    int count = l.GetCount();
    ASSERT_GE(l.GetOtherIndex(), 0);
    l.SetCurSel(0);
    l.SetUseOther1(FALSE);
    EXPECT_FALSE(l.GetUseOther1());
    EXPECT_EQ(l.GetOtherIndex(), -1);
    EXPECT_EQ(l.GetCount(), count - 1);
    EXPECT_EQ(l.GetCurSel(), 0);  // the choice stays
  });
}

TEST_F(MruComboTest, RecalcHeightFitsTheFontAndTheEntries) {
  ComboDlg dlg;
  run(dlg, [&] {
    for (int visible : {30, 4}) {
      CHxUiColorComboBox& c = dlg.index;
      c.SetMinVisibleItems(visible);
      c.RecalcHeight();
      int entry = c.GetItemHeight(0);
      EXPECT_GE(entry, HyUiGetCtrlDPISize(16));
      EXPECT_EQ(c.GetItemHeight(-1), entry);
      CRect field, drop;
      c.GetWindowRect(&field);
      EXPECT_EQ(field.Height(), entry + 2);  // the field alone; the list drops below
      c.GetDroppedControlRect(&drop);
      EXPECT_EQ(drop.Height(), std::min(c.GetCount(), visible) * entry + 2) << "visible " << visible;
    }
  });
  CHxUiColorComboBox windowless;
  windowless.RecalcHeight();  // nothing to fit
}

TEST_F(MruComboTest, IndexColourListAsksForAnIndex) {
  ComboDlg dlg;
  run(dlg, [&] {
    CHxUiColorComboBox& c = dlg.index;
    EXPECT_EQ(c.GetItemColor(0), 256);
    EXPECT_EQ(c.GetItemColor(1), 0);
    hxuiSetColorChooser([](OdCmColor& col, bool indexOnly) {
      EXPECT_TRUE(indexOnly);
      col.setRGB(255, 0, 0);  // nearest index: 1
      return true;
    });
    ASSERT_TRUE(hxSimComboChoose(c.m_hWnd, c.GetOtherIndex()));
    EXPECT_EQ(c.GetCurrentItemColor(), 1);
    EXPECT_EQ(c.GetMRUCount(), 0);
    EXPECT_EQ(c.SetCurSelByColor(42), 9);
    EXPECT_EQ(c.GetCurrentItemColor(), 42);
  });
}

TEST_F(MruComboTest, HostKeepsRecentColoursAndThumbnails) {
  for (int i = 1; i <= 20; ++i) hxuiAddColor(aci(i));
  hxuiAddColor(aci(5));
  OdArray<OdCmColor> colors;
  EXPECT_EQ(hxuiGetColors(colors), 16);
  EXPECT_EQ(colors[0], aci(5));
  EXPECT_EQ(colors[1], aci(20));
  EXPECT_EQ(hxuiGetThumbnail(L"/nonexistent/a.dwg", 90, 60), nullptr);
  char path[] = "/tmp/hxuithumbXXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  std::wstring wpath(path, path + strlen(path));
  EXPECT_EQ(hxuiGetThumbnail(wpath.c_str(), 0, 60), nullptr);
  HBITMAP bmp = hxuiGetThumbnail(wpath.c_str(), 90, 60);
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(hxBitmapSize(bmp).cx, 90);
  ::DeleteObject(bmp);
  remove(path);
}

}  // namespace

namespace {

TEST_F(MruComboTest, ListCreatedInCodeFillsItself) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  CHxUiTrueColorComboBox c;
  c.SetUseByBlock(FALSE);
  ASSERT_TRUE(c.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, CRect(10, 10, 160, 200),
                       &parent, 77));
  EXPECT_EQ(c.GetCount(), 9);
  EXPECT_EQ(c.FindItemByColor(OdCmColor(OdCmEntityColor::kByBlock)), -1);
  c.DestroyWindow();
  parent.DestroyWindow();
}

}  // namespace
