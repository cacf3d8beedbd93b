// Registration of the classes of the database library.
#include <mutex>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbRasterImage.h"
#include "DbOle2Frame.h"
#include "DbRegion.h"
#include "DbViewport.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "DbMline.h"
#include "DbDimension.h"
#include "DbHatch.h"
#include "DbHelix.h"
#include "DbAssocArrayActionBody.h"
#include "DbMText.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSolid.h"
#include "DbXline.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbText.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimStyleTable.h"
#include "DbEllipse.h"
#include "DbGroup.h"
#include "DbLSComponents.h"
#include "DbHostAppServices.h"
#include "DbIdMapping.h"
#include "DbLayerTable.h"
#include "DbLayout.h"
#include "DbLine.h"
#include "DbLinetypeTable.h"
#include "DbMlineStyle.h"
#include "DbPoint.h"
#include "DbProxy.h"
#include "DbRegAppTable.h"
#include "DbSequenceEnd.h"
#include "DbSortentsTable.h"
#include "DbSpline.h"
#include "DbTextStyleTable.h"
#include "DbTransactionManager.h"
#include "DbUndoController.h"
#include "DbUCSTable.h"
#include "DbViewTable.h"
#include "DbXrecord.h"
#include "RxDictionary.h"

void oddbInitEntityClasses();

void oddbInitClasses() {
  if (OdDbObject::g_pDesc && OdDbLine::g_pDesc && odrxClassDictionary()->has(OdString(L"OdDbObject"))) return;
  odrxInitialize();
  OdDbFiler::rxInit();
  OdDbDxfFiler::rxInit();
  OdDbObjectReactor::rxInit();
  OdGiDrawable::rxInit();
  OdDbObject::rxInit();
  OdDbEntity::rxInit();
  OdDbCurve::rxInit();
  OdDbLine::rxInit();
  OdDbCircle::rxInit();
  OdDbArc::rxInit();
  OdDbEllipse::rxInit();
  OdDbSpline::rxInit();
  OdDbHelix::rxInit();
  OdDbCompoundObjectId::rxInit();
  OdDbGeomRef::rxInit();
  OdDbVertexRef::rxInit();
  OdDbEdgeRef::rxInit();
  OdDbAssocAction::rxInit();
  OdDbAssocNetwork::rxInit();
  OdDbAssocActionBody::rxInit();
  OdDbAssocArrayActionBody::rxInit();
  OdDbAssocArrayParameters::rxInit();
  OdDbAssocArrayCommonParameters::rxInit();
  OdDbAssocArrayRectangularParameters::rxInit();
  OdDbPoint::rxInit();
  OdDbRay::rxInit();
  OdDbXline::rxInit();
  OdDbSolid::rxInit();
  OdDbTrace::rxInit();
  OdDbFace::rxInit();
  OdDbPolyline::rxInit();
  OdDbVertex::rxInit();
  OdDb2dVertex::rxInit();
  OdDb3dPolylineVertex::rxInit();
  OdDbPolygonMeshVertex::rxInit();
  OdDbPolyFaceMeshVertex::rxInit();
  OdDbFaceRecord::rxInit();
  OdDb2dPolyline::rxInit();
  OdDb3dPolyline::rxInit();
  OdDbPolyFaceMesh::rxInit();
  OdDbPolygonMesh::rxInit();
  OdDbSequenceEnd::rxInit();
  OdDbText::rxInit();
  OdDbMText::rxInit();
  OdDbHatch::rxInit();
  OdDbViewport::rxInit();
  OdDbRasterImageDef::rxInit();
  OdDbRasterImage::rxInit();
  OdDbRasterImageDefReactor::rxInit();
  OdDbOle2Frame::rxInit();
  OdDbModelerGeometryEntity::rxInit();
  OdDbRegion::rxInit();
  OdDb3dSolid::rxInit();
  OdDbBody::rxInit();
  OdDbLeader::rxInit();
  OdDbFcf::rxInit();
  OdDbMline::rxInit();
  OdDbDimension::rxInit();
  OdDbRotatedDimension::rxInit();
  OdDbAlignedDimension::rxInit();
  OdDbRadialDimension::rxInit();
  OdDbDiametricDimension::rxInit();
  OdDb2LineAngularDimension::rxInit();
  OdDb3PointAngularDimension::rxInit();
  OdDbOrdinateDimension::rxInit();
  OdDbAttributeDefinition::rxInit();
  OdDbAttribute::rxInit();
  OdDbBlockReference::rxInit();
  OdDbMInsertBlock::rxInit();
  OdDbSymbolTableRecord::rxInit();
  OdDbSymbolTable::rxInit();
  OdDbSymbolTableIterator::rxInit();
  OdDbObjectIterator::rxInit();
  OdDbBlockTableRecord::rxInit();
  OdDbBlockTable::rxInit();
  OdDbBlockBegin::rxInit();
  OdDbBlockEnd::rxInit();
  OdDbLayerTableRecord::rxInit();
  OdDbLayerTable::rxInit();
  OdDbLinetypeTableRecord::rxInit();
  OdDbLinetypeTable::rxInit();
  OdDbTextStyleTableRecord::rxInit();
  OdDbTextStyleTable::rxInit();
  OdDbRegAppTableRecord::rxInit();
  OdDbRegAppTable::rxInit();
  OdDbUCSTableRecord::rxInit();
  OdDbUCSTable::rxInit();
  OdDbAbstractViewTableRecord::rxInit();
  OdDbViewTableRecord::rxInit();
  OdDbViewTable::rxInit();
  OdDbViewportTableRecord::rxInit();
  OdDbViewportTable::rxInit();
  OdDbDimStyleTableRecord::rxInit();
  OdDbDimStyleTable::rxInit();
  OdDbDictionaryIterator::rxInit();
  OdDbDictionary::rxInit();
  OdDbDictionaryWithDefault::rxInit();
  OdDbPlaceHolder::rxInit();
  OdDbXrecord::rxInit();
  OdDbGroupIterator::rxInit();
  OdDbGroup::rxInit();
  OdDbLSComponent::rxInit();
  OdDbLSSymbolComponent::rxInit();
  OdDbMlineStyle::rxInit();
  OdDbPlotSettings::rxInit();
  OdDbLayout::rxInit();
  OdDbSortentsTable::rxInit();
  OdDbProxyObject::rxInit();
  OdDbProxyEntity::rxInit();
  OdDbDatabaseReactor::rxInit();
  OdDbDatabase::rxInit();
  OdDbHostAppServices::rxInit();
  OdDbIdMapping::rxInit();
  OdDbTransactionManager::rxInit();
  OdDbUndoController::rxInit();
  oddbInitEntityClasses();
}

namespace {
struct Registrar {
  Registrar() { oddbInitClasses(); }
} s_registrar;
}  // namespace
