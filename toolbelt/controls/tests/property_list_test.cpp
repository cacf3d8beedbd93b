// The property list driven as a user drives it: rows focused by clicks,
// values typed or chosen, Tab, Enter and Escape, with the owner told of
// every committed change (0x7301 with the record).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Db2dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "HxEdDisplayLog.h"
#include "HxEdTestHost.h"
#include "HxUiTextTip.h"
#include "HxWinDriver.h"
#include "PropListBox.h"
#include "PropListComboEditors.h"

namespace {

// The list's owner: counts what the list tells it.
class CListOwner : public CWnd {
 public:
  std::vector<_CHxDisplayProperty*> changes;
  int categoryNotes = 0;
  std::vector<CPoint> rightClicks;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PROPLIST_VALUECHANGED) changes.push_back(reinterpret_cast<_CHxDisplayProperty*>(wParam));
    if (message == WM_PROPLIST_CATEGORYDRAWN) ++categoryNotes;
    if (message == WM_RBUTTONDOWN) rightClicks.emplace_back(short(LOWORD(lParam)), short(HIWORD(lParam)));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A record of one value.
struct Record : _CHxDisplayProperty {
  Record(const wchar_t* name, OdGiVariantPtr value, int id = 1) {
    propertyId = id;
    valueNames.append(OdString(name));
    currentValues.append(value);
    OdGiVariantPtr copy = OdGiVariant::create();
    copy->copyFrom(value.get());
    newValues.append(copy);
  }
};

class PropertyListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CPropListItem::setHeadHeight(20);
    CPropListItem::setGapSpace(4);
    CPropListItem::setLeftSpace(2);
    CPropListItem::setLeftTitleSpace(4);
    CPropListItem::setFirstColWidth(100);
    CPropListSubItem::setItemHeight(18);
    CPropListSubItem::setItemLeftSpace(3);
    CPropListSubItem::setValLeftSpace(3);
    owner.CreateEx(0, nullptr, L"Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 400), nullptr, 0);
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                            CRect(10, 10, 310, 310), &owner, 2000));
  }
  void TearDown() override {
    list.deleteAllItems();
    if (list.m_hWnd) list.DestroyWindow();
    hxWinReset();
  }
  // A category of the given sub-items.
  CPropListItem* category(const wchar_t* title, std::vector<CPropListSubItem*> subs, bool collapsed = false) {
    auto* c = new CPropListItem(1);
    OdArray<CPropListSubItem*> a;
    for (auto* s : subs) a.append(s);
    c->generateSubItem(title, a);
    c->setCollapsed(collapsed);
    list.addItem(c);
    return c;
  }
  template <class T>
  T* bound(T* editor, Record& r) {
    editor->setPropertyValueIndex(0);
    editor->setPropertyValue(&r);
    return editor;
  }
  void paint() {
    list.Invalidate();
    list.UpdateWindow();
  }
  CPoint valuePoint(int row) {
    CRect r;
    list.GetItemRect(row, &r);
    return CPoint(r.left + CPropListItem::getFirstColX() + 30, r.top + r.Height() / 2);
  }
  void clickRow(int row) {
    CPoint p = valuePoint(row);
    hxSimClick(list.m_hWnd, 20, p.y);
    paint();
  }
  HxEdTestHost host;  // the current drawing the list paints for
  CListOwner owner;
  CPropListBox list;
};

TEST_F(PropertyListTest, RowHeightsFollowCollapsingAndExpanding) {
  Record a(L"A", OdGiVariant::create(OdString(L"a"))), b(L"B", OdGiVariant::create(OdString(L"b")));
  category(L"Closed", {bound(new CHxPropertyEditTButton(&list), a)}, true);
  CPropListItem* open = category(L"Open", {bound(new CHxPropertyEditTButton(&list), a), bound(new CHxPropertyEditTButton(&list), b)});
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetItemHeight(0), 20);  // added collapsed
  EXPECT_EQ(list.GetItemHeight(1), 20);
  EXPECT_EQ(list.GetItemHeight(2), 18);
  EXPECT_EQ(list.GetItemHeight(3), 22);  // the last row carries the gap
  list.collapseItem(1, 12345);           // toggles whatever the second argument
  EXPECT_TRUE(open->isCollapsed());
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetItemHeight(1), 24);
  list.collapseItem(1, 0);
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetItemHeight(1), 20);
  EXPECT_EQ(list.GetItemHeight(3), 22);
  list.collapseItem(2);  // a property row: nothing
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(open->getItemHeight(), 20 + 2 * 18 + 4);
}

TEST_F(PropertyListTest, AValueWiderThanItsColumnShowsATextTip) {
  const wchar_t* longText = L"a value far too long to be shown whole in its narrow column";
  Record shortValue(L"Short", OdGiVariant::create(OdString(L"a"))), longValue(L"Long", OdGiVariant::create(OdString(longText)));
  auto* fits = bound(new CHxPropertyEditTButton(&list), shortValue);
  auto* cut = bound(new CHxPropertyEditTButton(&list), longValue);
  category(L"Text", {fits, cut});
  paint();
  auto hover = [&](CPropListSubItem* item) {
    CWnd& st = static_cast<CHxPropertyEditTButton*>(item)->getStatic();
    EXPECT_TRUE(st.IsWindowVisible());
    hxSimMouseMove(st.m_hWnd, 5, 5);
  };
  hover(fits);
  EXPECT_TRUE(list.getTextTip() == nullptr || !list.getTextTip()->IsShown());
  hover(cut);
  CHyUiTextTip* tip = list.getTextTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsShown());
  CString shown;
  tip->GetWindowText(shown);
  EXPECT_EQ(shown, CString(longText));
  // Over the value, grown by 1 at the top, 4 at the right, 6 at the bottom.
  CRect value, at;
  cut->getStatic().GetWindowRect(&value);
  tip->GetWindowRect(&at);
  EXPECT_EQ(at, CRect(value.left, value.top - 1, value.right + 4, value.bottom + 6));
  // The pointer leaves: the tip goes at its next check.
  hxSimMouseMove(list.m_hWnd, 5, 5);
  hxClockAdvance(200);
  hxPumpMessages();
  EXPECT_FALSE(tip->IsShown());
  hover(cut);
  EXPECT_TRUE(tip->IsShown());
  list.stopTextTip();
  EXPECT_FALSE(tip->IsShown());
}

TEST_F(PropertyListTest, DeletingARowAfterReexpandingDeletesThatRow) {
  Record a(L"A", OdGiVariant::create(OdString(L"a"))), b(L"B", OdGiVariant::create(OdString(L"b"))),
      c(L"C", OdGiVariant::create(OdString(L"c")));
  category(L"First", {bound(new CHxPropertyEditTButton(&list), a), bound(new CHxPropertyEditTButton(&list), b)});
  category(L"Second", {bound(new CHxPropertyEditTButton(&list), c)});
  list.collapseItem(0);
  list.collapseItem(0);  // the rows of First now stand last in the item array
  ASSERT_EQ(list.GetCount(), 5);
  ASSERT_EQ(list.getItem(2)->getSubItem()->getItemName(), CString(L"B"));
  list.deleteItem(2);
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.getItem(1)->getSubItem()->getItemName(), CString(L"A"));
  EXPECT_EQ(list.getItem(2)->getHeadTitle(), CString(L"Second"));
  EXPECT_EQ(list.getItemCountEx(), 4);
  // A category goes with its rows; the rest still paints.
  list.deleteItem(2);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.getItemCountEx(), 2);
  list.deleteItem(7);  // outside: nothing
  paint();
  EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(PropertyListTest, ATypedNumberIsCommittedWhenEnterMovesOn) {
  Record width(L"Width", OdGiVariant::create(1.0)), height(L"Height", OdGiVariant::create(2.0));
  auto* w = bound(new CHxPropertyEditTButton(&list), width);
  category(L"Geometry", {w, bound(new CHxPropertyEditTButton(&list), height)});
  paint();
  clickRow(1);
  ASSERT_EQ(list.getFocusednIndex(), 1);
  ASSERT_TRUE(w->getEdit().IsWindowVisible());
  EXPECT_EQ(::GetFocus(), w->getEdit().m_hWnd);
  hxSimType(L"12.5");
  hxSimKey(VK_RETURN);
  paint();
  hxPumpMessages();
  EXPECT_EQ(list.getFocusednIndex(), 2);
  ASSERT_EQ(owner.changes.size(), 1u);
  EXPECT_EQ(owner.changes[0], &width);
  EXPECT_DOUBLE_EQ(width.newValues[0]->asDouble(), 12.5);
  EXPECT_EQ(w->getStatic().getValue(), CString(L"12.5"));
}

struct NumberCase {
  const char* name;
  double stored;
  const wchar_t* typed;
  bool committed;
};
const NumberCase kNumberCases[] = {
    {"MinusZeroOverZeroCounts", 0.0, L"-0", true},
    {"TenBillionthIsNoChange", 1.0, L"1.0000000001", false},
    {"NotANumberIsRefused", 1.0, L"abc", false},
    {"RealChange", 1.0, L"2", true},
};

class NumberCommits : public PropertyListTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(NumberCommits, OnlyRealChangesAreTaken) {
  Record r(L"Value", OdGiVariant::create(GetParam().stored));
  auto* e = bound(new CHxPropertyEditTButton(&list), r);
  category(L"C", {e});
  paint();
  clickRow(1);
  e->getEdit().SetWindowText(GetParam().typed);
  e->getEdit().setCurStatus(TRUE);  // as Enter leaves it
  EXPECT_EQ(list.processSubControl(UINT(e->getEdit().GetDlgCtrlID())), GetParam().committed ? 1 : 0);
  if (!GetParam().committed) {
    CString shown;
    e->getEdit().GetWindowText(shown);
    EXPECT_NE(shown, CString(GetParam().typed));  // the stored value is shown again
  }
}

INSTANTIATE_TEST_SUITE_P(PropertyList, NumberCommits, testing::ValuesIn(kNumberCases),
                         [](const testing::TestParamInfo<NumberCase>& i) { return std::string(i.param.name); });

TEST_F(PropertyListTest, IntegersRefuseDecimalsAndEscapeShowsTheStoredValue) {
  Record count(L"Count", OdGiVariant::create(OdInt32(4)));
  auto* e = bound(new CHxPropertyEditTButton(&list), count);
  category(L"C", {e});
  paint();
  clickRow(1);
  e->getEdit().SetWindowText(L"3.5");
  e->getEdit().setCurStatus(TRUE);
  EXPECT_EQ(e->processSubControl(UINT(e->getEdit().GetDlgCtrlID())), 0);
  CString shown;
  e->getEdit().GetWindowText(shown);
  EXPECT_EQ(shown, CString(L"4"));
  // A kill-focus while the edit still has the focus and Enter was not
  // pressed commits nothing.
  e->getEdit().setCurStatus(FALSE);
  e->getEdit().SetFocus();
  e->getEdit().SetWindowText(L"9");
  EXPECT_EQ(e->processSubControl(UINT(e->getEdit().GetDlgCtrlID())), 0);
  // Escape: the stored value again, all of it selected.
  hxSimKey(VK_ESCAPE);
  e->getEdit().GetWindowText(shown);
  EXPECT_EQ(shown, CString(L"4"));
  int start = -1, end = -1;
  e->getEdit().GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 1);
}

TEST_F(PropertyListTest, TabAndEnterAtTheLastRow) {
  Record a(L"A", OdGiVariant::create(OdString(L"a"))), b(L"B", OdGiVariant::create(OdString(L"b")));
  auto* last = bound(new CHxPropertyEditTButton(&list), b);
  category(L"C", {bound(new CHxPropertyEditTButton(&list), a), last});
  paint();
  clickRow(2);
  ASSERT_TRUE(last->isFocused());
  hxSimKey(VK_RETURN);  // Enter on the last row: unfocused, the index stays
  EXPECT_FALSE(last->isFocused());
  EXPECT_EQ(list.getFocusednIndex(), 2);
  clickRow(2);
  hxSimKey(VK_TAB);  // Tab on the last row: to the top, nothing focused
  EXPECT_EQ(list.getFocusednIndex(), 0);
  EXPECT_EQ(list.getFocusedItem(), nullptr);
  EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(PropertyListTest, CategoryClicksAndTheRightButton) {
  Record a(L"A", OdGiVariant::create(OdString(L"a")));
  category(L"C", {bound(new CHxPropertyEditTButton(&list), a)});
  paint();
  clickRow(1);
  EXPECT_EQ(list.getFocusednIndex(), 1);
  hxSimClick(list.m_hWnd, 20, 10);  // the category, away from its button
  EXPECT_EQ(list.getFocusednIndex(), -1);
  EXPECT_EQ(list.getFocusedItem(), nullptr);
  EXPECT_GT(owner.categoryNotes, 0);
  hxSimRightClick(list.m_hWnd, 50, 30);
  ASSERT_EQ(owner.rightClicks.size(), 1u);
  EXPECT_EQ(owner.rightClicks[0], CPoint(60, 40));  // in the owner's coordinates
}

TEST_F(PropertyListTest, TextIsCutToItsColumnWithDots) {
  CClientDC dc(&list);
  dc.SelectObject(CPropListBox::GetNormalFont());
  int dots = dc.GetTextExtent(L"...").cx;
  struct Case {
    const wchar_t* text;
    int width;
  } cases[] = {{L"short", 200}, {L"a rather long value text", 60}, {L"abc", dots}, {L"abcdef", dots - 1}, {L"", 0}};
  for (const auto& c : cases) {
    CString cut = CPropListSubItem::cutTextIfNeed(&dc, c.text, c.width);
    if (dc.GetTextExtent(c.text).cx <= c.width || CString(c.text).IsEmpty()) {
      EXPECT_EQ(cut, CString(c.text));
    } else {
      EXPECT_EQ(cut.Right(3), CString(L"..."));
      // Never wider than the column unless the dots alone are.
      if (dots <= c.width) EXPECT_LE(dc.GetTextExtent(cut).cx, c.width) << c.text;
      else EXPECT_EQ(cut, CString(L"..."));
    }
  }
}

TEST_F(PropertyListTest, TheScrollBarComesWithRowsThatDoNotFit) {
  Record a(L"A", OdGiVariant::create(OdString(L"a")));
  category(L"C", {bound(new CHxPropertyEditTButton(&list), a)});
  paint();
  EXPECT_FALSE(list.isShowScroll());
  CRect before;
  list.GetWindowRect(&before);
  std::vector<Record*> records;
  std::vector<CPropListSubItem*> subs;
  for (int i = 0; i < 20; ++i) {
    records.push_back(new Record(L"R", OdGiVariant::create(OdString(L"v"))));
    subs.push_back(bound(new CHxPropertyEditTButton(&list), *records.back()));
  }
  category(L"Many", subs);
  list.ReDrawScroll();
  paint();
  EXPECT_TRUE(list.isShowScroll());
  CRect narrowed;
  list.GetWindowRect(&narrowed);
  int w = list.GetScrollBarWidth(), g = HyUiGetCtrlDPISize(3);
  EXPECT_EQ(narrowed.Width(), before.Width() - w - g);
  // All rows fit again: the list gets its width back.
  list.collapseItem(2);
  paint();
  EXPECT_FALSE(list.isShowScroll());
  CRect after;
  list.GetWindowRect(&after);
  EXPECT_EQ(after.Width(), before.Width());
  list.deleteAllItems();
  for (Record* r : records) delete r;
}

TEST_F(PropertyListTest, SpinEditorWalksWithinTheVertices) {
  Record one(L"Vertex", OdGiVariant::create(OdInt32(1)), 7), three(L"Vertex", OdGiVariant::create(OdInt32(3)), 8);
  auto* single = bound(new CHxPropertySpinButton(&list), one);
  auto* walk = bound(new CHxPropertySpinButton(&list), three);
  category(L"Vertices", {single, walk});
  paint();
  EXPECT_FALSE(single->getButton1().IsEnableWindowEx());
  EXPECT_FALSE(single->getButton2().IsEnableWindowEx());
  EXPECT_EQ(walk->getVertex(), 1);
  struct Step {
    bool next;
    int vertex;
  } steps[] = {{true, 2}, {true, 3}, {true, 1}, {false, 3}, {false, 2}, {false, 1}, {false, 3}};
  for (const auto& s : steps) {
    EXPECT_EQ(s.next ? walk->OnButton2Clk() : walk->OnButton1Clk(), 0);
    EXPECT_EQ(walk->getVertex(), s.vertex);
    EXPECT_EQ(three.newValues[0]->asLong(), s.vertex);
  }
  // A typed number outside 1 ... N is refused.
  walk->getEdit().SetWindowText(L"9");
  EXPECT_EQ(walk->GetValue(), 0);
  EXPECT_EQ(walk->getVertex(), 3);
  walk->getEdit().SetWindowText(L"2");
  walk->GetValue();
  EXPECT_EQ(walk->getVertex(), 2);
}

// The object whose first vertex the spin editor marks, and where.
struct MarkCase {
  const char* name;
  OdDbEntityPtr (*make)();
  double at[3];
};

OdDbEntityPtr lightPolyline() {
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  pl->addVertexAt(0, OdGePoint2d(3, 4));
  pl->addVertexAt(1, OdGePoint2d(9, 4));
  pl->setElevation(1.5);
  return pl;
}

OdDbEntityPtr heavyPolyline() {
  // A fit vertex first: only a simple or a spline control vertex counts.
  OdDb2dPolylinePtr pl = OdDb2dPolyline::createObject();
  pl->setElevation(2.0);
  const struct {
    double x, y;
    OdInt16 flags;
  } vertices[] = {{1, 1, 8}, {5, 6, 16}, {7, 1, 0}};
  for (const auto& v : vertices) {
    OdDb2dVertexPtr vx = OdDb2dVertex::createObject();
    vx->setPosition(OdGePoint3d(v.x, v.y, 0));
    vx->setVertexFlags(v.flags);
    pl->appendVertexPending(vx.get());
  }
  return pl;
}

const MarkCase kMarkCases[] = {
    {"LightPolyline", lightPolyline, {3, 4, 1.5}},
    {"HeavyPolyline", heavyPolyline, {5, 6, 2.0}},
};

class SpinMarks : public PropertyListTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(SpinMarks, TheCrossSitsOnTheFirstVertex) {
  OdDbDatabase* db = host.database();
  OdDbEntityPtr ent = GetParam().make();
  OdDbObjectId id;
  {
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    id = ms->appendOdDbEntity(ent.get());
  }
  ent.release();
  Record vertex(L"Vertex", OdGiVariant::create(OdInt32(3)), 9);
  // The record of a vertex: its number, then X and Y of its point.
  vertex.kind = 3;
  vertex.newValues.append(OdGiVariant::create(0.0));
  vertex.newValues.append(OdGiVariant::create(0.0));
  vertex.objectIds.append(id);
  auto* walk = bound(new CHxPropertySpinButton(&list), vertex);
  category(L"Geometry", {walk});
  paint();
  hxedResetDisplayLog();
  walk->OnButton2Clk();
  const auto& vectors = hxedDisplayLog().vectors;
  ASSERT_EQ(vectors.size(), 2u);  // the cross: two diagonals
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR((vectors[0].from[k] + vectors[0].to[k]) / 2, GetParam().at[k], 1e-9) << "coordinate " << k;
}

INSTANTIATE_TEST_SUITE_P(Objects, SpinMarks, ::testing::ValuesIn(kMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropertyListTest, IntegerColoursCommitAsStoredAndOnlyWhenChanged) {
  Record colour(L"Color", OdGiVariant::create(OdInt32(3)));
  auto* editor = bound(new CHxPropertyColorComboBox(&list), colour);
  category(L"General", {editor});
  paint();
  clickRow(1);
  CHxPropertyTrueColorCombobox& combo = editor->getCombo();
  ASSERT_TRUE(combo.m_hWnd);
  EXPECT_EQ(combo.GetCurSel(), 4);  // v + 1
  UINT id = UINT(combo.GetDlgCtrlID());
  // Nothing changed: nothing is reported, and v stays v.
  EXPECT_EQ(list.processSubControl(id), 0);
  EXPECT_EQ(colour.newValues[0]->asLong(), 3);
  hxSimComboChoose(combo.m_hWnd, 0);
  hxPumpMessages();
  ASSERT_EQ(owner.changes.size(), 1u);
  EXPECT_EQ(colour.newValues[0]->asLong(), 257);
  // Arrow keys step the entries; at the first entry Up is eaten.
  combo.SetFocus();
  hxSimKey(VK_UP);
  EXPECT_EQ(combo.GetCurSel(), 0);
  hxSimKey(VK_DOWN);
  hxPumpMessages();
  EXPECT_EQ(combo.GetCurSel(), 1);
  EXPECT_EQ(colour.newValues[0]->asLong(), 0);
  EXPECT_EQ(owner.changes.size(), 2u);
}

TEST_F(PropertyListTest, LineweightsAndExtraEntries) {
  Record weight(L"Lineweight", OdGiVariant::create(OdInt32(-3))), type(L"Linetype", OdGiVariant::create(OdString(L"NOSUCH")));
  auto* lw = bound(new CHxPropertyLineWeightComboBox(&list), weight);
  auto* lt = bound(new CHxPropertyLineTypeComboBox(&list), type);
  category(L"General", {lw, lt});
  paint();
  EXPECT_EQ(lw->getCombo().GetCurSel(), 2);
  clickRow(1);
  hxSimComboChoose(lw->getCombo().m_hWnd, 5);
  hxPumpMessages();
  EXPECT_NE(weight.newValues[0]->asLong(), -3);
  hxSimComboChoose(lw->getCombo().m_hWnd, 2);
  hxPumpMessages();
  EXPECT_EQ(weight.newValues[0]->asLong(), -3);
  EXPECT_EQ(owner.changes.size(), 2u);
  // A stored linetype the list lacks shows as one extra entry; choosing it
  // commits nothing; it goes when the value is read anew.
  int extra = lt->getExtraIndex();
  ASSERT_GE(extra, 0);
  EXPECT_EQ(lt->getCombo().GetCurSel(), extra);
  clickRow(2);
  EXPECT_EQ(list.processSubControl(UINT(lt->getCombo().GetDlgCtrlID())), 0);
  int count = lt->getCombo().GetCount();
  list.RefurbishItem();
  EXPECT_EQ(lt->getCombo().GetCount(), count);  // dropped and added again
  EXPECT_GE(lt->getExtraIndex(), 0);
  hxSimComboChoose(lt->getCombo().m_hWnd, 0);
  hxPumpMessages();
  EXPECT_EQ(owner.changes.size(), 3u);
  EXPECT_EQ(type.newValues[0]->asString(), OdString(L"ByLayer"));
}

TEST_F(PropertyListTest, LightColoursAreFoundByNameIgnoringCase) {
  Record light(L"Light", OdGiVariant::create(OdString(L"d65white")));
  auto* editor = bound(new CHxPropertyComboboxButton(&list), light);
  category(L"Lights", {editor});
  paint();
  CHxLightColorCombobox& combo = editor->getCombo();
  EXPECT_EQ(combo.GetColorCount(), 14);
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_EQ(editor->getExtraIndex(), -1);
  EXPECT_EQ(editor->getStatic().getValue(), CString(L"D65White"));
  clickRow(1);
  hxSimComboChoose(combo.m_hWnd, 5);
  hxPumpMessages();
  ASSERT_EQ(owner.changes.size(), 1u);
  EXPECT_EQ(light.newValues[0]->asString(), OdString(L"白炽光"));
  // A name the list lacks: an extra entry that draws and reads without a colour.
  Record odd(L"Light", OdGiVariant::create(OdString(L"Candle")));
  auto* second = bound(new CHxPropertyComboboxButton(&list), odd);
  category(L"More", {second});
  paint();
  EXPECT_EQ(second->getExtraIndex(), 14);
  EXPECT_EQ(second->getStatic().getValue(), CString(L"Candle"));
  EXPECT_EQ(second->GetValue(), 0);  // the stored name, unchanged
}

}  // namespace
