// Database functions of the published interface that this system does not
// implement: solid-modeller bulletins, OLE frame text settings, field codes,
// consistency checks and others. They exist so that programs linked to them
// load; each answers a fixed result and touches none of its arguments.
#pragma once

#include "DbObjectId.h"
#include "OdResult.h"
#include "OdString.h"
#include "hxdbExport.h"

class OdDbDatabase;
class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbEntity;
class OdDbObject;
class OdGeMatrix3d;

// Answer 0.
HXDB_API int hxdbHostAppMinorVersion();
HXDB_API bool hxdbIsModelerStarted();
HXDB_API bool hxdbAcisGetDeleteBulletins();
HXDB_API int hxdbSetAcisDwgVer(int version);
// Do nothing.
HXDB_API void hxdbModelerStart();
HXDB_API void hxdbModelerEnd();
HXDB_API void hxdbAcisDeleteModelerBulletins();
HXDB_API void hxdbAcisSetDeleteBulletins(bool on);
HXDB_API void hxdbReleaseHostDwg(OdDbDatabase* db);
// Answer eNotImplementedYet (1).
HXDB_API OdResult hxdbAcisSaveEntityToDwgFiler(OdDbDwgFiler* filer, void* entity);
HXDB_API OdResult hxdbAcisSaveEntityToDwgFiler2(OdDbDwgFiler* filer, void* entity, int version);
HXDB_API OdResult hxdbAcisSaveEntityToDxfFiler(OdDbDxfFiler* filer, void* entity);
HXDB_API OdResult hxdbAcisSaveEntityToDxfFiler2(OdDbDxfFiler* filer, void* entity, int version);
HXDB_API OdResult hxdbAcisRestoreEntityFromDwgFiler(OdDbDwgFiler* filer, void*& entity);
HXDB_API OdResult hxdbAcisRestoreEntityFromDxfFiler(OdDbDxfFiler* filer, void*& entity);
HXDB_API OdResult hxdbAddConstrainedGeometryDraggingInfo(OdDbEntity* entity, void* info);
HXDB_API OdResult hxdbConvertFieldsToText(OdDbDatabase* db, const OdDbObjectIdArray& ids);
HXDB_API OdResult hxdbConvertFieldsToText(OdDbObject* object);
HXDB_API OdResult hxdbCreateViewByViewport(OdDbDatabase* db, const OdDbObjectId& viewport, const OdString& name,
                                          OdDbObjectId& view);
HXDB_API OdResult hxdbGetCurUserViewportId(OdDbDatabase* db, OdDbObjectId& viewport);
HXDB_API OdResult hxdbGetDgnFileReferences(const OdString& fileName, OdStringArray& references);
HXDB_API OdResult hxdbMakeFieldCode(const OdDbObjectId& id, const OdString& property, OdString& code);
HXDB_API OdResult hxdbMakeFieldCode(const OdDbObjectId& id, const OdString& property, const OdString& format,
                                    OdString& code);
HXDB_API OdResult hxdbOleGetOriginalSelectedFontName(const OdDbObject* ole, OdString& name);
HXDB_API OdResult hxdbOleGetOriginalSelectedFontPointSize(const OdDbObject* ole, int& size);
HXDB_API OdResult hxdbOleGetOriginalSelectedTextSizeInHxadUnits(const OdDbObject* ole, double& size);
HXDB_API OdResult hxdbOleGetOriginalWidthHeight(const OdDbObject* ole, double& width, double& height);
HXDB_API OdResult hxdbOleGetRotationMatrix(const OdDbObject* ole, OdGeMatrix3d& matrix);
HXDB_API OdResult hxdbOleGetSelectedFontName(const OdDbObject* ole, OdString& name);
HXDB_API OdResult hxdbOleGetSelectedFontPointSize(const OdDbObject* ole, int& size);
HXDB_API OdResult hxdbOleGetSelectedTextSizeInHxadUnits(const OdDbObject* ole, double& size);
HXDB_API OdResult hxdbOleHitTest(const OdDbObject* ole, const double* point, int& hit);
HXDB_API OdResult hxdbOleSetOriginalSelectedFontName(OdDbObject* ole, const OdString& name);
HXDB_API OdResult hxdbOleSetOriginalSelectedFontPointSize(OdDbObject* ole, int size);
HXDB_API OdResult hxdbOleSetOriginalSelectedTextSizeInHxadUnits(OdDbObject* ole, double size);
HXDB_API OdResult hxdbOleSetOriginalWidthHeight(OdDbObject* ole, double width, double height);
HXDB_API OdResult hxdbOleSetSelectedFontName(OdDbObject* ole, const OdString& name);
HXDB_API OdResult hxdbOleSetSelectedFontPointSize(OdDbObject* ole, int size);
HXDB_API OdResult hxdbOleSetSelectedTextSizeInHxadUnits(OdDbObject* ole, double size);
HXDB_API OdResult hxdbQueueAnnotationEntitiesForRegen(OdDbDatabase* db);
HXDB_API OdResult hxdbSetManagedHost(void* host);
HXDB_API OdResult hxdbUpdateAllDimensions(OdDbDatabase* db);
HXDB_API OdResult hxdbValidateDbConsistency(OdDbDatabase* db);
HXDB_API OdResult hxdbValidateDbConsistency(OdDbDatabase* db, OdDbObjectIdArray& problems);
