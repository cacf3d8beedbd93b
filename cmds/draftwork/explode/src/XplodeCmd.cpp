// XPLODE: the selection rule, the options and what the pieces take.
#include "XplodeCmd.h"

#include <cstdio>
#include <cwchar>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArcDimension.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbHostAppServices.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
#include "DbMline.h"
#include "DbPolyline.h"
#include "DbPolygonMesh.h"
#include "DbRadialDimensionLarge.h"
#include "DbRegion.h"
#include "DbSolid.h"
#include "HxColorInput.h"
#include "ModuleRegistry.h"
#include "ResText.h"
#include "hxed.h"
#include "lmutadsDb.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"

namespace {

OdDbDatabase* workingDb() {
  OdDbHostAppServices* s = oddbHostApplicationServices();
  return s ? s->workingDatabase() : nullptr;
}

OdString recordName(const OdDbObjectId& id) {
  OdDbSymbolTableRecordPtr r = OdDbSymbolTableRecord::cast(id.openObject().get());
  return r.isNull() ? OdString() : r->getName();
}

// The name under which a table holds a record (its own spelling), empty
// when it holds none.
OdString tableName(const OdDbObjectId& tableId, const wchar_t* name) {
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(tableId.openObject().get());
  if (table.isNull() || !name || !*name) return OdString();
  OdDbObjectId id;
  if (table->getAt(OdString(name), id) != eOk || id.isNull()) return OdString();
  return recordName(id);
}

bool same(const wchar_t* a, const wchar_t* b) { return a && b && OdString(a).iCompare(b) == 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Lineweights.

int xplodeLineweightFor(double x) {
  static const struct {
    double limit;
    int value;
  } kSteps[] = {{0.0, 0},    {0.05, 5},   {0.09, 9},   {0.13, 13},  {0.15, 15},  {0.18, 18},
                {0.20, 20},  {0.25, 25},  {0.30, 30},  {0.35, 35},  {0.40, 40},  {0.50, 50},
                {0.53, 53},  {0.60, 60},  {0.70, 70},  {0.80, 80},  {0.90, 90},  {1.00, 100},
                {1.06, 106}, {1.20, 120}, {1.40, 140}, {1.58, 158}, {2.00, 200}};
  for (const auto& s : kSteps)
    if (x <= s.limit) return s.value;
  return 211;
}

OdString xplodeLineweightDefault(int lw) {
  switch (lw) {
    case 0: return OdString(L"0.");
    case 5: return OdString(L"5.e-002");
    case 9: return OdString(L"9.e-002");
    case -3: return OdString(L"-3.e-002");
    case -1:
    case -2: return OdString();
    default: {
      wchar_t buf[64];
      std::swprintf(buf, 64, L"%0.2f", lw / 100.0);
      return OdString(buf);
    }
  }
}

// ---------------------------------------------------------------------------
// The selection rule.

bool isNotXplodable(const OdDbObjectId& id) {
  OdDbObjectPtr obj = id.openObject();
  if (obj.isNull() || !obj->isA()) return true;
  if (OdDbBlockReference* ref = OdDbBlockReference::cast(obj.get()).get()) {
    if (ref->isKindOf(OdDbMInsertBlock::desc())) return true;
    OdDbBlockTableRecordPtr def = OdDbBlockTableRecord::cast(ref->blockTableRecord().openObject().get());
    if (def.isNull()) return true;
    return def->isFromExternalReference();
  }
  if (obj->isKindOf(OdDbPolyline::desc()) || obj->isKindOf(OdDb2dPolyline::desc()) ||
      obj->isKindOf(OdDb3dPolyline::desc()))
    return false;
  if (obj->isKindOf(OdDbDimension::desc()))
    return obj->isKindOf(OdDbArcDimension::desc()) || obj->isKindOf(OdDbRadialDimensionLarge::desc());
  if (obj->isKindOf(OdDb3dSolid::desc()) || obj->isKindOf(OdDbPolygonMesh::desc()) ||
      obj->isKindOf(OdDbRegion::desc()) || obj->isKindOf(OdDbBody::desc()) || obj->isKindOf(OdDbMline::desc()))
    return false;
  return true;
}

int CHxXplodeCmd::filterXplodeSelection(const ads_name set) {
  long n = 0;
  if (hxedSSLength(set, &n) != RTNORM) return RTERROR;
  const long found = n;
  int invalid = 0, locked = 0;
  for (long i = n - 1; i >= 0; --i) {
    ads_name e;
    if (hxedSSName(set, OdInt32(i), e) != RTNORM) return RTERROR;
    OdDbObjectId id;
    if (oddbGetObjectId(id, e) != eOk) return RTERROR;
    if (isNotXplodable(id)) {
      hxedSSDel(e, set);
      ++invalid;
    } else if (lmutads::isObjLocked(id, 1)) {
      hxedSSDel(e, set);
      ++locked;
    } else if (lmutads::isRefEditting() && !lmutads::isObjInWorkset(id, 0)) {
      hxutPrintf(L"%s", ResText(254661, L"\n此对象不在工作集中。").load());
      hxedSSDel(e, set);
    }
  }
  hxutPrintf(ResText(25644, L"\n找到 %d 个对象。").load(), int(found));
  if (invalid) hxutPrintf(ResText(25671, L" %d 个无效。").load(), invalid);
  if (locked) hxutPrintf(ResText(25672, L" %d 个在锁定的图层上。").load(), locked);
  long left = 0;
  hxedSSLength(set, &left);
  return left == 0 ? RTNONE : RTNORM;
}

// ---------------------------------------------------------------------------
// The options.

bool CHxXplodeCmd::askOptions() {
  colorSet = layerSet = inheritFromParent = linetypeSet = lineweightSet = explodeOnly = false;
  hxedInitGet(0, ResKeyword(35109, L"All Color LAyer LType LWeight Inherit Explode _ All Color LAyer LType LWeight Inherit Explode").load());
  wchar_t answer[256] = {0};
  int r = hxedGetKword(
      ResText(25645, L"\n输入选项\n[全部(A)/颜色(C)/图层(LA)/线型(LT)/线宽(LW)/从父块继承(I)/分解(E)] <分解>: ").load(), answer,
      256);
  if (r == RTNONE) {
    explodeOnly = true;
    return true;
  }
  if (r != RTNORM) return false;
  if (same(answer, L"All")) return askColor() && askLinetype() && askLineweight() && askLayer();
  if (same(answer, L"Color")) return askColor();
  if (same(answer, L"LAyer")) return askLayer();
  if (same(answer, L"LType")) return askLinetype();
  if (same(answer, L"LWeight")) return askLineweight();
  if (same(answer, L"Inherit")) inheritFromParent = true;
  else explodeOnly = true;
  return true;
}

bool CHxXplodeCmd::askColor() {
  OdDbDatabase* db = workingDb();
  OdCmColor c = db ? db->getCECOLOR() : OdCmColor();
  if (!hxedSetColorPrompt(nullptr, c, true)) return false;
  color = c;
  colorSet = true;
  return true;
}

bool CHxXplodeCmd::askLinetype() {
  OdDbDatabase* db = workingDb();
  if (!db) return false;
  OdString fallback = recordName(db->getCELTYPE());
  OdString prompt;
  prompt.format(ResText(25674, L"\n输入分解对象的新线型名 <%s>: ").load(), fallback.c_str());
  for (;;) {
    wchar_t answer[256] = {0};
    int r = hxedGetString(1, prompt.c_str(), answer, 256);
    if (r == RTCAN || r == RTERROR) return false;
    if (r == RTNONE || !answer[0]) {
      linetypeName = fallback;
      break;
    }
    OdString held = tableName(db->getLinetypeTableId(), answer);
    if (!held.isEmpty()) {
      linetypeName = held;
      break;
    }
    hxutPrintf(L"%s", ResText(25675, L"\n线型名无效。").load());
  }
  linetypeSet = true;
  return true;
}

bool CHxXplodeCmd::askLineweight() {
  short current = -1;
  if (getSysVarShort(L"CELWEIGHT", current) != RTNORM) current = -1;
  OdString shown = xplodeLineweightDefault(current);
  OdString prompt;
  prompt.format(ResText(25676, L"\n输入新线宽 <%s>: ").load(), shown.c_str());
  hxedInitGet(4, ResKeyword(35110, L"BYLayer BYBlock _ BYLayer BYBlock").load());
  ads_real x = 0;
  int r = hxedGetDist(nullptr, prompt.c_str(), &x);
  if (r == RTNONE) {
    lineweight = current;
    lineweightMm = current / 100.0;
  } else if (r == RTNORM) {
    lineweight = xplodeLineweightFor(x);
    lineweightMm = x;
  } else if (r == RTKWORD) {
    wchar_t kw[64] = {0};
    hxedGetInput(kw, 64);
    if (same(kw, L"BYLayer")) {
      lineweight = -1;
      lineweightMm = -0.01;
    } else {
      lineweight = -2;
      lineweightMm = -0.02;
    }
  } else {
    return false;
  }
  lineweightSet = true;
  return true;
}

bool CHxXplodeCmd::askLayer() {
  OdDbDatabase* db = workingDb();
  if (!db) return false;
  OdString fallback = recordName(db->getCLAYER());
  if (fallback.isEmpty()) fallback = L"0";
  OdString prompt;
  prompt.format(ResText(25649, L"\n输入分解对象的新图层名 <%s>: ").load(), fallback.c_str());
  for (;;) {
    hxedInitGet(1, nullptr);
    wchar_t answer[256] = {0};
    int r = hxedGetString(1, prompt.c_str(), answer, 256);
    if (r == RTCAN || r == RTERROR) {
      layerName = fallback;
      return false;
    }
    if (r == RTNONE || !answer[0]) {
      layerName = fallback;
      break;
    }
    if (!tableName(db->getLayerTableId(), answer).isEmpty()) {
      layerName = answer;
      break;
    }
    hxutPrintf(L"%s", ResText(25651, L"\n图层名无效。").load());
  }
  layerSet = true;
  return true;
}

// ---------------------------------------------------------------------------
// The pieces.

bool CHxXplodeCmd::applyToPiece(OdDbEntity* piece, const OdDbEntity* source) {
  if (explodeOnly) return true;
  if (inheritFromParent) {
    if (!source || !source->isKindOf(OdDbBlockReference::desc())) return true;
    if (piece->layer().iCompare(L"0") != 0) return true;
    piece->setLayer(source->layerId(), true);
    OdCmColor c = piece->color();
    if (c.isByBlock() || c.isByLayer()) piece->setColor(source->color(), true);
    return true;
  }
  if (layerSet && piece->setLayer(layerName, true) != eOk) return false;
  if (colorSet && piece->setColor(color, true) != eOk) return false;
  if (linetypeSet && piece->setLinetype(linetypeName, true) != eOk) return false;
  if (lineweightSet && piece->setLineWeight(OdDb::LineWeight(lineweight), true) != eOk) return false;
  return true;
}

int CHxXplodeCmd::afterExplode(OdDbEntity* source, OdRxObjectPtrArray& pieces) {
  for (OdRxObjectPtr& p : pieces) {
    OdDbEntity* e = OdDbEntity::cast(p.get()).get();
    if (e && !applyToPiece(e, source)) return RTERROR;
  }
  return RTNORM;
}

int CHxXplodeCmd::afterBlockExplode(OdDbBlockReference* ref, const OdDbObjectIdArray& newIds) {
  for (const OdDbObjectId& id : newIds) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
    if (e.isNull()) return RTREJ;
    if (!applyToPiece(e.get(), ref)) return RTERROR;
  }
  return RTNORM;
}

// ---------------------------------------------------------------------------
// The run.

OdString CHxXplodeCmd::resultText() const {
  OdString c = colorSet ? color.colorNameForDisplay() : OdString();
  OdString s;
  if (inheritFromParent) return OdString(ResText(25668, L"\n对象已分解。 ").load());
  if (colorSet && linetypeSet && layerSet)
    s.format(ResText(25660, L"\n对象以%s颜色、%s线型和%s图层进行分解。").load(), c.c_str(), linetypeName.c_str(),
             layerName.c_str());
  else if (colorSet && linetypeSet)
    s.format(ResText(25661, L"\n对象以%s颜色、%s线型进行分解。").load(), c.c_str(), linetypeName.c_str());
  else if (colorSet && layerSet)
    s.format(ResText(25662, L"\n对象以%s颜色和%s图层进行分解。").load(), c.c_str(), layerName.c_str());
  else if (colorSet)
    s.format(ResText(25664, L"\n对象以%s颜色进行分解。").load(), c.c_str());
  else if (linetypeSet && layerSet)
    s.format(ResText(25663, L"\n对象以%s线型和%s图层进行分解。").load(), linetypeName.c_str(), layerName.c_str());
  else if (linetypeSet)
    s.format(ResText(25677, L"\n对象以 %s 线型进行分解。").load(), linetypeName.c_str());
  else if (lineweightSet) {
    wchar_t w[64];
    std::swprintf(w, 64, L"%.2f", lineweightMm);
    s.format(ResText(25678, L"\n对象以 %s 线宽进行分解。").load(), w);
  } else if (layerSet)
    s.format(ResText(25669, L"\n对象分解到 %s 图层上。").load(), layerName.c_str());
  else if (explodeOnly)
    s = ResText(25668, L"\n对象已分解。 ").load();
  else
    s = L"\n";
  return s;
}

void CHxXplodeCmd::reportResult() { hxedPrompt(resultText().c_str()); }

int CHxXplodeCmd::explodeObject(const ads_name name) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, name) != eOk) return RTERROR;
  OdDbEntityPtr entity = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
  if (entity.isNull()) return RTERROR;
  createdIds.clear();
  bool explodable = true;
  int r = explodeEntity(entity.get(), explodable);
  if (r == RTNORM && explodable) {
    entity->erase();
    return RTNORM;
  }
  if (r == RTNORM) {
    if (entity->isKindOf(OdDbBlockReference::desc()))
      hxutPrintf(L"%s", ResText(25673, L"\n无法分解该块。").load());
    return RTNONE;
  }
  return r;
}

int CHxXplodeCmd::explodeSingle(const ads_name entity) {
  if (!askOptions()) return RTERROR;
  int r = explodeObject(entity);
  if (r == RTNORM || layerSet) reportResult();
  return r;
}

int CHxXplodeCmd::explodeIndividually(const ads_name set) {
  long n = 0;
  hxedSSLength(set, &n);
  for (long i = 0; i < n; ++i) {
    ads_name e;
    if (hxedSSName(set, OdInt32(i), e) != RTNORM) return RTERROR;
    hxedRedraw(e, 3);
    if (!askOptions()) {
      hxedRedraw(e, 4);
      return RTERROR;
    }
    int r = explodeObject(e);
    hxedRedraw(e, 4);
    if (r == RTNORM) reportResult();
  }
  return RTNORM;
}

int CHxXplodeCmd::explodeGlobally(const ads_name set) {
  if (!askOptions()) return RTCAN;
  reportResult();
  long n = 0;
  hxedSSLength(set, &n);
  for (long i = 0; i < n; ++i) {
    ads_name e;
    if (hxedSSName(set, OdInt32(i), e) != RTNORM) return RTERROR;
    explodeObject(e);
  }
  return RTNORM;
}

int CHxXplodeCmd::run() {
  hxutPrintf(L"%s", ResText(25642, L"\n请选择要分解的对象。").load());
  ads_name set = {0, 0};
  int r = hxedSSGet(nullptr, nullptr, nullptr, nullptr, set);
  if (r != RTNORM) return r;
  r = filterXplodeSelection(set);
  if (r != RTNORM) {
    hxedSSFree(set);
    return r;
  }
  long n = 0;
  hxedSSLength(set, &n);
  // One undo block for the whole run: the host's undo blocks do not nest,
  // and a block per object would let U take back only the last object.
  beginUndoBlock(nullptr);
  if (n == 1) {
    ads_name e;
    hxedSSName(set, 0, e);
    r = explodeSingle(e);
  } else {
    hxedInitGet(0, ResKeyword(35108, L"Individually Globally _Individually Globally").load());
    wchar_t answer[64] = {0};
    int k = hxedGetKword(ResText(25670, L"\n单独分解(I)/<全局(G)>: ").load(), answer, 64);
    if (k == RTNORM && same(answer, L"Individually")) r = explodeIndividually(set);
    else if (k == RTNORM || k == RTNONE) r = explodeGlobally(set);
    else r = k;
  }
  endUndoBlock();
  hxedSSFree(set);
  if (!createdIds.isEmpty()) lmutads::hxedSSSetPrevious(createdIds);
  return r;
}

namespace {

// C:XPLODE runs the command body on a command object of its own, which the
// command manager does not file.
int lispXplode(resbuf*) {
  CHxXplodeCmd cmd;
  cmd.run();
  hxedRetVoid();
  return RTNORM;
}

}  // namespace

DW_DEFINE_LISP_FUNCTION(2, L"C:XPLODE", lispXplode)
