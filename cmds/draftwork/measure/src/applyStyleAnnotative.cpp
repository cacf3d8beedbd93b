#include "MeasureServices.h"

#include "DbAnnotationScale.h"
#include "DbDatabase.h"
#include "DbDimStyleTableRecord.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "DbObject.h"
#include "OdResult.h"

namespace {

OdDbObjectId styleOf(const OdDbEntity* entity) {
  if (const OdDbDimension* d = OdDbDimension::cast(entity).get()) return d->dimensionStyle();
  if (const OdDbLeader* l = OdDbLeader::cast(entity).get()) return l->dimensionStyle();
  if (const OdDbFcf* f = OdDbFcf::cast(entity).get()) return f->dimensionStyle();
  return OdDbObjectId();
}

// The factor of the current annotation scale; false without one.
bool currentScaleFactor(OdDbDatabase* db, double& factor) {
  if (!db) return false;
  OdSmartPtr<OdDbObjectContextManager> manager = db->objectContextManager();
  if (manager.isNull()) return false;
  OdDbObjectContextCollectionPtr scales = manager->contextCollection(OdString(ODDB_ANNOTATIONSCALES_COLLECTION));
  if (scales.isNull()) return false;
  OdDbObjectContextPtr current = scales->currentContext();
  const OdDbAnnotationScale* scale = OdDbAnnotationScale::cast(current.get()).get();
  if (!scale) return false;
  factor = 1.0;
  scale->getScale(factor);
  return true;
}

}  // namespace

int applyStyleAnnotative(OdDbEntity* entity) {
  if (!entity) return -5001;
  const OdDbObjectId styleId = styleOf(entity);
  if (!styleId.isValid()) return -5001;
  OdDbObjectPtr style;
  if (oddbOpenObject(style, styleId, OdDb::kForRead) != eOk || style.isNull()) return -5001;
  OdDbAnnotativeObjectPEPtr stylePe = OdDbAnnotativeObjectPE::cast(style->x(OdDbAnnotativeObjectPE::desc()).get());
  if (stylePe.isNull() || !stylePe->annotative(style.get())) return -5001;
  OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(entity->x(OdDbAnnotativeObjectPE::desc()).get());
  if (pe.isNull()) return -5001;
  double factor = 1.0;
  OdDbDatabase* db = entity->database() ? entity->database() : styleId.database();
  if (currentScaleFactor(db, factor)) {
    // A scale of factor 0 cannot divide: it counts as 1.
    if (factor == 0.0) factor = 1.0;
    OdDbDimStyleTableRecordPtr data = OdDbDimStyleTableRecord::createObject();
    if (OdDbDimension* d = OdDbDimension::cast(entity).get()) {
      d->getDimstyleData(data.get());
      data->setDimscale(1.0 / factor);
      d->setDimstyleData(data.get());
    } else if (OdDbLeader* l = OdDbLeader::cast(entity).get()) {
      l->getDimstyleData(data.get());
      data->setDimscale(1.0 / factor);
      l->setDimstyleData(data.get());
    }
  }
  pe->setAnnotative(entity, true);
  return 5100;
}
