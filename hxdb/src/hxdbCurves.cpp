#include "hxdbCurves.h"

#include <cwchar>

#include "DbAnnotationScale.h"
#include "DbBlockTableRecord.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbSymbolTable.h"
#include "hxdbInternal.h"

namespace {

// The factor of the current annotation scale ("1:50" gives 0.02); 0 when
// the drawing has none that can be read.
double annotationScaleFactor(OdDbDatabase* db) {
  if (!db) return 0;
  OdString name = db->getCANNOSCALE();
  if (name.isEmpty()) return 0;
  double paper = 0, drawing = 0;
  wchar_t sep = 0;
  if (std::swscanf(name.c_str(), L"%lf%lc%lf", &paper, &sep, &drawing) != 3 || sep != L':' || drawing == 0)
    return 0;
  return paper / drawing;
}

// The dimension's own DIMSCALE, kept as a style override in its extended
// data.
void setDimscaleOverride(OdDbEntity* dim, double value) {
  OdDbDatabase* db = dim->database();
  if (db) db->newRegApp(L"ACAD");
  resbuf* x = odutBuildList(1001, L"ACAD", 1000, L"DSTYLE", 1002, L"{", 1070, 40, 1040, value, 1002, L"}", 0);
  dim->setXData(x);
  odutRelRb(x);
}

}  // namespace

int hxdbQueueForRegen(const OdDbObjectId* ids, int count) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db || !ids || count < 1) return 0;
  int queued = 0;
  for (int i = 0; i < count; ++i) {
    OdDbEntityPtr ent;
    if (hxdb::openTyped(ids[i], ent) != eOk) continue;
    // Entities keep no graphics of their own here: the next display
    // regenerates them from the drawing.
    if (ent->database() == db) ++queued;
    ent->close();
  }
  return queued;
}

bool hxdbPutStyle2Annotative(const OdDbObjectId& styleId, OdDbEntity* entity) {
  OdDbSymbolTableRecordPtr style;
  if (!entity || hxdb::openTyped(styleId, style) != eOk) return true;
  // Both must know the annotative protocol; anything else is left alone.
  OdDbAnnotativeObjectPEPtr stylePE = OdDbAnnotativeObjectPE::cast(style->queryX(OdDbAnnotativeObjectPE::desc()));
  OdDbAnnotativeObjectPEPtr entPE = OdDbAnnotativeObjectPE::cast(entity->queryX(OdDbAnnotativeObjectPE::desc()));
  if (stylePE.isNull() || entPE.isNull()) {
    style->close();
    return true;
  }
  bool styleAnno = stylePE->annotative(style.get());
  bool entAnno = entPE->annotative(entity);
  if (styleAnno && !entAnno) {
    if (OdDbDimension::cast(entity)) {
      double f = annotationScaleFactor(entity->database());
      if (f > 0) setDimscaleOverride(entity, 1.0 / f);
    }
    entPE->setAnnotative(entity, true);
  } else if (!styleAnno && entAnno) {
    entPE->setAnnotative(entity, false);
  }
  style->close();
  return true;
}

OdResult hxdbConvertHxDbCurveToGelibCurve(const OdDbCurve* curve, OdGeCurve3d*& geCurve, const OdGeTol& tol) {
  geCurve = nullptr;
  if (!curve) return eInvalidInput;
  try {
    return curve->getOdGeCurve(geCurve, tol);
  } catch (const OdError& e) {
    return e.code();
  }
}

OdResult hxdbConvertGelibCurveToHxDbCurve(const OdGeCurve3d& geCurve, OdDbCurve*& dbCurve, OdGeVector3d* normal,
                                          const OdGeTol& tol) {
  dbCurve = nullptr;
  try {
    OdDbCurvePtr made;
    OdResult res = OdDbCurve::createFromOdGeCurve(geCurve, made, normal, tol);
    if (res == eOk) dbCurve = made.detach();
    return res;
  } catch (const OdError& e) {
    return e.code();
  }
}

OdResult hxdbAssignGelibCurveToHxDbCurve(const OdGeCurve3d& geCurve, OdDbCurve* dbCurve, OdGeVector3d* normal,
                                         const OdGeTol& tol) {
  if (!dbCurve) return eInvalidInput;
  try {
    return dbCurve->setFromOdGeCurve(geCurve, normal, tol);
  } catch (const OdError& e) {
    return e.code();
  }
}

OdResult hxdbSwapBlockEntities(OdDbBlockTableRecord* first, OdDbBlockTableRecord* second) {
  if (!first || !second) return eInvalidInput;
  if (!first->isWriteEnabled() || !second->isWriteEnabled()) return eNotOpenForWrite;
  OdDbObjectIdArray a, b;
  first->getEntityIds(a, true);
  second->getEntityIds(b, true);
  try {
    for (const auto& id : a) first->removeEntityId(id);
    for (const auto& id : b) second->removeEntityId(id);
    for (const auto& id : b) {
      OdDbObjectPtr e = id.openObject(OdDb::kForWrite, true);
      if (!e.isNull()) e->setOwnerId(first->objectId());
      first->appendEntityId(id);
    }
    for (const auto& id : a) {
      OdDbObjectPtr e = id.openObject(OdDb::kForWrite, true);
      if (!e.isNull()) e->setOwnerId(second->objectId());
      second->appendEntityId(id);
    }
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}
