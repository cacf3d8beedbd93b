#include "hxmdChspace.h"

#include <cmath>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimAssoc.h"
#include "DbDimStyleTableRecord.h"
#include "DbDimension.h"
#include "DbEntity.h"
#include "DbHostAppServices.h"
#include "DbLayout.h"
#include "DbLeader.h"
#include "DbMText.h"
#include "DbSubentId.h"
#include "DbViewport.h"
#include "HxEdViews.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdDimAssocRules.h"
#include "hxmdTexts.h"

namespace {

const int kAnswerSize = 133;

OdDbViewportPtr openViewport(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead) {
  return OdDbViewport::cast(id.openObject(mode).get());
}

// The device of a view: the sheet itself for the paper viewport, the
// viewport's view onto the sheet for a floating one.
OdGeMatrix3d worldToDevice(const OdDbObjectId& viewportId, const OdDbObjectId& paperViewportId) {
  if (viewportId == paperViewportId) return OdGeMatrix3d();
  OdDbViewportPtr vp = openViewport(viewportId);
  return vp.isNull() ? OdGeMatrix3d() : chspaceModelToPaper(vp.get());
}

double deviceScale(const OdDbObjectId& viewportId, const OdDbObjectId& paperViewportId) {
  if (viewportId == paperViewportId) return 1.0;
  OdDbViewportPtr vp = openViewport(viewportId);
  return vp.isNull() ? 1.0 : chspaceViewScale(vp.get());
}

// Waits while the user makes another viewport active: Enter goes on with
// the viewport then active, a point asks again, anything else gives up.
bool waitForViewport(const wchar_t* prompt) {
  for (;;) {
    hxedInitGet(0, nullptr);
    ads_point point;
    int r = hxedGetPoint(nullptr, prompt, point);
    if (r == RTNONE) return true;
    if (r != RTNORM) return false;
  }
}

OdDbObjectId activeViewport(const OdDbLayout* layout) { return layout ? layout->activeViewportId() : OdDbObjectId(); }

// The entities leave their owners for the target space.
bool moveToSpace(const OdDbObjectIdArray& ids, const OdDbObjectId& targetId) {
  OdDbBlockTableRecordPtr target = OdDbBlockTableRecord::cast(targetId.openObject(OdDb::kForWrite).get());
  if (target.isNull()) return false;
  target->assertWriteEnabled();
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr entity = id.openObject(OdDb::kForWrite);
    if (entity.isNull() || entity->ownerId() == targetId) continue;
    OdDbBlockTableRecordPtr source = OdDbBlockTableRecord::cast(entity->ownerId().openObject(OdDb::kForWrite).get());
    if (source.isNull()) return false;
    source->assertWriteEnabled();
    source->removeEntityId(id);
    entity->setOwnerId(targetId);
    target->appendEntityId(id);
  }
  return true;
}

void disassociateLeftBehind(const OdDbObjectId& associationId, const OdDbObjectIdArray& movedIds) {
  OdDbDimAssocPtr association = OdDbDimAssoc::cast(associationId.openObject(OdDb::kForWrite).get());
  if (association.isNull()) return;
  OdDbObjectIdArray referenced;
  for (int i = 0; i < 4; ++i) {
    OdDbOsnapPointRefPtr ref = association->pointRef(i);
    if (ref.isNull()) continue;
    OdDbFullSubentPath paths[2];
    ref->getIdPath(paths[0]);
    ref->getIntIdPath(paths[1]);
    for (const OdDbFullSubentPath& path : paths)
      if (!path.objectIds().isEmpty() && !path.objectIds()[0].isNull() && !referenced.contains(path.objectIds()[0]))
        referenced.append(path.objectIds()[0]);
  }
  for (const OdDbObjectId& id : referenced) {
    if (movedIds.contains(id) || association->isErased()) continue;
    disassociateObject(association.get(), id, true);
  }
}

}  // namespace

double chspaceViewScale(const OdDbViewport* viewport) {
  if (!viewport || viewport->viewHeight() <= 0) return 1.0;
  return viewport->height() / viewport->viewHeight();
}

OdGeMatrix3d chspaceModelToPaper(const OdDbViewport* viewport) {
  if (!viewport) return OdGeMatrix3d();
  OdGeVector3d dir = viewport->viewDirection();
  dir = dir.isZeroLength() ? OdGeVector3d::kZAxis : dir.normal();
  OdGeVector3d up = OdGeMatrix3d::planeToWorld(dir) * OdGeVector3d::kYAxis;
  up.rotateBy(-viewport->twistAngle(), dir);
  OdGeVector3d xAxis = up.crossProduct(dir).normal();
  // World to the view's own axes, with the target at its origin.
  OdGeMatrix3d toView;
  toView.setCoordSystem(OdGePoint3d::kOrigin, xAxis, up, dir);
  toView = toView.inverse() * OdGeMatrix3d::translation(-viewport->viewTarget().asVector());
  double s = chspaceViewScale(viewport);
  OdGePoint2d c = viewport->viewCenter();
  OdGePoint3d sheet = viewport->centerPoint();
  return OdGeMatrix3d::translation(sheet.asVector()) * OdGeMatrix3d::scaling(s) *
         OdGeMatrix3d::translation(OdGeVector3d(-c.x, -c.y, 0)) * toView;
}

void rescaleAnnotation(OdDbEntity* entity, const OdDbObjectIdArray& movedIds, double factor) {
  if (!entity || factor == 0) return;
  if (OdDbDimension* dimension = OdDbDimension::cast(entity).get()) {
    OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
    dimension->getDimstyleData(values.get());
    values->setDimscale(values->dimscale() / factor);
    values->setDimlfac(values->dimlfac() * factor);
    dimension->setDimstyleData(values.get());
    OdDbDictionaryPtr dict = OdDbDictionary::cast(dimension->extensionDictionary().openObject().get());
    if (!dict.isNull()) {
      OdDbObjectId associationId = dict->getAt(L"ACAD_DIMASSOC");
      if (!associationId.isNull()) disassociateLeftBehind(associationId, movedIds);
    }
    return;
  }
  if (OdDbLeader* leader = OdDbLeader::cast(entity).get()) {
    OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
    leader->getDimstyleData(values.get());
    values->setDimscale(values->dimscale() / factor);
    leader->setDimstyleData(values.get());
    return;
  }
  if (OdDbMText::cast(entity).get()) return;
  for (const OdDbObjectId& reactorId : entity->getPersistentReactors()) {
    OdDbDimAssocPtr association = OdDbDimAssoc::cast(reactorId.openObject().get());
    if (association.isNull() || movedIds.contains(association->dimObjId())) continue;
    association = OdDbDimAssoc::cast(reactorId.openObject(OdDb::kForWrite).get());
    if (!association.isNull()) disassociateObject(association.get(), entity->objectId(), true);
  }
}

void hxmdCmdChspace() {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  if (!db) return;
  OdDbLayoutPtr layout = OdDbLayout::cast(db->currentLayoutId().openObject().get());
  OdDbObjectIdArray viewports;
  if (!layout.isNull()) viewports = layout->getViewportArray();
  if (viewports.size() < 2) {
    ResText t(32182, L"没有活动的模型空间视口.\n");
    hxutPrintf(L"%s", t.load());
    return;
  }
  const OdDbObjectId paperViewport = viewports[0];

  // The objects: viewports (and the boundaries that clip them) stay.
  OdDbObjectIdArray selection;
  while (selection.isEmpty()) {
    hxedInitGet(1, nullptr);
    ads_name set = {0, 0};
    if (hxedSSGet(L":L:C", nullptr, nullptr, nullptr, set) != RTNORM) return;
    OdInt32 length = 0;
    hxedSSLength(set, &length);
    OdDbObjectIdArray clips;
    int viewportCount = 0;
    for (OdInt32 i = length - 1; i >= 0; --i) {
      ads_name name;
      OdDbObjectId id;
      if (hxedSSName(set, i, name) != RTNORM || oddbGetObjectId(id, name) != eOk) continue;
      OdDbViewportPtr vp = openViewport(id);
      if (!vp.isNull()) {
        if (vp->isNonRectClipOn() && !vp->nonRectClipEntityId().isNull()) clips.append(vp->nonRectClipEntityId());
        ++viewportCount;
        continue;
      }
      selection.append(id);
    }
    hxedSSFree(set);
    for (const OdDbObjectId& clip : clips) selection.remove(clip);
    if (viewportCount > 0) {
      ResText t(32181, L"忽略 %d 个选定的视口\n");
      hxutPrintf(t.load(), viewportCount);
    }
  }

  // The source view.
  bool fromPaper = activeViewport(layout.get()) == paperViewport || !viewports.contains(activeViewport(layout.get()));
  OdDbObjectId source;
  if (fromPaper) {
    source = paperViewport;
  } else if (viewports.size() == 2) {
    source = viewports[1];
  } else {
    OdDbObjectId remembered = activeViewport(layout.get());
    ResText prompt(32183, L"\n将源视口设定为活动状态并按 ENTER 键继续。:");
    if (!waitForViewport(prompt.load())) {
      hxedSetCurrentVPort(remembered);
      return;
    }
    layout = OdDbLayout::cast(db->currentLayoutId().openObject().get());
    source = activeViewport(layout.get());
  }

  // The target view.
  OdDbObjectId target;
  if (!fromPaper) {
    target = paperViewport;
    hxedPspace();
  } else {
    if (hxedMspace() != RTNORM) return;
    if (viewports.size() == 2) {
      target = viewports[1];
    } else {
      ResText prompt(32184, L"\n将目标视口设定为活动状态并按 ENTER 键继续。:");
      if (!waitForViewport(prompt.load())) {
        hxedPspace();
        return;
      }
      layout = OdDbLayout::cast(db->currentLayoutId().openObject().get());
      target = activeViewport(layout.get());
    }
  }

  // Layers frozen in the target viewport.
  if (OdDbViewportPtr targetVp = openViewport(target); !targetVp.isNull()) {
    OdDbObjectIdArray frozen;
    targetVp->getFrozenLayerList(frozen);
    if (!frozen.isEmpty()) {
      bool onFrozen = false;
      for (const OdDbObjectId& id : selection) {
        OdDbEntityPtr entity = OdDbEntity::cast(id.openObject().get());
        if (!entity.isNull() && frozen.contains(entity->layerId())) {
          onFrozen = true;
          break;
        }
      }
      if (onFrozen) {
        hxedInitGet(0, KwlText(10001, L"Yes No _Yes No").load());
        wchar_t answer[kAnswerSize] = {0};
        ResText prompt(32185, L"有一个或多个实体所在的图层在目标视口是被冻结的,是否继续?<Yes> ");
        int r = hxedGetKword(prompt.load(), answer, kAnswerSize);
        if (r == RTNORM ? OdString(answer).iCompare(L"Yes") != 0 : r != RTNONE) return;
      }
    }
  }

  db->startTransaction();
  OdGeMatrix3d S = worldToDevice(source, paperViewport), T = worldToDevice(target, paperViewport);
  if (T.isSingular() || S.isSingular()) {
    db->abortTransaction();
    return;
  }
  OdGeMatrix3d xform = T.inverse() * S;
  double factor = deviceScale(target, paperViewport) / deviceScale(source, paperViewport);
  for (const OdDbObjectId& id : selection) {
    OdDbEntityPtr entity;
    try {
      entity = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
    } catch (const OdError&) {
      continue;
    }
    if (entity.isNull()) continue;
    entity->transformBy(xform);
    rescaleAnnotation(entity.get(), selection, factor);
  }
  OdDbObjectId targetSpace = fromPaper ? db->getModelSpaceId() : db->currentSpaceId();
  bool moved = false;
  try {
    moved = moveToSpace(selection, targetSpace);
  } catch (const OdError&) {
    moved = false;
  }
  if (!moved) {
    db->abortTransaction();
    return;
  }
  db->endTransaction();
  if (fromPaper) {
    ResText t(32187, L"%d 个对象已从 图纸空间 更改到 模型空间。\n");
    hxutPrintf(t.load(), int(selection.size()));
  } else {
    ResText t(32186, L"%d 个对象已从 模型空间 更改到 图纸空间。\n");
    hxutPrintf(t.load(), int(selection.size()));
  }
  ResText scaled(32188, L"为保持外观的一致以 %f 为比例系数进行了缩放.\n");
  hxutPrintf(scaled.load(), factor);
}
