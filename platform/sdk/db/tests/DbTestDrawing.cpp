#include "DbTestDrawing.h"

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbAnnotationScale.h"
#include "DbArc.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDictionary.h"
#include "DbEllipse.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbHatch.h"
#include "DbLeader.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbRasterImage.h"
#include "DbViewport.h"
#include "DbVisualStyle.h"
#include "DbGroup.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbLinetypeTable.h"
#include "DbPoint.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbText.h"
#include "DbTextStyleTable.h"
#include "DbXline.h"
#include "DbXrecord.h"
#include "GeCircArc2d.h"
#include "GeLineSeg2d.h"
#include "GeMatrix3d.h"
#include "resbuf.h"

namespace oddbtest {

OdDbDatabasePtr makeSampleDrawing() {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  {
    OdDbLayerTablePtr layers = db->getLayerTable(OdDb::kForWrite);
    OdDbLayerTableRecordPtr walls = OdDbLayerTableRecord::createObject();
    walls->setName(L"WALLS");
    OdCmColor red;
    red.setColorIndex(1);
    walls->setColor(red);
    walls->setLinetypeObjectId(db->getLinetypeContinuousId());
    layers->add(walls);
    OdDbLinetypeTablePtr lts = db->getLinetypeTable(OdDb::kForWrite);
    OdDbLinetypeTableRecordPtr dashed = OdDbLinetypeTableRecord::createObject();
    dashed->setName(L"DASHED");
    dashed->setComments(L"Dashed __ __ __");
    dashed->setNumDashes(2);
    dashed->setDashLengthAt(0, 0.5);
    dashed->setDashLengthAt(1, -0.25);
    dashed->setPatternLength(0.75);
    lts->add(dashed);
    OdDbTextStyleTablePtr styles = db->getTextStyleTable(OdDb::kForWrite);
    OdDbTextStyleTableRecordPtr romans = OdDbTextStyleTableRecord::createObject();
    romans->setName(L"ROMANS");
    romans->setFileName(L"romans.shx");
    styles->add(romans);
  }
  OdDbObjectId blockId;
  {
    OdDbBlockTablePtr blocks = db->getBlockTable(OdDb::kForWrite);
    OdDbBlockTableRecordPtr door = OdDbBlockTableRecord::createObject();
    door->setName(L"DOOR");
    blockId = blocks->add(door);
    OdDbLinePtr l = OdDbLine::createObject();
    l->setEndPoint(OdGePoint3d(1, 0, 0));
    door->appendOdDbEntity(l);
    OdDbAttributeDefinitionPtr ad = OdDbAttributeDefinition::createObject();
    ad->setTag(L"NUMBER");
    ad->setPrompt(L"Door number");
    ad->setHeight(0.5);
    ad->setPosition(OdGePoint3d(0, 1, 0));
    door->appendOdDbEntity(ad);
  }
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbLinePtr line = OdDbLine::createObject();
  line->setStartPoint(OdGePoint3d(0, 0, 0));
  line->setEndPoint(OdGePoint3d(10, 5, 1));
  OdDbObjectId lineId = ms->appendOdDbEntity(line);
  line->setLayer(L"WALLS");
  resbuf* xd = odutBuildList(1001, L"HXTEST", 1000, L"line data", 1040, 2.5, 1070, 7, 0);
  line->setXData(xd);
  odutRelRb(xd);
  OdDbCirclePtr circle = OdDbCircle::createObject();
  circle->setCenter(OdGePoint3d(5, 5, 0));
  circle->setRadius(2.5);
  circle->setLinetype(L"DASHED");
  ms->appendOdDbEntity(circle);
  OdDbArcPtr arc = OdDbArc::createObject();
  arc->setCenter(OdGePoint3d(3, 4, 0));
  arc->setRadius(2);
  arc->setStartAngle(0.5);
  arc->setEndAngle(2.5);
  ms->appendOdDbEntity(arc);
  OdDbPointPtr point = OdDbPoint::createObject();
  point->setPosition(OdGePoint3d(1, 2, 3));
  ms->appendOdDbEntity(point);
  OdDbTextPtr text = OdDbText::createObject();
  text->setTextString(L"Hello \x00B0 \x4E2D");
  text->setPosition(OdGePoint3d(1, 2, 0));
  text->setHeight(2.0);
  text->setRotation(0.5);
  ms->appendOdDbEntity(text);
  // The standard visual styles, a scale list, and an annotative text that
  // carries two of its scales.
  oddbConfigureVisualStyles(db.get());
  {
    OdDbObjectContextCollectionPtr scales =
        db->objectContextManager()->contextCollection(OdString(ODDB_ANNOTATIONSCALES_COLLECTION));
    for (double drawing : {1.0, 50.0}) {
      OdDbAnnotationScalePtr s = OdDbAnnotationScale::createObject();
      s->setName(OdString().format(L"1:%g", drawing));
      s->setDrawingUnits(drawing);
      scales->addContext(s.get());
    }
    db->setCANNOSCALE(L"1:1");
    OdDbTextPtr note = OdDbText::createObject();
    note->setTextString(L"Note");
    ms->appendOdDbEntity(note);
    OdDbAnnotativeObjectPE::cast(note->queryX(OdDbAnnotativeObjectPE::desc()))->setAnnotative(note.get(), true);
    OdDbObjectContextPtr fifty = scales->getContext(L"1:50");
    OdDbObjectContextInterface::cast(note->queryX(OdDbObjectContextInterface::desc()))->addContext(note.get(), *fifty);
  }
  OdDbSolidPtr solid = OdDbSolid::createObject();
  solid->setPointAt(1, OdGePoint3d(1, 0, 0));
  solid->setPointAt(2, OdGePoint3d(0, 1, 0));
  solid->setPointAt(3, OdGePoint3d(1, 1, 0));
  ms->appendOdDbEntity(solid);
  OdDbFacePtr face = OdDbFace::createObject();
  face->setVertexAt(1, OdGePoint3d(1, 0, 0));
  face->setVertexAt(2, OdGePoint3d(1, 1, 1));
  face->setVertexAt(3, OdGePoint3d(0, 1, 1));
  face->makeEdgeInvisibleAt(1);
  ms->appendOdDbEntity(face);
  OdDb2dPolylinePtr p2 = OdDb2dPolyline::createObject();
  for (int i = 0; i < 3; ++i) {
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPosition(OdGePoint3d(i * 2.0, i % 2, 0));
    v->setBulge(i == 0 ? 0.5 : 0.0);
    p2->appendVertex(v);
  }
  ms->appendOdDbEntity(p2);
  OdGePoint3dArray pts3;
  pts3.append(OdGePoint3d(0, 0, 0));
  pts3.append(OdGePoint3d(1, 2, 3));
  pts3.append(OdGePoint3d(4, 5, 6));
  OdDb3dPolylinePtr p3(new OdDb3dPolyline(OdDb::k3dSimplePoly, pts3));
  ms->appendOdDbEntity(p3);
  OdDbPolyFaceMeshPtr pf = OdDbPolyFaceMesh::createObject();
  ms->appendOdDbEntity(pf);
  for (int i = 0; i < 4; ++i) {
    OdDbPolyFaceMeshVertexPtr v = OdDbPolyFaceMeshVertex::createObject();
    v->setPosition(OdGePoint3d(i % 2, i / 2, 0));
    pf->appendVertex(v);
  }
  OdDbFaceRecordPtr fr = OdDbFaceRecord::createObject();
  fr->setVertexAt(0, 1);
  fr->setVertexAt(1, 2);
  fr->setVertexAt(2, 4);
  fr->setVertexAt(3, 3);
  pf->appendFaceRecord(fr);
  OdDbPolygonMeshPtr pm = OdDbPolygonMesh::createObject();
  pm->setMSize(2);
  pm->setNSize(2);
  for (int i = 0; i < 4; ++i) {
    OdDbPolygonMeshVertexPtr v = OdDbPolygonMeshVertex::createObject();
    v->setPosition(OdGePoint3d(i / 2, i % 2, i));
    pm->appendVertex(v);
  }
  ms->appendOdDbEntity(pm);
  OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
  ref->setBlockTableRecord(blockId);
  ref->setPosition(OdGePoint3d(10, 10, 0));
  ref->setRotation(0.25);
  ms->appendOdDbEntity(ref);
  OdDbAttributePtr att = OdDbAttribute::createObject();
  att->setTag(L"NUMBER");
  att->setTextString(L"D-101");
  att->setHeight(0.5);
  att->setPosition(OdGePoint3d(10, 11, 0));
  ref->appendAttribute(att);
  // Entities a release-12 drawing cannot hold.
  OdDbPolylinePtr lw = OdDbPolyline::createObject();
  lw->addVertexAt(0, OdGePoint2d(0, 0), 0.5);
  lw->addVertexAt(1, OdGePoint2d(5, 0));
  lw->addVertexAt(2, OdGePoint2d(5, 5), -0.3);
  lw->setClosed(true);
  OdDbObjectId lwId = ms->appendOdDbEntity(lw);
  OdDbEllipsePtr el = OdDbEllipse::createObject();
  el->set(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(4, 1, 0), 0.5, 0.2, 5.0);
  ms->appendOdDbEntity(el);
  OdDbSplinePtr sp = OdDbSpline::createObject();
  OdGePoint3dArray fit;
  fit.append(OdGePoint3d(0, 0, 0));
  fit.append(OdGePoint3d(1, 2, 0));
  fit.append(OdGePoint3d(3, 3, 0));
  fit.append(OdGePoint3d(5, 1, 0));
  sp->setFitData(fit, 3, 0.0, OdGeVector3d(), OdGeVector3d());
  ms->appendOdDbEntity(sp);
  OdDbRayPtr ray = OdDbRay::createObject();
  ray->setUnitDir(OdGeVector3d(1, 1, 0));
  ms->appendOdDbEntity(ray);
  OdDbXlinePtr xl = OdDbXline::createObject();
  xl->setBasePoint(OdGePoint3d(1, 1, 0));
  xl->setUnitDir(OdGeVector3d(0, 1, 0));
  ms->appendOdDbEntity(xl);
  OdDbMTextPtr mt = OdDbMText::createObject();
  mt->setLocation(OdGePoint3d(2, 8, 0));
  mt->setTextHeight(1.2);
  mt->setWidth(20);
  mt->setAttachment(OdDbMText::kTopLeft);
  mt->setContents(L"Line one\\PLine two");
  ms->appendOdDbEntity(mt);
  // A hatch with a polyline loop and an island, and one with edges.
  OdDbHatchPtr hatch = OdDbHatch::createObject();
  ms->appendOdDbEntity(hatch);
  hatch->setPattern(OdDbHatch::kPreDefined, L"ANSI31");
  hatch->setPatternScale(2.0);
  hatch->setPatternAngle(0.5);
  {
    OdGePoint2dArray v;
    OdGeDoubleArray b;
    v.append(OdGePoint2d(0, 0));
    v.append(OdGePoint2d(10, 0));
    v.append(OdGePoint2d(10, 10));
    v.append(OdGePoint2d(0, 10));
    hatch->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, v, b);
    OdGePoint2dArray w;
    w.append(OdGePoint2d(2, 2));
    w.append(OdGePoint2d(4, 2));
    w.append(OdGePoint2d(4, 4));
    hatch->appendLoop(OdDbHatch::kPolyline, w, b);
  }
  OdDbHatchPtr solidHatch = OdDbHatch::createObject();
  ms->appendOdDbEntity(solidHatch);
  solidHatch->setPattern(OdDbHatch::kPreDefined, L"SOLID");
  {
    OdGeCurve2dPtrArray edges;
    edges.append(new OdGeLineSeg2d(OdGePoint2d(20, 0), OdGePoint2d(30, 0)));
    edges.append(new OdGeCircArc2d(OdGePoint2d(30, 5), 5, -OdaPI2, OdaPI2));
    edges.append(new OdGeLineSeg2d(OdGePoint2d(30, 10), OdGePoint2d(20, 0)));
    solidHatch->appendLoop(OdDbHatch::kExternal, edges);
    for (OdGeCurve2d* c : edges) delete c;  // the hatch keeps copies
  }
  OdDbRotatedDimensionPtr dim = OdDbRotatedDimension::createObject();
  dim->setXLine1Point(OdGePoint3d(0, 0, 0));
  dim->setXLine2Point(OdGePoint3d(5, 0, 0));
  dim->setDimLinePoint(OdGePoint3d(0, 3, 0));
  dim->setDimensionStyle(db->getDimStyleStandardId());
  ms->appendOdDbEntity(dim);
  OdDbLeaderPtr leader = OdDbLeader::createObject();
  leader->appendVertex(OdGePoint3d(0, 0, 0));
  leader->appendVertex(OdGePoint3d(2, 2, 0));
  leader->appendVertex(OdGePoint3d(4, 2, 0));
  leader->setDimensionStyle(db->getDimStyleStandardId());
  ms->appendOdDbEntity(leader);
  OdDbFcfPtr fcf = OdDbFcf::createObject();
  fcf->setText(L"{\\Fgdt;j}%%v0.5");
  fcf->setLocation(OdGePoint3d(5, 5, 0));
  fcf->setDimensionStyle(db->getDimStyleStandardId());
  ms->appendOdDbEntity(fcf);
  OdDbMlinePtr ml = OdDbMline::createObject();
  ml->setStyle(db->getCMLSTYLE());
  ml->appendSeg(OdGePoint3d(0, 0, 0));
  ml->appendSeg(OdGePoint3d(5, 0, 0));
  ml->appendSeg(OdGePoint3d(5, 5, 0));
  ms->appendOdDbEntity(ml);
  {
    OdDbObjectId dictId = OdDbRasterImageDef::createImageDictionary(db);
    OdDbDictionaryPtr dict = OdDbDictionary::cast(dictId.safeOpenObject(OdDb::kForWrite).get());
    OdDbRasterImageDefPtr def = OdDbRasterImageDef::createObject();
    def->setSourceFileName(L"image.png");
    def->setImageSize(OdGeVector2d(100, 50));
    OdDbObjectId defId = dict->setAt(L"IMAGE", def);
    OdDbRasterImagePtr image = OdDbRasterImage::createObject();
    image->setImageDefId(defId);
    image->setOrientation(OdGePoint3d(0, 0, 0), OdGeVector3d(10, 0, 0), OdGeVector3d(0, 5, 0));
    ms->appendOdDbEntity(image);
  }
  {
    OdDbBlockTableRecordPtr ps =
        OdDbBlockTableRecord::cast(db->getPaperSpaceId().safeOpenObject(OdDb::kForWrite).get());
    OdDbViewportPtr vp = OdDbViewport::createObject();
    vp->setCenterPoint(OdGePoint3d(100, 100, 0));
    vp->setWidth(100);
    vp->setHeight(80);
    vp->setViewCenter(OdGePoint2d(5, 5));
    vp->setViewHeight(20);
    ps->appendOdDbEntity(vp);
    OdDbLinePtr psLine = OdDbLine::createObject();
    psLine->setEndPoint(OdGePoint3d(50, 50, 0));
    ps->appendOdDbEntity(psLine);
  }
  {
    OdDbDictionaryPtr groups = OdDbDictionary::cast(db->getGroupDictionaryId().safeOpenObject(OdDb::kForWrite).get());
    OdDbGroupPtr g = OdDbGroup::createObject();
    groups->setAt(L"FURNITURE", g);
    g->append(lineId);
    g->append(lwId);
    OdDbDictionaryPtr nod = db->getNamedObjectsDictionary(OdDb::kForWrite);
    OdDbDictionaryPtr settings = OdDbDictionary::createObject();
    nod->setAt(L"HX_SETTINGS", settings);
    OdDbXrecordPtr xr = OdDbXrecord::createObject();
    resbuf* data = odutBuildList(1, L"text value", 40, 1.25, 70, 3, 0);
    xr->setFromRbChain(data);
    odutRelRb(data);
    settings->setAt(L"DATA", xr);
  }
  return db;
}

}  // namespace oddbtest
