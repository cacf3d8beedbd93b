#include "DimStyleApply.h"

#include "DbDatabase.h"
#include "DbDimStyleTable.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "DbSymbolTable.h"
#include "HxApDocManager.h"
#include "OdError.h"
#include "RxClass.h"
#include "resbuf.h"

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// The suffix of a class's child style: the style a style keeps for the
// dimensions of one kind.
const wchar_t* childSuffix(const OdRxClass* objectClass) {
  if (!objectClass) return nullptr;
  if (objectClass->isDerivedFrom(OdDbLeader::desc())) return L"$7";
  return nullptr;
}

// Gives the object the current style (or its child) and that style's
// values; Object has setDimensionStyle and setDimstyleData.
template <class Object>
int applyCurrentStyle(Object* object) {
  if (!object) return RTERROR;
  OdDbDatabase* db = currentDatabase();
  if (!db) return RTERROR;
  try {
    OdDbObjectId styleId = dimStyleChildId(db, object->isA(), db->dimstyle());
    OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(styleId.openObject(OdDb::kForRead).get());
    if (style.isNull()) return RTERROR;
    object->setDimensionStyle(styleId);
    object->setDimstyleData(style.get());
    return RTNORM;
  } catch (const OdError&) {
    return RTERROR;
  }
}

}  // namespace

OdDbObjectId dimStyleChildId(OdDbDatabase* database, const OdRxClass* objectClass, const OdDbObjectId& styleId) {
  const wchar_t* suffix = childSuffix(objectClass);
  if (!database || !suffix || styleId.isNull()) return styleId;
  OdDbSymbolTableRecordPtr style = OdDbSymbolTableRecord::cast(styleId.openObject(OdDb::kForRead).get());
  if (style.isNull()) return styleId;
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(database->getDimStyleTableId().openObject(OdDb::kForRead).get());
  if (table.isNull()) return styleId;
  OdDbObjectId child = table->getAt(style->getName() + suffix, false);
  return child.isNull() ? styleId : child;
}

int applyDimStyleToLeader(OdDbLeader* leader) { return applyCurrentStyle(leader); }

int applyDimStyleToFcf(OdDbFcf* frame) { return applyCurrentStyle(frame); }
