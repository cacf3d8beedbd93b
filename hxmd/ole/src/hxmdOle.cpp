#include "hxmdOle.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "CLmSystem.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLayerTable.h"
#include "GeMatrix3d.h"
#include "GeScale3d.h"
#include "RxClass.h"
#include "HxApDocManager.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"

namespace {

void printText(OdInt32 id, const wchar_t* text) {
  ResText t(id, text);
  hxutPrintf(L"%s", t.load());
}

// The host's message box with a warning icon.
void warn(const wchar_t* text) {
  CLmSystem* sys = CLmSystem::instance();
  if (sys) sys->messageBox(sys->title(), text, MB_OK | MB_ICONEXCLAMATION);
}

bool onLockedLayer(const OdDbEntity* entity) {
  OdDbObjectPtr layer = entity->layerId().openObject();
  const OdDbLayerTableRecord* record = OdDbLayerTableRecord::cast(layer.get()).get();
  return record && record->isLocked();
}

// A HIMETRIC length as the 16-bit number a frame stores.
OdUInt16 himetric16(LONG v) { return OdUInt16(std::clamp<LONG>(v, 0, 65535)); }

// The world point under a pixel of the view.
bool pixelToWorld(int x, int y, OdGePoint3d& p) {
  ads_point w;
  if (hxedCoordFromPixelToWorld(x, y, w) != RTNORM) return false;
  p.set(w[0], w[1], w[2]);
  return true;
}

bool pixelRectangle(int left, int top, int right, int bottom, OdRectangle3d& r) {
  return pixelToWorld(left, top, r.upLeft) && pixelToWorld(right, top, r.upRight) &&
         pixelToWorld(left, bottom, r.lowLeft) && pixelToWorld(right, bottom, r.lowRight);
}

// Pixels of the display per HIMETRIC unit (2540 to the inch).
int himetricToPixels(LONG himetric, int pixelsPerInch) {
  return int(std::lround(double(himetric) * pixelsPerInch / 2540.0));
}

// The items of the OLE frames of a database the links dialog shows: every
// frame of its spaces and blocks.
void collectOleItems(OdDbDatabase* db, std::vector<OdDbObjectId>& frames) {
  OdDbObjectPtr tableObject = db->getBlockTableId().openObject();
  OdDbSymbolTable* table = OdDbSymbolTable::cast(tableObject.get()).get();
  if (!table) return;
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbObjectPtr blockObject = it->getRecordId().openObject();
    OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(blockObject.get()).get();
    if (!block) continue;
    for (OdDbObjectIteratorPtr e = block->newIterator(); !e->done(); e->step())
      if (OdDbOle2Frame::cast(e->entity().get()).get()) frames.push_back(e->objectId());
  }
}

}  // namespace

double hxmdHimetricFactor(const OdDbDatabase* db) {
  return db && db->getMEASUREMENT() == 1 ? 0.01 : 0.01 / 25.4;
}

bool hxmdOleClientItem(const OdDbOle2Frame* frame, COleClientItem& item) {
  if (!frame || frame->getType() == OdDbOle2Frame::kUnknown) return false;
  SIZE extent{frame->unhandled_himetricWidth(), frame->unhandled_himetricHeight()};
  if (extent.cx == 0 || extent.cy == 0) {
    const double factor = hxmdHimetricFactor(frame->database());
    extent.cx = himetric16(std::lround(frame->wcsWidth() / factor));
    extent.cy = himetric16(std::lround(frame->wcsHeight() / factor));
  }
  const OdBinaryData& data = frame->compoundDocument();
  item.SetObject(OLE_OBJTYPE(int(frame->getType())), CString(frame->getUserType().c_str()), extent,
                 std::vector<BYTE>(data.begin(), data.end()));
  return true;
}

int openOleFrame(const OdDbObjectId& id, OdDb::OpenMode mode, OdDbOle2FramePtr& frame) {
  frame = OdDbOle2FramePtr();
  if (id.isNull()) return eNullObjectId;
  OdDbObjectPtr object;
  OdResult res = id.openObject(object, mode);
  if (res != eOk) return res;
  frame = OdDbOle2Frame::cast(object.get());
  return frame.isNull() ? int(eNotThatKindOfClass) : 0;
}

OdDbOle2Frame* queryOleFrame(OdDbEntity* entity) {
  try {
    return OdDbOle2Frame::cast(entity).get();
  } catch (...) {
    return nullptr;
  }
}

OdDbOle2FramePtr pickSelectedOleFrame() {
  ads_name set = {0, 0};
  bool haveSet = false;
  HxApDocManager* manager = hxDocManagerPtr();
  HxApDocument* document = manager ? manager->curDocument() : nullptr;
  OdDbDatabase* db = document ? document->database() : nullptr;
  OdDbHostAppServices* services = db ? db->appServices() : nullptr;
  if (services && services->getPICKFIRST()) {
    haveSet = hxedSSGet(L"I", nullptr, nullptr, nullptr, set) == RTNORM;
  } else {
    resbuf* grip = nullptr;
    resbuf* pick = nullptr;
    if (hxedSSGetFirst(&grip, &pick) == RTNORM && pick && pick->restype == RTPICKS) {
      set[0] = pick->resval.rlname[0];
      set[1] = pick->resval.rlname[1];
      haveSet = true;
      // The set outlives the list.
      pick->restype = RTNONE;
    }
    if (grip) odutRelRb(grip);
    if (pick) odutRelRb(pick);
  }
  hxedSSSetFirst(nullptr, nullptr);
  OdDbOle2FramePtr frame;
  bool locked = false;
  OdInt32 length = 0;
  if (haveSet && hxedSSLength(set, &length) == RTNORM && length == 1) {
    ads_name ent;
    OdDbObjectId id;
    if (hxedSSName(set, 0, ent) == RTNORM && oddbGetObjectId(id, ent) == eOk) {
      OdDbEntityPtr entity = OdDbEntity::cast(id.openObject().get());
      if (!entity.isNull() && onLockedLayer(entity.get())) {
        locked = true;
      } else if (!entity.isNull()) {
        entity.release();
        openOleFrame(id, OdDb::kForWrite, frame);
      }
    }
  }
  if (haveSet) hxedSSFree(set);
  if (locked) {
    printText(31364, L"\n该对象在锁定的图层上。\n");
    return OdDbOle2FramePtr();
  }
  if (frame.isNull()) printText(32081, L"找不到 OLE 对象。输入命令之前必须选定对象。");
  return frame;
}

void fillOleHimetricSize(OdDbOle2Frame* frame, const COleClientItem& item) {
  if (!frame || (frame->unhandled_himetricWidth() != 0 && frame->unhandled_himetricHeight() != 0)) return;
  SIZE extent;
  if (item.GetExtent(&extent)) frame->unhandled_setHimetricSize(himetric16(extent.cx), himetric16(extent.cy));
}

void placeNewOleFrame(HxApDocument* document, OdDbOle2Frame* frame, COleClientItem& item, int kind) {
  OdRectangle3d rect;
  if (kind == 0) {
    resbuf rb;
    if (hxedGetVar(L"SCREENSIZE", &rb) == RTNORM && rb.restype == RTPOINT) {
      const int w = int(rb.resval.rpoint[0]), h = int(rb.resval.rpoint[1]);
      if (pixelRectangle(10, 10, w / 2 + 10, h / 2 + 10, rect)) frame->setPosition(rect);
    }
    frame->reset(true);
  }
  frame->setOutputQuality(2);
  SIZE extent;
  if (!item.GetExtent(&extent)) extent = SIZE{1000, 1000};
  frame->unhandled_setHimetricSize(himetric16(extent.cx), himetric16(extent.cy));
  HDC dc = GetDC(nullptr);
  const int ppiX = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 96, ppiY = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc) ReleaseDC(nullptr, dc);
  const int dx = himetricToPixels(extent.cx, ppiX > 0 ? ppiX : 96);
  const int dy = himetricToPixels(extent.cy, ppiY > 0 ? ppiY : 96);
  if (pixelRectangle(10, 10, dx + 10, dy + 10, rect)) frame->setPosition(rect);
  if (kind != 0) frame->reset(true);
  CLmSystem* sys = CLmSystem::instance();
  item.SetHostNames(sys ? sys->title() : L"", document ? document->docTitle().c_str() : L"");
}

void resetOleFrame(OdDbOle2Frame* frame, const COleClientItem& item, double factor) {
  SIZE extent;
  if (item.GetExtent(&extent)) {
    const LONG w = frame->unhandled_himetricWidth(), h = frame->unhandled_himetricHeight();
    const bool natural = (w == 0 && h == 0) || (w == extent.cx && h == extent.cy) || extent.cx > 65535 ||
                         extent.cy > 65535 || w == 0 || h == 0;
    if (natural) {
      if (!item.GetExtent(&extent)) extent = SIZE{1000, 1000};
      OdGePoint3d at;
      frame->getLocation(at);
      frame->setWcsWidth(extent.cx * factor);
      frame->setWcsHeight(extent.cy * factor);
      frame->setLocation(at);
    } else {
      frame->unhandled_setHimetricSize(himetric16(extent.cx), himetric16(extent.cy));
      OdRectangle3d r;
      frame->position(r);
      OdGeMatrix3d scale;
      scale.setToScaling(OdGeScale3d(double(extent.cx) / w, double(extent.cy) / h, 1.0));
      // About the upper left corner.
      const OdGeMatrix3d about = OdGeMatrix3d::translation(r.upLeft.asVector()) * scale *
                                 OdGeMatrix3d::translation(-r.upLeft.asVector());
      frame->transformBy(about);
    }
  }
  frame->reset(true);
}

bool hxmdIsDrawingFileName(const OdString& path) {
  if (path.getLength() < 4) return false;
  OdString tail = path.right(4);
  tail.makeLower();
  return tail == L".dwg" || tail == L".dxf" || tail == L".dwt" || tail == L".dws";
}

// ---- commands

void hxmdCmdInsertobj() {
  HxApDocManager* manager = hxDocManagerPtr();
  HxApDocument* document = manager ? manager->curDocument() : nullptr;
  OdDbDatabase* db = document ? document->database() : nullptr;
  if (!db) return;
  COleInsertDialog dialog(IOF_SELECTCREATENEW);
  // The drawing's own kind of object is not offered.
  dialog.ExcludeClass(CLSID{0x11E7F35B, 0xFF43, 0x4AC5, {0xBD, 0x03, 0xEB, 0xC8, 0x5A, 0xBA, 0xFC, 0x4F}});
  if (dialog.DoModal() != IDOK) return;
  if (dialog.GetSelectionType() != COleInsertDialog::createNewItem &&
      hxmdIsDrawingFileName(OdString(dialog.GetPathName().GetString()))) {
    ResText t(32083, L"无法将 DazuZOZ 图形文件作为 OLE 对象插入。");
    warn(t.load());
    return;
  }
  COleClientItem created;
  bool made = false;
  try {
    made = dialog.CreateItem(&created);
  } catch (...) {
    made = false;
  }
  if (!made) {
    ResText t(32082, L"无法创建对象，请确认对象已在系统注册表中注册。");
    warn(t.load());
    return;
  }
  OdDbOle2FramePtr frame = OdDbOle2Frame::createObject();
  frame->setDatabaseDefaults(db);
  COleClientItem item;
  if (!item.CreateCloneFrom(&created)) return;
  item.SetDrawAspect(dialog.GetDrawAspect() == DVASPECT_ICON ? DVASPECT_ICON : DVASPECT_CONTENT);
  frame->setType(OdDbOle2Frame::Type(int(item.GetType())));
  frame->setUserType(OdString(item.GetUserType().GetString()));
  OdBinaryData data;
  for (BYTE b : item.GetData()) data.append(b);
  frame->setCompoundDocument(data);
  const int kind = int(dialog.GetSelectionType());
  placeNewOleFrame(document, frame.get(), item, kind);
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForWrite).get());
  if (space.isNull()) return;
  space->appendOdDbEntity(frame.get());
  space.release();
  frame.release();
  if (kind == 0) item.DoVerb(OLEIVERB_OPEN, nullptr);
}

void hxmdCmdOlesopen() {
  OdDbOle2FramePtr frame = pickSelectedOleFrame();
  if (frame.isNull()) return;
  COleClientItem item;
  const bool hasItem = hxmdOleClientItem(frame.get(), item);
  if (hasItem) fillOleHimetricSize(frame.get(), item);
  const bool linked = hasItem && item.GetType() == OT_LINK;
  if (linked) frame->updateLinkPath();
  frame.release();
  if (hasItem) item.DoVerb(OLEIVERB_OPEN, nullptr);
}

void hxmdCmdOlereset() {
  OdDbOle2FramePtr frame = pickSelectedOleFrame();
  if (frame.isNull()) return;
  COleClientItem item;
  if (hxmdOleClientItem(frame.get(), item)) resetOleFrame(frame.get(), item, hxmdHimetricFactor(frame->database()));
  else frame->reset(true);
}

void hxmdCmdOleconvert() {
  OdDbOle2FramePtr frame = pickSelectedOleFrame();
  if (frame.isNull()) return;
  COleClientItem item;
  const bool hasItem = hxmdOleClientItem(frame.get(), item);
  frame.release();
  if (!hasItem) return;
  COleConvertDialog dialog(&item, CF_SELECTCONVERTTO);
  if (dialog.DoModal() == IDOK) dialog.DoConvert(&item);
}

void hxmdCmdOlelinks() {
  HxApDocManager* manager = hxDocManagerPtr();
  HxApDocument* document = manager ? manager->curDocument() : nullptr;
  OdDbDatabase* db = document ? document->database() : nullptr;
  if (!db) return;
  std::vector<OdDbObjectId> frames;
  collectOleItems(db, frames);
  std::vector<OdDbObjectId> linked;
  for (const OdDbObjectId& id : frames) {
    OdDbOle2FramePtr frame;
    if (openOleFrame(id, OdDb::kForRead, frame) == 0 && frame->getType() == OdDbOle2Frame::kLink) linked.push_back(id);
  }
  if (linked.empty()) return;
  std::vector<std::unique_ptr<COleClientItem>> items;
  for (const OdDbObjectId& id : linked) {
    OdDbOle2FramePtr frame;
    if (openOleFrame(id, OdDb::kForRead, frame) != 0) continue;
    auto item = std::make_unique<COleClientItem>();
    if (hxmdOleClientItem(frame.get(), *item)) items.push_back(std::move(item));
  }
  hxmdRunOleLinksDialog(items);
  for (auto& item : items) item->Reload();
}

// ---- double click

ODRX_NO_CONS_DEFINE_MEMBERS(HxDbDoubleClickOle, HxDbDoubleClickEdit)

void HxDbDoubleClickOle::beginDoubleClickEdit(OdDbEntity* entity, const OdGePoint3d&) {
  try {
    OdDbOle2Frame* frame = queryOleFrame(entity);
    if (!frame) return;
    COleClientItem item;
    if (!hxmdOleClientItem(frame, item)) return;
    if (!frame->isWriteEnabled()) frame->upgradeOpen();
    fillOleHimetricSize(frame, item);
    if (item.GetType() == OT_LINK) frame->updateLinkPath();
    item.DoVerb(OLEIVERB_OPEN, nullptr);
  } catch (...) {
  }
}

namespace {
HxDbDoubleClickOle* g_doubleClick = nullptr;
}

void hxmdAttachOleDoubleClick() {
  // The protocol class comes with the database helper library.
  if (g_doubleClick || !HxDbDoubleClickEdit::desc()) return;
  HxDbDoubleClickOle::rxInit();
  g_doubleClick = new HxDbDoubleClickOle;
  OdDbOle2Frame::desc()->addX(HxDbDoubleClickEdit::desc(), g_doubleClick);
}

void hxmdDetachOleDoubleClick() {
  if (!g_doubleClick) return;
  if (HxDbDoubleClickEdit::desc()) OdDbOle2Frame::desc()->delX(HxDbDoubleClickEdit::desc());
  HxDbDoubleClickOle::rxUninit();
  delete g_doubleClick;
  g_doubleClick = nullptr;
}
