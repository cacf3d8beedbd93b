// The property list's value lists and statics.
#include <gtest/gtest.h>

#include <functional>

#include "HxPropertyCombos.h"
#include "HxWinDriver.h"

namespace {

const DWORD kList = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

// A property list stand-in that records the clicks it receives.
class Owner : public CWnd {
 public:
  std::vector<CPoint> clicks;
  afx_msg void OnLButtonDown(UINT, CPoint p) { clicks.push_back(p); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Owner, CWnd)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class PropertyCombosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxuiClearColors();
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"Properties", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300),
                               nullptr, 0));
    dc = ::CreateCompatibleDC(nullptr);
  }
  void TearDown() override {
    ::DeleteDC(dc);
    hxWinReset();
    hxuiClearColors();
  }
  // Draws entry index of an owner-drawn list into the recording context;
  // the calls it made.
  std::vector<HxGdiOp> draw(CComboBox& list, int index, UINT state = 0) {
    size_t before = hxDcRecord(dc).size();
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_COMBOBOX;
    dis.itemID = UINT(index);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state;
    dis.hDC = dc;
    dis.rcItem = RECT{0, 0, 150, 18};
    list.DrawItem(&dis);
    const std::vector<HxGdiOp>& all = hxDcRecord(dc);
    return std::vector<HxGdiOp>(all.begin() + long(before), all.end());
  }
  static bool filled(const std::vector<HxGdiOp>& ops, COLORREF color) {
    for (const HxGdiOp& op : ops)
      if (op.op == "FillRect" && op.color == color) return true;
    return false;
  }
  static const HxGdiOp* text(const std::vector<HxGdiOp>& ops, const wchar_t* s) {
    for (const HxGdiOp& op : ops)
      if (op.op == "DrawText" && op.text == s) return &op;
    return nullptr;
  }
  Owner owner;
  HDC dc = nullptr;
};

TEST_F(PropertyCombosTest, AMultipleSelectionShowsByLayerWithoutSwatch) {
  CHxPropertyTrueColorCombobox colors;
  ASSERT_TRUE(colors.Create(kList, CRect(10, 10, 160, 200), &owner, 11));
  OdCmColor layer;
  layer.setRGB(12, 34, 56);
  colors.setLayerColor(layer, false);
  EXPECT_TRUE(filled(draw(colors, 0), RGB(12, 34, 56)));
  colors.setMiut(true);
  std::vector<HxGdiOp> ops = draw(colors, 0);
  EXPECT_FALSE(filled(ops, RGB(12, 34, 56)));
  ASSERT_NE(text(ops, L"ByLayer"), nullptr);
  EXPECT_EQ(text(ops, L"ByLayer")->rc.left, colors.ImageWidth());
  // The mixed-value entry is text across the whole entry.
  int varies = colors.AddItemToList(hxPropertyVariesText(), 0, 999);
  ops = draw(colors, varies, ODS_FOCUS);
  ASSERT_NE(text(ops, hxPropertyVariesText()), nullptr);
  EXPECT_EQ(text(ops, hxPropertyVariesText())->rc.left, 0);
  // An index outside the list draws the background only.
  EXPECT_EQ(draw(colors, 99).size(), 1u);
}

TEST_F(PropertyCombosTest, LineweightVariesHasNoImageSpace) {
  CHxUiPropertyLineWeightCombobox weights;
  ASSERT_TRUE(weights.Create(kList, CRect(10, 10, 160, 200), &owner, 12));
  int varies = weights.InsertString(0, hxPropertyVariesText());
  std::vector<HxGdiOp> ops = draw(weights, varies);
  ASSERT_NE(text(ops, hxPropertyVariesText()), nullptr);
  EXPECT_EQ(text(ops, hxPropertyVariesText())->rc.left, 0);
  ops = draw(weights, weights.FindItemByLineWeight(OdDb::kLnWt050));
  ASSERT_NE(text(ops, L"0.50 mm"), nullptr);
  EXPECT_EQ(text(ops, L"0.50 mm")->rc.left, weights.ImageWidth() + 2);
}

TEST_F(PropertyCombosTest, TrueColourListSharesRecentColoursWithTheHost) {
  OdCmColor a, byLayer;
  a.setRGB(1, 2, 3);
  hxuiAddColor(byLayer);
  hxuiAddColor(a);
  CHxPropertyTrueColorCombobox colors;
  colors.setHatchBkgColor(true);
  ASSERT_TRUE(colors.Create(kList, CRect(10, 10, 160, 200), &owner, 13));
  EXPECT_GE(colors.FindItemByColor(a), 0);
  EXPECT_EQ(colors.GetMRUCount(), 1);  // ByLayer is no recent colour of a hatch background
  // A colour chosen in the list becomes the host's most recent one.
  OdCmColor blue;
  blue.setColorIndex(5);
  ASSERT_TRUE(hxSimComboChoose(colors.m_hWnd, colors.FindItemByColor(blue)));
  OdArray<OdCmColor> recent;
  hxuiGetColors(recent);
  ASSERT_FALSE(recent.isEmpty());
  EXPECT_EQ(recent[0], blue);
}

TEST_F(PropertyCombosTest, LightColoursAreFoundByColourAndName) {
  CHxLightColorCombobox lights;
  ASSERT_TRUE(lights.Create(kList, CRect(10, 10, 160, 200), &owner, 14));
  OdCmColor warm, cold;
  warm.setRGB(255, 200, 150);
  warm.setNames(L"Warm White");
  cold.setColorIndex(5);
  lights.AddColor(warm);
  lights.AddColor(cold);
  lights.AddString(L"Select Color...");  // an extra entry without a colour
  OdString name(L"warm WHITE");
  EXPECT_EQ(lights.SetCurSelByName(name), 0);
  EXPECT_EQ(lights.GetCurColor(), warm);
  OdString missing(L"Moonlight");
  EXPECT_EQ(lights.SetCurSelByName(missing), -1);
  EXPECT_EQ(lights.GetCurSel(), 0);
  EXPECT_EQ(lights.SetCurSelByColor(cold), 1);
  lights.SetCurSel(2);
  EXPECT_EQ(lights.GetCurColor(), OdCmColor());  // the extra entry has no colour
  EXPECT_TRUE(filled(draw(lights, 0), RGB(255, 200, 150)));
  EXPECT_FALSE(draw(lights, 2).empty());
  lights.DeleteColor(0);
  lights.DeleteColor(9);  // ignored
  EXPECT_EQ(lights.GetColorCount(), 1);
  EXPECT_EQ(lights.GetCount(), 2);
}

TEST_F(PropertyCombosTest, AClickOnAValueSelectsTheRowBelowIt) {
  CHxCStringStatic value;
  ASSERT_TRUE(value.Create(L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOTIFY, CRect(50, 20, 200, 40), &owner, 21));
  value.setValue(L"0.25");
  hxSimClick(value.m_hWnd, 5, 5);
  ASSERT_EQ(owner.clicks.size(), 1u);
  EXPECT_EQ(owner.clicks[0], CPoint(55, 25));
  value.Invalidate();
  value.UpdateWindow();
  EXPECT_EQ(hxRecordTexts(hxLastPaint(value.m_hWnd)), (std::vector<std::wstring>{L"0.25"}));
}

TEST_F(PropertyCombosTest, AColourStaticLooksLikeItsListsSelection) {
  CHxPropertyTrueColorCombobox colors;
  ASSERT_TRUE(colors.Create(kList, CRect(10, 60, 160, 200), &owner, 15));
  OdCmColor green;
  green.setColorIndex(3);
  colors.SetCurSelByColor(green);
  CHxColorStatic shown;
  ASSERT_TRUE(shown.Create(L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOTIFY, CRect(10, 10, 160, 30), &owner, 22));
  shown.Invalidate();
  shown.UpdateWindow();
  EXPECT_TRUE(hxRecordTexts(hxLastPaint(shown.m_hWnd)).empty());  // no list linked: nothing
  shown.setDrawControl(&colors);
  shown.Invalidate();
  shown.UpdateWindow();
  EXPECT_EQ(hxRecordTexts(hxLastPaint(shown.m_hWnd)), (std::vector<std::wstring>{L"Green"}));
}

}  // namespace
