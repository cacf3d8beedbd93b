#include "erasecmd.h"

#include <vector>

#include "CommandTable.h"
#include "DbDatabase.h"
#include "DbDimStyleTable.h"
#include "DbDimStyleTableRecord.h"
#include "DbDimension.h"
#include "DbCircle.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbRegion.h"
#include "DbSymbolTable.h"
#include "ModuleRegistry.h"
#include "ResText.h"
#include "RxClass.h"
#include "hxdbDrawingState.h"
#include "hxdbStatus.h"
#include "hxed.h"
#include "hxedSubentSelection.h"

DW_DEFINE_COMMAND_ENTRY(CEraseCmd, L"EraseCmd")

namespace {

// Below these sizes the styles are told of each erased dimension as usual.
const long kDetachMinSelection = 100;
const long kDetachMinReactors = 300;

// The dimensions of one style among the selection.
struct StyleGroup {
  OdDbObjectId style;
  OdDbObjectIdArray dimensions;
};

}  // namespace

int CEraseCmd::execute() {
  ads_name selection = {0, 0};
  int r = hxedSSGet(L"_:L:R:C:P:U:A", nullptr, nullptr, nullptr, selection);
  if (r != RTNORM) return r;

  const int blockEditor = hxedGetVarI(L"BLOCKEDITOR", 0);
  OdInt32 length = 0;
  hxedSSLength(selection, &length);
  OdDbObjectIdArray erased(length > 0 ? unsigned(length) : 0u);

  detachDimensionsFromStyles(hxdbWorkingDatabase(), selection);

  for (OdInt32 i = 0; i < length; ++i) {
    ads_name name = {0, 0};
    OdDbObjectId id;
    if (hxedSSName(selection, i, name) != RTNORM || oddbGetObjectId(id, name) != eOk) continue;
    OdDbObjectPtr obj;
    if (id.openObject(obj, OdDb::kForWrite) != eOk) continue;
    OdDbEntity* entity = OdDbEntity::cast(obj.get()).get();
    if (entity) eraseSelectedEntity(selection, i, entity);
    obj->close();
    if (blockEditor == 0 && id.isErased()) erased.append(id);
  }
  hxedSSFree(selection);
  if (blockEditor == 0) lmdbSetCommandEraseEntity(erased);
  return RTNORM;
}

bool subentitySelectionHoldsFace(OdDbEntity* entity, const OdDbFullSubentPathArray& paths) {
  OdDb3dSolid* solid = OdDb3dSolid::cast(entity).get();
  if (solid && solid->isWriteEnabled()) solid->setRecordHistory(false);
  for (const OdDbFullSubentPath& path : paths) {
    // A temporary copy of the subentity, dropped at once.
    OdDbEntityPtr piece = entity->subentPtr(path);
    if (!piece.isNull() && piece->isKindOf(OdDbRegion::desc())) return true;
  }
  return false;
}

bool eraseSelectedEntity(const ads_name selection, OdInt32 index, OdDbEntity* entity) {
  resbuf* record = nullptr;
  if (hxedSSNameX(&record, selection, index) != RTNORM || !record) return false;
  const bool bySubentities = record->restype == RTSHORT && record->resval.rint == kHxSubentSelectionMethod;
  ads_name name = {0, 0};
  if (record->rbnext && record->rbnext->restype == RTENAME) {
    name[0] = record->rbnext->resval.rlname[0];
    name[1] = record->rbnext->resval.rlname[1];
  }
  odutRelRb(record);
  if (bySubentities) {
    OdDbFullSubentPathArray paths;
    if (hxedGetFullSubentPathsForCurrentSelection(name, paths) != RTNORM || paths.isEmpty()) return false;
    if (subentitySelectionHoldsFace(entity, paths))
      hxutPrintf(L"%s", ResText(20787, L"\n建模操作错误:\n     不可填充的间距。").load());
    return false;
  }
  return entity->erase(true) == eOk;
}

bool detachDimensionsFromStyles(OdDbDatabase* db, const ads_name selection) {
  OdInt32 length = 0;
  if (!db || hxedSSLength(selection, &length) != RTNORM || length < kDetachMinSelection) return false;

  long reactors = 0;
  {
    OdDbObjectPtr tableObj;
    if (db->getDimStyleTableId().openObject(tableObj, OdDb::kForRead) != eOk) return false;
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(tableObj.get());
    if (table.isNull()) return false;
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
      OdDbObjectPtr rec;
      if (it->getRecordId().openObject(rec, OdDb::kForRead) != eOk) continue;
      reactors += long(rec->getPersistentReactors().size());
    }
  }
  if (reactors < kDetachMinReactors) return false;

  std::vector<StyleGroup> groups;
  for (OdInt32 i = 0; i < length; ++i) {
    ads_name name = {0, 0};
    OdDbObjectId id;
    if (hxedSSName(selection, i, name) != RTNORM || oddbGetObjectId(id, name) != eOk) continue;
    // The common kinds are no dimensions: skipped without opening them.
    OdRxClass* cls = id.objectClass();
    if (cls == OdDbLine::desc() || cls == OdDbPolyline::desc() || cls == OdDbCircle::desc()) continue;
    OdDbObjectPtr obj;
    if (id.openObject(obj, OdDb::kForRead) != eOk) continue;
    OdDbDimension* dim = OdDbDimension::cast(obj.get()).get();
    if (!dim) continue;
    const OdDbObjectId style = dim->dimensionStyle();
    StyleGroup* group = nullptr;
    for (StyleGroup& g : groups)
      if (g.style == style) group = &g;
    if (!group) {
      groups.push_back(StyleGroup{style, OdDbObjectIdArray()});
      group = &groups.back();
    }
    group->dimensions.append(id);
  }
  for (const StyleGroup& g : groups) {
    if (g.dimensions.size() < 2) continue;
    OdDbObjectPtr style;
    if (g.style.openObject(style, OdDb::kForWrite) != eOk) continue;
    for (const OdDbObjectId& d : g.dimensions) style->removePersistentReactor(d);
    style->close();
  }
  return true;
}
