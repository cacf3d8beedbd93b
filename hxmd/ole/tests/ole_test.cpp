// OLE frames: the frame kept through a drawing file and through copies,
// the natural size given back, the drawing-file refusal, the links
// dialog's link ids, and the commands run through the host.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbOle2Frame.h"
#include "HxEdTestHost.h"
#include "HxWinDriver.h"
#include "RxClass.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdModule.h"
#include "hxmdOle.h"

namespace {

bool contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }
std::string narrow(const std::wstring& t) { return OdString(t.c_str()).utf8().c_str(); }

OdRectangle3d upright(double left, double top, double right, double bottom) {
  OdRectangle3d r;
  r.upLeft.set(left, top, 0);
  r.upRight.set(right, top, 0);
  r.lowLeft.set(left, bottom, 0);
  r.lowRight.set(right, bottom, 0);
  return r;
}

bool same(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeTol(1e-9)); }

class OleFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<HxEdTestHost>();
    hxlispInitialize();
    hxdbFillHostTables();
    // The double-click protocol comes with the database helper module.
    ownsDoubleClick = !HxDbDoubleClickEdit::desc();
    if (ownsDoubleClick) HxDbDoubleClickEdit::rxInit();
    hxmdLoadStep();
    oldBoxes = hxSetMessageBoxHandler([this](HWND, const std::wstring& text, const std::wstring&, UINT type) {
      boxes.push_back(text);
      boxTypes.push_back(type);
      return hxMessageBoxDefaultAnswer(type);
    });
  }
  void TearDown() override {
    hxSetMessageBoxHandler(oldBoxes);
    AfxClearModalHandlers();
    hxmdUnloadStep();
    if (ownsDoubleClick) HxDbDoubleClickEdit::rxUninit();
    host.reset();
  }
  OdDbDatabase* db() { return host->database(); }
  OdDbObjectId frame(const OdRectangle3d& r, OdDbOle2Frame::Type type = OdDbOle2Frame::kEmbedded,
                     OdUInt16 hw = 0, OdUInt16 hh = 0, const OdDbObjectId& layer = OdDbObjectId()) {
    OdDbOle2FramePtr f = OdDbOle2Frame::createObject();
    f->setDatabaseDefaults(db());
    if (!layer.isNull()) f->setLayer(layer);
    f->setPosition(r);
    f->setType(type);
    f->setUserType(L"Paintbrush Picture");
    OdBinaryData data;
    for (int i = 0; i < 300; ++i) data.append(OdUInt8(i * 7));
    f->setCompoundDocument(data);
    f->unhandled_setHimetricSize(hw, hh);
    OdDbBlockTableRecordPtr ms = db()->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    return ms->appendOdDbEntity(f.get());
  }
  // Makes the objects the pickfirst set.
  void select(const std::vector<OdDbObjectId>& ids) {
    ads_name set;
    hxedSSAdd(nullptr, nullptr, set);
    for (const OdDbObjectId& id : ids) {
      ads_name e;
      oddbGetAdsName(e, id);
      hxedSSAdd(e, set, set);
    }
    hxedSSSetFirst(set, nullptr);
    hxedSSFree(set);
  }
  OdDbOle2FramePtr open(const OdDbObjectId& id) { return OdDbOle2Frame::cast(id.openObject().get()); }
  bool pickfirstEmpty() {
    resbuf* grip = nullptr;
    resbuf* pick = nullptr;
    hxedSSGetFirst(&grip, &pick);
    bool empty = !pick;
    if (grip) odutRelRb(grip);
    if (pick) odutRelRb(pick);
    return empty;
  }

  std::unique_ptr<HxEdTestHost> host;
  HxMessageBoxHandler oldBoxes;
  std::vector<std::wstring> boxes;
  std::vector<UINT> boxTypes;
  bool ownsDoubleClick = false;
};

TEST_F(OleFrames, DrawingFileKeepsTheDataAndTheUprightRectangle) {
  OdDbObjectId id = frame(upright(10, 50, 40, 30), OdDbOle2Frame::kLink, 3000, 2000);
  std::string dxf;
  ASSERT_EQ(db()->writeDxfText(dxf), eOk);
  // The data goes in lines of at most 127 bytes: 300 bytes make three.
  size_t lines = 0;
  for (size_t at = dxf.find("\n310\n"); at != std::string::npos; at = dxf.find("\n310\n", at + 1)) ++lines;
  EXPECT_EQ(lines, 3u);
  OdDbDatabasePtr back(new OdDbDatabase(false));
  ASSERT_EQ(back->readDxfText(dxf.data(), dxf.size()), eOk);
  OdDbBlockTableRecordPtr ms = back->getModelSpaceId().safeOpenObject();
  int frames = 0;
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDbOle2FramePtr f = OdDbOle2Frame::cast(it->entity().get());
    if (f.isNull()) continue;
    ++frames;
    OdRectangle3d r;
    f->position(r);
    EXPECT_TRUE(same(r.upLeft, OdGePoint3d(10, 50, 0)));
    EXPECT_TRUE(same(r.upRight, OdGePoint3d(40, 50, 0)));
    EXPECT_TRUE(same(r.lowLeft, OdGePoint3d(10, 30, 0)));
    EXPECT_TRUE(same(r.lowRight, OdGePoint3d(40, 30, 0)));
    EXPECT_EQ(f->getType(), OdDbOle2Frame::kLink);
    EXPECT_EQ(f->getUserType(), OdString(L"Paintbrush Picture"));
    EXPECT_TRUE(f->compoundDocument() == open(id)->compoundDocument());
  }
  EXPECT_EQ(frames, 1);
}

TEST_F(OleFrames, UndoGivesBackTheWholeFrame) {
  OdDbObjectId id = frame(upright(0, 20, 30, 0), OdDbOle2Frame::kEmbedded, 1000, 500);
  select({id});
  host->run(L"OLERESET");
  // The natural size: 1000 by 500 HIMETRIC.
  EXPECT_NEAR(open(id)->wcsWidth(), 1000 * hxmdHimetricFactor(db()), 1e-9);
  EXPECT_NEAR(open(id)->wcsHeight(), 500 * hxmdHimetricFactor(db()), 1e-9);
  host->run(L"U");
  OdDbOle2FramePtr f = open(id);
  EXPECT_NEAR(f->wcsWidth(), 30, 1e-9);
  EXPECT_NEAR(f->wcsHeight(), 20, 1e-9);
  EXPECT_EQ(f->unhandled_himetricWidth(), 1000);
  EXPECT_EQ(f->compoundDocument().size(), 300u);
}

TEST(OleReset, NaturalSizeOrTheObjectsOwnChange) {
  struct Case {
    const char* name;
    OdUInt16 storedW, storedH;
    LONG cx, cy;
    double width, height;  // the frame afterwards (starting 30 by 20 at 0,20)
    OdUInt16 afterW, afterH;
  } cases[] = {
      {"same extent as stored: natural size, scaling gone", 1000, 500, 1000, 500, 10, 5, 1000, 500},
      {"nothing stored: natural size", 0, 0, 2000, 1000, 20, 10, 0, 0},
      {"extent doubled in width: the user's scaling kept", 1000, 500, 2000, 500, 60, 20, 2000, 500},
      {"extent halved in height", 1000, 500, 1000, 250, 30, 10, 1000, 250},
  };
  for (const Case& c : cases) {
    OdDbOle2FramePtr f = OdDbOle2Frame::createObject();
    f->setPosition(upright(0, 20, 30, 0));
    f->unhandled_setHimetricSize(c.storedW, c.storedH);
    COleClientItem item;
    item.SetObject(OT_EMBEDDED, L"x", SIZE{c.cx, c.cy}, {});
    resetOleFrame(f.get(), item, 0.01);
    EXPECT_NEAR(f->wcsWidth(), c.width, 1e-9) << c.name;
    EXPECT_NEAR(f->wcsHeight(), c.height, 1e-9) << c.name;
    OdGePoint3d at;
    f->getLocation(at);
    EXPECT_TRUE(same(at, OdGePoint3d(0, 20, 0))) << c.name;
    EXPECT_EQ(f->unhandled_himetricWidth(), c.afterW) << c.name;
    EXPECT_EQ(f->unhandled_himetricHeight(), c.afterH) << c.name;
  }
}

TEST(OleInsert, DrawingFilesByTheirLastFourCharacters) {
  struct Case {
    const wchar_t* path;
    bool drawing;
  } cases[] = {
      {L"/d/plan.dwg", true},  {L"/d/PLAN.DWG", true},  {L"plan.Dxf", true}, {L"t.dwt", true},
      {L"s.dws", true},        {L"/d/plan.dwgx", false}, {L"plan.txt", false}, {L"dwg", false},
      {L"", false},            {L"a.bmp", false},
  };
  for (const Case& c : cases) EXPECT_EQ(hxmdIsDrawingFileName(c.path), c.drawing) << narrow(c.path);
}

TEST(OleLinks, LinkIdsCountFromOneAndEndWithZero) {
  std::vector<std::unique_ptr<COleClientItem>> items;
  for (int i = 0; i < 3; ++i) items.push_back(std::make_unique<COleClientItem>());
  CHxadOleUILinkInfo info(items);
  EXPECT_EQ(info.GetNextLink(0), 1u);
  EXPECT_EQ(info.GetNextLink(2), 3u);
  EXPECT_EQ(info.GetNextLink(3), 0u);
  EXPECT_EQ(info.SelectLink(2), items[1].get());
  EXPECT_EQ(info.SelectLink(4), nullptr);
  EXPECT_EQ(info.current(), nullptr);
  EXPECT_EQ(info.SelectLink(0), nullptr);
}

TEST_F(OleFrames, SelectionOfOneUnlockedFrameOnly) {
  OdDbObjectId a = frame(upright(0, 2, 3, 0)), b = frame(upright(50, 20, 80, 0));
  OdDbLayerTableRecordPtr locked = OdDbLayerTableRecord::createObject();
  locked->setName(L"LOCKED");
  locked->setIsLocked(true);
  OdDbObjectId lockedLayer = db()->getLayerTable(OdDb::kForWrite)->add(locked.get());
  OdDbObjectId c = frame(upright(0, 60, 30, 40), OdDbOle2Frame::kEmbedded, 0, 0, lockedLayer);
  OdDbLinePtr l = OdDbLine::createObject();
  l->setDatabaseDefaults(db());
  OdDbObjectId line = OdDbBlockTableRecordPtr(db()->getModelSpaceId().safeOpenObject(OdDb::kForWrite))->appendOdDbEntity(l.get());
  const std::wstring noFrame = L"找不到 OLE 对象。输入命令之前必须选定对象。";
  struct Case {
    const char* name;
    std::vector<OdDbObjectId> selected;
    const wchar_t* message;
    bool opened;
  } cases[] = {
      {"two frames", {a, b}, noFrame.c_str(), false},
      {"nothing selected", {}, noFrame.c_str(), false},
      {"a line", {line}, noFrame.c_str(), false},
      {"a frame on a locked layer", {c}, L"该对象在锁定的图层上。", false},
      {"one frame", {a}, nullptr, true},
  };
  for (const Case& cs : cases) {
    boxes.clear();
    select(cs.selected);
    HxEdRunResult r = host->run(L"OLEOPEN");
    if (cs.message) {
      EXPECT_TRUE(contains(r.transcript, cs.message)) << cs.name << ": " << narrow(r.transcript);
    }
    // Opening would start the object's server: there is none.
    EXPECT_EQ(boxes.size(), cs.opened ? 1u : 0u) << cs.name;
    if (cs.opened && !boxes.empty()) {
      EXPECT_EQ(boxes[0], std::wstring(kHxOleNoServerText)) << cs.name;
    }
    EXPECT_TRUE(pickfirstEmpty()) << cs.name;
  }
  // Opening stored the object's natural size in the frame: 3 by 2 drawing
  // units in HIMETRIC units.
  EXPECT_EQ(open(a)->unhandled_himetricWidth(), OdUInt16(std::lround(3 / hxmdHimetricFactor(db()))));
  EXPECT_EQ(open(a)->unhandled_himetricHeight(), OdUInt16(std::lround(2 / hxmdHimetricFactor(db()))));
}

TEST_F(OleFrames, InsertObjectRefusesDrawingsAndNeedsAServer) {
  struct Case {
    const char* name;
    bool fromFile;
    const wchar_t* file;
    const wchar_t* box;  // null: the dialog cancelled, nothing shown
  } cases[] = {
      {"drawing file, upper case", true, L"/tmp/PLAN.DWG", L"无法将 DazuZOZ 图形文件作为 OLE 对象插入。"},
      {"a text file", true, L"/tmp/notes.txt", L"无法创建对象，请确认对象已在系统注册表中注册。"},
      {"one letter after the extension", true, L"/tmp/plan.dwgx", L"无法创建对象，请确认对象已在系统注册表中注册。"},
      {"a new object", false, L"", L"无法创建对象，请确认对象已在系统注册表中注册。"},
      {"cancelled", false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    host->answerMessageBoxes({IDOK});
    AfxPushModalHandler([&](CWnd* w) {
      if (!c.file) {
        w->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
      }
      // Create-new comes preselected.
      EXPECT_EQ(::IsDlgButtonChecked(w->m_hWnd, IDC_IO_CREATENEW), UINT(BST_CHECKED)) << c.name;
      if (c.fromFile) {
        ::CheckRadioButton(w->m_hWnd, IDC_IO_CREATENEW, IDC_IO_CREATEFROMFILE, IDC_IO_CREATEFROMFILE);
        ::SetDlgItemTextW(w->m_hWnd, IDC_IO_FILE, c.file);
      }
      w->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    HxEdRunResult r = host->run(L"INSERTOBJ");
    if (c.box) {
      EXPECT_TRUE(contains(r.transcript, c.box)) << c.name << ": " << narrow(r.transcript);
    } else {
      EXPECT_FALSE(contains(r.transcript, L"无法")) << c.name;
    }
  }
  OdDbBlockTableRecordPtr ms = db()->getModelSpaceId().safeOpenObject();
  OdDbObjectIteratorPtr it = ms->newIterator();
  EXPECT_TRUE(it->done());
}

TEST_F(OleFrames, LinksDialogOnlyWithLinkedObjects) {
  int shown = 0;
  AfxSetModalHandler([&](CWnd* w) {
    ++shown;
    w->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  host->run(L"OLELINKS");
  EXPECT_EQ(shown, 0);
  frame(upright(0, 20, 30, 0), OdDbOle2Frame::kEmbedded);
  host->run(L"OLELINKS");
  EXPECT_EQ(shown, 0);
  frame(upright(0, 20, 30, 0), OdDbOle2Frame::kLink);
  host->run(L"OLELINKS");
  EXPECT_EQ(shown, 1);
  AfxSetModalHandler(nullptr);
}

TEST_F(OleFrames, DoubleClickOpensAsOleopenDoes) {
  OdDbObjectId id = frame(upright(0, 2, 3, 0));
  OdRxObjectPtr x = OdDbOle2Frame::desc()->getX(HxDbDoubleClickEdit::desc());
  auto* edit = static_cast<HxDbDoubleClickEdit*>(x.get());
  ASSERT_NE(edit, nullptr);
  {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject().get());
    edit->beginDoubleClickEdit(e.get(), OdGePoint3d());
  }
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], std::wstring(kHxOleNoServerText));
  EXPECT_EQ(open(id)->unhandled_himetricHeight(), OdUInt16(std::lround(2 / hxmdHimetricFactor(db()))));
}

}  // namespace
