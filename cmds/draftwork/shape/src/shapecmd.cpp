#include "shapecmd.h"

#include <cmath>
#include <cwchar>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTableRecord.h"
#include "DbTextStyleTable.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxdbStatus.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxedLisp.h"
#include "hxut.h"
#include "lmutadsDb.h"
#include "lmutadsFormat.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(CHxShapeCmd, L"SHAPECMD")

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

OdString upper(OdString s) {
  s.makeUpper();
  return s;
}

OdString trimmed(const OdString& s) {
  std::wstring t = s.c_str();
  const size_t a = t.find_first_not_of(L" \t\r\n");
  if (a == std::wstring::npos) return OdString();
  const size_t b = t.find_last_not_of(L" \t\r\n");
  return OdString(t.substr(a, b - a + 1).c_str());
}

OdGePoint3d toUcs(const OdGePoint3d& w) {
  double in[3] = {w.x, w.y, w.z}, out[3] = {w.x, w.y, w.z};
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d toWcs(const OdGePoint3d& u) {
  double in[3] = {u.x, u.y, u.z}, out[3] = {u.x, u.y, u.z};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

}  // namespace

// ---- the jig

HxEdJig::DragStatus ShapeJig::sampler() { return (this->*m_samplerStage)(); }
bool ShapeJig::update() { return (this->*m_updateStage)(); }

HxEdJig::DragStatus ShapeJig::samplePoint() {
  setUserInputControls(0x8080);
  m_previousPoint = m_insertionPoint;
  OdGePoint3d p;
  const DragStatus s = acquirePoint(p);
  if (s != kNormal) return s;
  m_insertionPoint = p;
  return p.isEqualTo(m_previousPoint) ? kNoChange : kNormal;
}

bool ShapeJig::updatePoint() {
  OdGePoint3d u = toUcs(m_insertionPoint);
  OdDbDatabase* db = m_shape->database();
  u.z = db ? db->getELEVATION() : 0.0;
  m_shape->setPosition(toWcs(u));
  return true;
}

HxEdJig::DragStatus ShapeJig::sampleHeight() {
  setUserInputControls(235);
  m_previousHeight = m_height;
  double h = 1.0;
  const DragStatus s = acquireDist(h, m_insertionPoint);
  if (s == kNull) {
    m_height = 1.0;
    return kNormal;
  }
  if (s != kNormal) return s;
  m_height = h;
  return std::fabs(h - m_previousHeight) < 1e-10 ? kNoChange : kNormal;
}

bool ShapeJig::updateHeight() {
  m_shape->setSize(m_height);
  return true;
}

HxEdJig::DragStatus ShapeJig::sampleRotation() {
  setUserInputControls(139);
  m_previousRotation = m_rotation;
  double a = 0.0;
  OdGePoint3d picked;
  const DragStatus s = acquireAngle(a, m_insertionPoint);
  if (s == kNull) {
    m_rotation = 0.0;
    m_pickedInsertionPoint = false;
    return kNormal;
  }
  if (s != kNormal) return s;
  // An answer that is the insertion point itself gives no direction.
  OdString text;
  acquireString(text);
  m_pickedInsertionPoint = false;
  {
    double pt[3] = {0, 0, 0};
    std::wstring t = text.c_str();
    if (std::swscanf(t.c_str(), L"%lf,%lf,%lf", &pt[0], &pt[1], &pt[2]) >= 2) {
      const OdGePoint3d w = toWcs(OdGePoint3d(pt[0], pt[1], pt[2]));
      m_pickedInsertionPoint = w.isEqualTo(m_insertionPoint);
    }
  }
  m_rotation = a;
  return std::fabs(a - m_previousRotation) < 1e-10 ? kNoChange : kNormal;
}

bool ShapeJig::updateRotation() {
  if (m_pickedInsertionPoint) {
    m_shape->setRotation(0.0);
    return true;
  }
  OdGeVector3d n;
  ucsNormalVector(n);
  OdGeVector3d target = ucsXDir();
  target.rotateBy(m_rotation, n);
  m_shape->setRotation(m_shape->normal().perpVector().angleTo(target, n));
  return true;
}

int ShapeJig::run() {
  setDispPrompt(L"%s", ResText(26559, L"指定插入点: ").load());
  m_samplerStage = &ShapeJig::samplePoint;
  m_updateStage = &ShapeJig::updatePoint;
  if (drag() != kNormal) return RTCAN;
  wchar_t one[64] = {0};
  lmutads::FormatReal(1.0, one, 64);
  setDispPrompt(ResText(26560, L"\n指定高度 <%s>: ").load(), one);
  m_samplerStage = &ShapeJig::sampleHeight;
  m_updateStage = &ShapeJig::updateHeight;
  if (drag() != kNormal) return RTCAN;
  setDispPrompt(ResText(26561, L"\n指定旋转角度 <%s>: ").load(), L"0");
  m_samplerStage = &ShapeJig::sampleRotation;
  m_updateStage = &ShapeJig::updateRotation;
  if (drag() != kNormal) return RTCAN;
  return RTNORM;
}

// ---- the command

void CHxShapeCmd::collectShapeFiles() {
  m_listFiles.clear();
  m_lookupFiles.clear();
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return;
  OdDbTextStyleTablePtr table = OdDbTextStyleTable::cast(db->getTextStyleTableId().openObject().get());
  if (table.isNull()) return;
  OdDbObjectIdArray ids;
  table->getRecordIds(ids);
  for (const OdDbObjectId& id : ids) {
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(id.openObject().get());
    if (style.isNull() || !style->isShapeFile()) continue;
    ShapeFileEntry entry;
    entry.fileName = style->fileName();
    const bool external = style->getName().find(L'|') >= 0;
    if (external) entry.fileName += ResText(281600, L"   (外部参照依赖)").load();
    std::vector<std::pair<int, OdString>> names;
    oddbShapeNames(id, names);
    for (const auto& n : names) {
      const OdString t = trimmed(n.second);
      if (!t.isEmpty()) entry.shapeNames.append(t);
    }
    if (!external) m_lookupFiles.append(entry);
    if (!entry.shapeNames.isEmpty()) m_listFiles.append(entry);
  }
}

int CHxShapeCmd::listShapes() {
  hxedInitGet(1, nullptr);
  wchar_t pattern[256] = {0};
  if (hxedGetString(0, ResText(28157, L"输入要列出的形名称 <*>: ").load(), pattern, 256) == RTNORM) {
    const OdString p = trimmed(OdString(pattern));
    hxedPrompt(ResText(28158, L"可用的形:\n").load());
    if (p.isEmpty() || p.iCompare(L"*") == 0) {
      bool any = false;
      for (const ShapeFileEntry& e : m_listFiles) {
        hxutPrintf(ResText(28159, L"文件: %s\n").load(), e.fileName.c_str());
        for (unsigned i = 0; i < e.shapeNames.size(); ++i) {
          hxutPrintf(i % 2 == 0 ? L" %-16s" : L"  %s\n", upper(e.shapeNames[i]).c_str());
          any = true;
        }
      }
      if (!any) hxutPrintf(L"%s", ResText(28160, L"\n  找不到匹配的形。\n").load());
    } else {
      for (const ShapeFileEntry& e : m_listFiles) {
        hxutPrintf(ResText(28159, L"文件: %s\n").load(), e.fileName.c_str());
        int shown = 0;
        for (const OdString& n : e.shapeNames) {
          if (hxutWcMatchEx(n.c_str(), p.c_str(), 1) != RTNORM) continue;
          if (shown % 2 == 0 && shown > 0) hxutPrintf(L"\n");
          hxutPrintf(shown % 2 == 0 ? L"  %-16s" : L"  %s\n", upper(n).c_str());
          ++shown;
        }
        if (!shown) hxutPrintf(L"%s", ResText(28160, L"\n  找不到匹配的形。\n").load());
      }
      if (m_listFiles.isEmpty()) hxutPrintf(L"%s", ResText(28160, L"\n  找不到匹配的形。\n").load());
    }
    short cmdecho = 0;
    const bool echoRead = getSysVarShort(L"CMDECHO", cmdecho) == RTNORM;
    if ((echoRead && (cmdecho & 1)) || !lmutads::isCalledLispOrArx()) hxedTextScr();
  }
  return RTCAN;
}

int CHxShapeCmd::askShapeName() {
  OdString fallback;
  resbuf rb{};
  if (hxedGetVar(L"SHPNAME", &rb) == RTNORM && rb.restype == RTSTR && rb.resval.rstring) {
    fallback = rb.resval.rstring;
    odutDelString(rb.resval.rstring);
  }
  const OdString shown = fallback.isEmpty() ? OdString() : OdString(odFormatWide(L" <%s>", fallback.c_str()).c_str());
  const OdString prompt = odFormatWide(ResText(26558, L"输入形名称或 [?]%s: ").load(), shown.c_str()).c_str();
  for (;;) {
    hxedInitGet(1, nullptr);
    wchar_t answer[256] = {0};
    const int r = hxedGetString(0, prompt.c_str(), answer, 256);
    if (r != RTNORM) return r;
    OdString name(answer);
    if (name.iCompare(L"?") == 0 || name.iCompare(L"_?") == 0) return listShapes();
    if (name.getLength() > 31) {
      hxutPrintf(L"%s", ResText(26566, L"\n名称太长。\n").load());
      continue;
    }
    if (name.isEmpty()) {
      if (fallback.isEmpty()) {
        hxutPrintf(L"%s", ResText(26565, L"\n尚未设立默认值。\n").load());
        hxedTerminalLsp(0);
        continue;
      }
      name = fallback;
    }
    for (const ShapeFileEntry& e : m_lookupFiles)
      for (const OdString& n : e.shapeNames)
        if (n.iCompare(name) == 0) {
          hxedGraphScr();
          m_shapeName = name;
          return RTNORM;
        }
    hxutPrintf(L"\n");
    hxutPrintf(ResText(26564, L"找不到形 %s。\n").load(), upper(name).c_str());
    if (lmutads::isCalledLispOrArx()) hxedTerminalLsp(0);
  }
}

int CHxShapeCmd::openShape(OdDbShapePtr& shape, const OdDbObjectId& id) {
  shape = nullptr;
  if (id.isNull()) return 16;
  OdDbObjectPtr object;
  const OdResult r = id.openObject(object, OdDb::kForWrite);
  if (r != eOk) return int(r);
  shape = OdDbShape::cast(object.get());
  return shape.isNull() ? 46 : 0;
}

int CHxShapeCmd::prepareShape(const OdString& name, OdDbShapePtr& shape) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return int(eNoDatabase);
  OdDbShapePtr made = OdDbShape::createObject();
  made->setDatabaseDefaults(db);
  made->setThickness(db->getTHICKNESS());
  OdDbEntity* entity = made.get();
  const OdDbObjectId id = lmutads::postToDb(entity, nullptr, db, false);
  int r = openShape(shape, id);
  bool unlocked = false;
  OdDbLayerTableRecordPtr layer;
  if (r == int(eOnLockedLayer)) {
    // The current layer is unlocked once and the open tried once more: a
    // layer that stays locked ends the command instead of asking forever.
    layer = OdDbLayerTableRecord::cast(db->getCLAYER().openObject(OdDb::kForWrite).get());
    if (!layer.isNull()) {
      layer->setIsLocked(false);
      unlocked = true;
      r = openShape(shape, id);
    }
  }
  if (r != 0) {
    if (unlocked) layer->setIsLocked(true);
    return r;
  }
  const OdResult named = shape->setName(upper(name));
  if (unlocked) layer->setIsLocked(true);
  if (named != eOk) {
    shape->erase(true);
    return int(named);
  }
  shape->erase(true);  // stays in the drawing, erased, while it is dragged
  return 0;
}

int CHxShapeCmd::execute() {
  collectShapeFiles();
  const int asked = askShapeName();
  if (asked != RTNORM) return asked;
  if (prepareShape(m_shapeName, m_shape) != 0) return RTNORM;
  m_shape->setWidthFactor(1.0);
  m_shape->setSize(1.0);
  OdGeMatrix3d ucs;
  OdGeVector3d n;
  ucsNormalVector(n);
  double origin[3] = {0, 0, 0};
  hxdbUcs2Wcs(origin, origin, false);
  ucs.setCoordSystem(OdGePoint3d(origin[0], origin[1], origin[2]), ucsXDir(), ucsYDir(), n);
  m_shape->transformBy(ucs);
  ShapeJig jig(m_shape.get());
  const int r = jig.run();
  if (r == RTNORM) {
    hxedSetVarS(L"SHPNAME", upper(m_shapeName).c_str());
    m_shape->erase(false);
  }
  m_shape = nullptr;
  return r;
}
