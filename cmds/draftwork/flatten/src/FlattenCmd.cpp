#include "FlattenCmd.h"

#include <algorithm>

#include "CLmGsService.h"
#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEvalWatcher.h"
#include "DbHatch.h"
#include "DbHostAppServices.h"
#include "GiDrawEntityForFlatten.h"
#include "GiViewport.h"
#include "GsView.h"
#include "HxEdGraphics.h"
#include "ResText.h"
#include "RxClass.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsSysVar.h"
#include "resbuf.h"

DW_DEFINE_COMMAND_ENTRY(CHxFlattenCmd, L"FlattenCmd")

namespace {

OdDbDatabase* currentDatabase() {
  OdDbHostAppServices* services = oddbHostApplicationServices();
  return services ? services->workingDatabase() : nullptr;
}

// The pixel size at the WCS origin in the active view; 0 without a view
// that can tell.
double activeViewPixelSize() {
  HxGsManager* manager = hxedCurrentGsManager();
  IHxadDrawingSurface* surface = manager ? manager->drawingSurface() : nullptr;
  OdGsView* view = surface ? surface->activeView() : nullptr;
  const OdGiViewport* viewport = dynamic_cast<const OdGiViewport*>(view);
  if (!viewport) return 0.0;
  [[maybe_unused]] HxEdAutoSwichLockViewport lock;
  OdGePoint2d pixels(0, 0);
  viewport->getNumPixelsInUnitSquare(OdGePoint3d(0, 0, 0), pixels, false);
  const double most = std::max(pixels.x, pixels.y);
  return most > 0 ? 1.0 / most : 0.0;
}

// Without a view that gives the pixel size (the console host draws none),
// the view's height over a screen of a thousand pixels: curves are then
// tessellated as finely as a full-screen view would need.
double fallbackPixelSize() {
  double size = 0.0;
  if (lmutads::getVar(L"VIEWSIZE", size) == RTNORM && size > 0) return size / 1000.0;
  return 0.01;
}

// Gives a flat entity the drawing's defaults for what the vectorizer did
// not set, keeping the properties it copied from the source: a flattened
// object stays on its layer, in its colour and linetype.
void keepTraitsOverDefaults(OdDbEntity* e, OdDbDatabase* db) {
  const OdCmColor color = e->color();
  const OdDbObjectId layer = e->layerId(), linetype = e->linetypeId(), material = e->materialId();
  const double linetypeScale = e->linetypeScale();
  const OdDb::LineWeight lineweight = e->lineWeight();
  e->setDatabaseDefaults(db, false);
  e->setColor(color, false);
  if (!layer.isNull()) e->setLayer(layer, false);
  if (!linetype.isNull()) e->setLinetype(linetype, false);
  if (!material.isNull()) e->setMaterial(material, false);
  e->setLinetypeScale(linetypeScale, false);
  e->setLineWeight(lineweight, false);
}

// Appends the flat entities to the current space and empties out; false
// (nothing appended) when the space does not open.
bool appendToCurrentSpace(OdDbDatabase* db, OdArray<OdDbObjectPtr>& out, OdDbObjectIdArray* newIds) {
  OdDbObjectPtr object = db->currentSpaceId().openObject(OdDb::kForWrite);
  OdDbBlockTableRecord* space = OdDbBlockTableRecord::cast(object.get()).get();
  if (!space) return false;
  for (OdDbObjectPtr& o : out) {
    OdDbEntity* e = OdDbEntity::cast(o.get()).get();
    if (!e) continue;
    keepTraitsOverDefaults(e, db);
    OdDbObjectId id = space->appendOdDbEntity(e);
    if (newIds) newIds->append(id);
  }
  out.clear();
  return true;
}

}  // namespace

FlattenProjection& flattenProjection() {
  static FlattenProjection projection;
  return projection;
}

void prepareFlattenProjection() {
  FlattenProjection& p = flattenProjection();
  OdGePoint3d dir;
  if (lmutads::getVar(L"VIEWDIR", dir) != RTNORM) dir = OdGePoint3d(0, 0, 1);
  double in[3] = {dir.x, dir.y, dir.z}, out[3] = {dir.x, dir.y, dir.z};
  hxdbUcs2Wcs(in, out, true);
  OdGeVector3d v(out[0], out[1], out[2]);
  // A zero direction would give no projection at all: look down the Z axis.
  if (v.isZeroLength()) v = OdGeVector3d::kZAxis;
  p.viewDir = v.normal();
  p.plane.set(OdGePoint3d::kOrigin, p.viewDir);
  p.matrix = OdGeMatrix3d::projection(p.plane, p.viewDir);
}

RxCommand* createFlattenCmd() { return new CHxFlattenCmd(); }

CHxFlattenCmd::CHxFlattenCmd() = default;

CHxFlattenCmd::~CHxFlattenCmd() = default;

int CHxFlattenCmd::execute() {
  hxutPrintf(L"\n%s\n", ResText(52083, L"Select objects to convert to 2d...").load());
  resbuf* filter = odutBuildList(-4, L"<NOT", RTDXF0, L"VIEWPORT", -4, L"NOT>", 0);
  ads_name set;
  int status = hxedSSGet(L"I", nullptr, nullptr, filter, set);
  if (status != RTNORM) status = hxedSSGet(L":L:C", nullptr, nullptr, filter, set);
  odutRelRb(filter);
  int result = status;
  if (status == RTNORM) {
    result = 1;
    FlattenProjection& p = flattenProjection();
    const double pixel = activeViewPixelSize();
    // The projection always follows the view direction of the drawing, also
    // without a graphics view; so does a pixel size that no view gives.
    if (pixel > 0) p.pixelSize = pixel;
    else if (p.pixelSize <= 0) p.pixelSize = fallbackPixelSize();
    prepareFlattenProjection();
    OdInt32 length = 0;
    hxedSSLength(set, &length);
    for (OdInt32 i = 0; i < length; ++i) {
      ads_name ent;
      if (hxedSSName(set, i, ent) != RTNORM) continue;
      OdDbObjectId id;
      if (oddbGetObjectId(id, ent) != eOk || id.isNull()) continue;
      // Lights are never flattened (no light class exists in this drawing
      // model yet, so every entity goes on).
      m_ids.insert(id);
    }
    if (!m_ids.empty()) {
      collectAssociativeHatches();
      flattenSelection(currentDatabase());
    }
    hxedSSFree(set);
  }
  m_ids.clear();
  m_assocHatchIds.clear();
  return result;
}

void CHxFlattenCmd::collectAssociativeHatches() {
  for (const OdDbObjectId& id : m_ids) {
    OdDbObjectPtr object = id.openObject(OdDb::kForRead);
    const OdDbHatch* hatch = OdDbHatch::cast(object.get()).get();
    if (hatch && hatch->associative()) m_assocHatchIds.append(id);
  }
  for (const OdDbObjectId& id : m_assocHatchIds) m_ids.erase(id);
}

void CHxFlattenCmd::flattenSelection(OdDbDatabase* db) {
  if (!db) return;
  const FlattenProjection& p = flattenProjection();
  for (const OdDbObjectId& hatchId : m_assocHatchIds) {
    OdDbObjectPtr hatchObject = hatchId.openObject(OdDb::kForWrite);
    OdDbHatch* hatch = OdDbHatch::cast(hatchObject.get()).get();
    if (!hatch) continue;
    hatch->setNormal(p.viewDir);
    for (int i = 0; i < hatch->numLoops(); ++i) {
      const OdDbObjectIdArray assoc = hatch->getAssocObjIdsAt(i);
      OdDbObjectIdArray newIds;
      for (const OdDbObjectId& boundaryId : assoc) {
        OdDbObjectPtr boundaryObject = boundaryId.openObject(OdDb::kForWrite);
        OdDbEntity* boundary = OdDbEntity::cast(boundaryObject.get()).get();
        if (!boundary) continue;
        OdArray<OdDbObjectPtr> out;
        {
          CHxGiDrawEntityForFlatten vectorizer;
          vectorizer.flatten(boundary, out);
        }
        // The flat copies go in before a selected boundary object is erased,
        // so that the object stays when the space does not open.
        if (!out.empty()) {
          if (!appendToCurrentSpace(db, out, &newIds)) {
            newIds.append(boundaryId);
            continue;
          }
          if (m_ids.count(boundaryId)) {
            boundary->erase(true);
            m_ids.erase(boundaryId);
          }
        } else {
          newIds.append(boundaryId);
        }
      }
      hatch->setAssocObjIdsAt(i, newIds);
    }
    // The hatch's watcher learns the new boundary objects (the hatch stays
    // open: the watcher needs it).
    OdDbEvalWatcherPEPtr watcher = OdDbEvalWatcherPE::desc() ? OdDbEvalWatcherPE::cast(hatch) : OdDbEvalWatcherPEPtr();
    if (!watcher.isNull()) {
      for (int i = 0; i < hatch->numLoops(); ++i)
        for (const OdDbObjectId& id : hatch->getAssocObjIdsAt(i)) {
          OdDbObjectPtr o = id.openObject(OdDb::kForRead);
          if (!o.isNull()) watcher->modified(hatch, o.get());
        }
    }
  }
  for (const OdDbObjectId& id : m_ids) {
    OdDbObjectPtr object = id.openObject(OdDb::kForWrite);
    OdDbEntity* entity = OdDbEntity::cast(object.get()).get();
    if (!entity) continue;
    OdArray<OdDbObjectPtr> out;
    {
      CHxGiDrawEntityForFlatten vectorizer;
      vectorizer.flatten(entity, out);
    }
    // The source goes only once its flat copies are in the space.
    if (!out.empty() && appendToCurrentSpace(db, out, nullptr)) entity->erase(true);
  }
}
