// The annotation services of the leader command object: the frame the
// annotation is placed in, the annotation kinds, the format options, the
// dimension text of the legacy dimensioning mode, its explode, and the
// annotation-scale adjustment.
#include "leadercmd.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "AnnoScaleComn.h"
#include "DbAnnotationScale.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimStyleTable.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbIdMapping.h"
#include "DbLeader.h"
#include "DbMText.h"
#include "DbPolyline.h"
#include "DbText.h"
#include "DbTextStyleTable.h"
#include "DimFormat.h"
#include "DimStyleApply.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "HxApDocManager.h"
#include "HxGlobalVarManager.h"
#include "ObjectScaleList.h"
#include "OdError.h"
#include "ResText.h"
#include "SubInsertCmd.h"
#include "hxdbEntity.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxedEdit.h"
#include "hxut.h"
#include "lmutadsSysVar.h"

namespace {

const double kPi = 3.141592653589793;

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

OdGePoint3d wcsToUcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d wcsToEcs(const OdGePoint3d& p, const OdGeVector3d& n) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z}, nn[3] = {n.x, n.y, n.z};
  hxdbWcs2Ecs(in, out, nn, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d ecsToWcs(const OdGePoint3d& p, const OdGeVector3d& n) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z}, nn[3] = {n.x, n.y, n.z};
  hxdbEcs2Wcs(in, out, nn, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d polar(const OdGePoint3d& p, double angle, double distance) {
  ads_point from = {p.x, p.y, p.z}, to = {0, 0, 0};
  hxutPolar(from, angle, distance, to);
  return OdGePoint3d(to[0], to[1], p.z);
}

// The values of the current dimension style's child for objects of a class.
bool currentStyleData(OdDbDatabase* db, const OdRxClass* objectClass, OdDbDimStyleTableRecordPtr& data) {
  if (!db) return false;
  OdDbObjectId styleId = dimStyleChildId(db, objectClass, db->dimstyle());
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(styleId.openObject(OdDb::kForRead).get());
  if (style.isNull()) return false;
  data = style;
  return true;
}

// The factor of the current annotation scale (CANNOSCALE); 1 when the
// drawing has none or its factor is zero, so that nothing is divided by 0.
double currentAnnotationScale(OdDbDatabase* db) {
  if (!db) return 1.0;
  OdDbAnnotationScale* s = getAnnotataiveScale(db, db->getCANNOSCALEName().c_str());
  if (!s) return 1.0;
  double factor = 1.0;
  if (s->getScale(factor) != eOk || !(std::fabs(factor) > 1e-12)) factor = 1.0;
  s->release();
  return factor;
}

OdDbAnnotativeObjectPEPtr annotativePE(const OdDbObject* object) {
  return object ? OdDbAnnotativeObjectPE::cast(object->queryX(OdDbAnnotativeObjectPE::desc()))
                : OdDbAnnotativeObjectPEPtr();
}

// An object whose dimension style is annotative becomes annotative with the
// dimension scale 1 / (current annotation scale).
void makeAnnotativeByStyle(OdDbLeader* leader) {
  OdDbAnnotativeObjectPEPtr pe = annotativePE(leader);
  if (pe.isNull()) return;
  OdDbObjectPtr style = leader->dimensionStyle().openObject(OdDb::kForRead);
  OdDbAnnotativeObjectPEPtr stylePe = annotativePE(style.get());
  if (style.isNull() || stylePe.isNull() || !stylePe->annotative(style.get())) return;
  OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
  leader->getDimstyleData(values.get());
  values->setDimscale(1.0 / currentAnnotationScale(currentDatabase()));
  leader->setDimstyleData(values.get());
  pe->setAnnotative(leader, true);
}

// Appends an entity to the current space: its new id, or null (the entity
// is then left as it is).
OdDbObjectId appendEntity(OdDbEntity* entity) {
  OdDbDatabase* db = currentDatabase();
  if (!db || !entity) return OdDbObjectId();
  OdDbBlockTableRecordPtr space =
      OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForWrite).get());
  if (space.isNull()) return OdDbObjectId();
  try {
    return space->appendOdDbEntity(entity);
  } catch (const OdError&) {
    return OdDbObjectId();
  }
}

bool sameWord(const wchar_t* a, const wchar_t* b) { return OdString(a).iCompare(b) == 0; }

}  // namespace

bool leaderTextOnRight(double backAngle) { return backAngle >= kPi / 2 && backAngle <= 3 * kPi / 2; }

// ---------------------------------------------------------------------------
// The leader and its frame.

OdSmartPtr<OdDbLeader> CHxLeaderCmd::createLeader() {
  OdDbDatabase* db = currentDatabase();
  if (!db) return OdSmartPtr<OdDbLeader>();
  OdDbLeaderPtr created = OdDbLeader::createObject();
  created->setDatabaseDefaults(db);
  OdDbDimStyleTableRecordPtr data;
  if (currentStyleData(db, OdDbLeader::desc(), data)) {
    textColor = data->dimclrt();
    fillMode = data->dimtfill();
    fillColor = data->dimtfillclr();
  }
  created->enableArrowHead();
  applyDimStyleToLeader(created.get());
  makeAnnotativeByStyle(created.get());
  OdDbAnnotativeObjectPEPtr pe = annotativePE(created.get());
  annotative = !pe.isNull() && pe->annotative(created.get());
  return created;
}

int CHxLeaderCmd::computeAnnotationFrame() {
  OdDbDatabase* db = currentDatabase();
  if (leader.isNull() || leader->numVertices() < 2 || !db) return RTERROR;
  OdDbDimStyleTableRecordPtr data;
  if (!currentStyleData(db, leader->isA(), data)) return RTERROR;
  dimTad = data->dimtad();
  scale = data->dimscale();
  if (std::fabs(scale) < 1e-5) scale = 1.0;
  gap = std::fabs(data->dimgap()) * scale;
  textHeight = std::fabs(data->dimtxt()) * scale;
  newTextColor = data->dimclrt();
  if (newTextColor.colorIndex() == 0) newTextColor = db->cecolor();
  textStyleId = data->dimtxsty();
  if (textStyleId.isNull() || textStyleId.isErased()) {
    OdDbSymbolTablePtr styles = OdDbSymbolTable::cast(db->getTextStyleTableId().openObject(OdDb::kForRead).get());
    if (!styles.isNull()) textStyleId = styles->getAt(L"Standard", false);
  }
  normal = leader->normal();
  const int n = leader->numVertices();
  annotationPoint = leader->vertexAt(n - 1);
  textDirection = ucsXDir();
  OdGeVector3d x = textDirection;
  double in[3] = {x.x, x.y, x.z}, out[3] = {x.x, x.y, x.z}, nn[3] = {normal.x, normal.y, normal.z};
  hxdbWcs2Ecs(in, out, nn, true);
  textAngle = std::atan2(out[1], out[0]);
  OdGePoint3d last = wcsToUcs(leader->vertexAt(n - 1));
  OdGePoint3d before = wcsToUcs(leader->vertexAt(n - 2));
  ads_point a = {last.x, last.y, last.z}, b = {before.x, before.y, before.z};
  textOnRight = leaderTextOnRight(hxutAngle(a, b));
  annotationOffset = OdGeVector3d();
  return RTNORM;
}

void CHxLeaderCmd::computeTextPlacement(int leftMode, int rightMode, OdGePoint3d& location, int& attachment,
                                        OdGeVector3d& offset) const {
  const int mode = textOnRight ? rightMode : leftMode;
  const double s = textOnRight ? 1.0 : -1.0;
  const double g = gap, t = textHeight;
  double x = 0.0, y = 0.0;
  offset = OdGeVector3d();
  switch (mode) {
    case 0:
      x = s * g;
      attachment = textOnRight ? 1 : 3;
      break;
    case 1:
      x = s * g;
      y = t / 2;
      offset = OdGeVector3d(0, -t / 2, 0);
      attachment = textOnRight ? 1 : 3;
      break;
    case 2:
      x = s * g;
      y = (!isQuickLeader && dimTad != 0) ? g : 0.0;
      attachment = textOnRight ? 4 : 6;
      break;
    case 3:
      x = s * g;
      y = -t / 2;
      offset = OdGeVector3d(0, t / 2, 0);
      attachment = textOnRight ? 7 : 9;
      break;
    case 4:
      x = s * g;
      y = (isQuickLeader && !underlineLastLine) ? 0.0 : g;
      attachment = textOnRight ? 7 : 9;
      break;
    default:
      attachment = textOnRight ? 1 : 3;
      break;
  }
  OdGePoint3d p = wcsToEcs(annotationPoint, normal);
  p = polar(p, textAngle, x);
  p = polar(p, textAngle + kPi / 2, y);
  location = ecsToWcs(p, normal);
}

int CHxLeaderCmd::setupAnnotationMText(OdDbMText* text, int attachment, const OdString& contents,
                                       const OdGePoint3d& location) const {
  if (!text) return RTERROR;
  text->setContents(contents.isEmpty() ? OdString() : contents);
  text->setTextHeight(textHeight);
  text->setWidth(0.0);
  text->setNormal(normal);
  text->setDirection(textDirection);
  text->setTextStyle(textStyleId);
  OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(textStyleId.openObject(OdDb::kForRead).get());
  if (!style.isNull()) {
    text->setFlowDirection(style->isVertical() ? OdDbMText::kTtoB : OdDbMText::kLtoR);
    if (style->textSize() > 1e-50) text->setTextHeight(style->textSize());
  }
  text->setLocation(location);
  text->setAttachment(OdDbMText::AttachmentPoint(attachment));
  if (textColor.colorIndex() != 0) text->setColor(textColor, true);
  if (fillMode == 2) text->setBackgroundFillColor(fillColor);
  return RTNORM;
}

OdSmartPtr<OdDbMText> CHxLeaderCmd::createAnnotationMText() {
  OdDbMTextPtr text = OdDbMText::createObject();
  OdDbDatabase* db = currentDatabase();
  if (db) text->setDatabaseDefaults(db);
  text->setColor(newTextColor);
  annotationId = appendEntity(text.get());
  return text;
}

void CHxLeaderCmd::shiftAnnotationLeft(OdDbEntity* entity) const {
  if (!entity) return;
  OdGeExtents3d extents;
  if (entity->getGeomExtents(extents) != eOk) return;
  double width = extents.maxPoint().x - extents.minPoint().x;
  if (OdDbFcf* frame = OdDbFcf::cast(entity).get()) {
    OdGePoint3d p = polar(wcsToEcs(frame->location(), normal), textAngle + kPi, width);
    frame->setLocation(ecsToWcs(p, normal));
  } else if (OdDbBlockReference* ref = OdDbBlockReference::cast(entity).get()) {
    OdGePoint3d p = polar(wcsToEcs(ref->position(), normal), textAngle + kPi, width);
    ref->setPosition(ecsToWcs(p, normal));
  }
}

// ---------------------------------------------------------------------------
// Text entry.

int promptNextTextLines(OdString& text) {
  for (;;) {
    wchar_t line[257] = {0};
    int r = hxedGetString(1, ResText(21456, L"Enter next line of annotation text: ").load(), line, 256);
    if (r != RTNORM) return r;
    if (!line[0]) return RTNORM;
    text += L"\\P";
    text += line;
  }
}

int CHxLeaderCmd::promptAnnotationText() {
  computeAnnotationFrame();
  wchar_t first[257] = {0};
  int r = hxedGetString(1, ResText(21455, L"\nEnter first line of annotation text or <options>: ").load(), first, 256);
  if (r != RTNORM) return r;
  if (!first[0]) return promptAnnotationOption();
  OdDbMTextPtr text = createAnnotationMText();
  OdString contents = first;
  r = promptNextTextLines(contents);
  if (r == RTNORM) {
    int attachment = 1;
    computeTextPlacement(dimTad ? 4 : 2, dimTad ? 4 : 2, annotationPoint, attachment, annotationOffset);
    setupAnnotationMText(text.get(), attachment, contents, annotationPoint);
  } else {
    text->erase();
    annotationId = OdDbObjectId();
  }
  return r;
}

int CHxLeaderCmd::promptAnnotationOption() {
  for (;;) {
    hxedInitGet(128, ResKeyword(25083, L"Tolerance Copy Block None Mtext _Tolerance Copy Block None Mtext ").load());
    wchar_t word[257] = {0};
    int r = hxedGetKword(ResText(21449, L"\nEnter an annotation option [Tolerance/Copy/Block/None/Mtext] <Mtext>: ").load(),
                         word, 256);
    if (r == RTCAN) return RTCAN;
    if (r == RTNONE) return annotateMText();
    if (r != RTNORM) continue;
    if (sameWord(word, L"Tolerance") || sameWord(word, L"_Tolerance")) {
      if (annotateTolerance() == RTNORM) return RTNORM;
      continue;
    }
    if (sameWord(word, L"Copy")) {
      for (;;) {
        ads_name picked = {0, 0};
        ads_point at = {0, 0, 0};
        int p = hxedEntSel(ResText(21450, L"\nSelect an object to copy: ").load(), picked, at);
        if (p != RTNORM) break;
        if (isCopyableAnnotation(picked)) {
          if (copyAnnotation(picked) == RTNORM) return RTNORM;
          break;
        }
        hxutPrintf(L"%s", ResText(21451, L"\nPlease select an mtext, text, block reference, or tolerance object.").load());
      }
      continue;
    }
    if (sameWord(word, L"Block")) return annotateBlock();
    if (sameWord(word, L"None")) return RTNORM;
    if (sameWord(word, L"Mtext")) return annotateMText();
    hxutPrintf(L"%s", ResText(21461, L"\nInvalid input.").load());
  }
}

int CHxLeaderCmd::annotateTolerance() {
  OdDbFcfPtr frame = OdDbFcf::createObject();
  OdDbDatabase* db = currentDatabase();
  if (db) frame->setDatabaseDefaults(db);
  frame->setText(OdString());
  frame->setLocation(annotationPoint);
  frame->setOrientation(normal.isZeroLength() ? OdGeVector3d::kZAxis : normal,
                        textDirection.isZeroLength() ? OdGeVector3d::kXAxis : textDirection);
  applyDimStyleToFcf(frame.get());
  hxedEditToleranceInteractive(frame.get());
  if (frame->text().isEmpty()) return RTNONE;
  if (!textOnRight) {
    shiftAnnotationLeft(frame.get());
    annotationShifted = true;
  }
  OdDbEntityPtr entity = frame;
  frame.release();
  annotationId = appendToCurrentSpace(entity, db, true);
  return RTNORM;
}

int CHxLeaderCmd::annotateBlock() {
  // One more asking after a failed insertion: an insertion that keeps
  // failing (not a cancel) ends the annotation instead of asking forever.
  int r = RTERROR;
  for (int attempt = 0; attempt < 2; ++attempt) {
    CHxSubInsertCmd insert;
    insert.embedded = true;
    insert.annotativeRequired = annotative;
    r = insert.CHxInsertCmd::execute();
    if (r == RTNORM || r == RTCAN) break;
  }
  if (r == RTNORM) {
    ads_name last = {0, 0};
    OdDbObjectId id;
    if (hxdbEntLast(last) == RTNORM && oddbGetObjectId(id, last) == eOk)
      annotationId = id;
    else
      annotationId = OdDbObjectId();
  }
  return RTNORM;
}

int CHxLeaderCmd::annotateMText() {
  OdDbMTextPtr text = createAnnotationMText();
  int attachment = 1;
  computeTextPlacement(dimTad ? 4 : 2, dimTad ? 4 : 2, annotationPoint, attachment, annotationOffset);
  setupAnnotationMText(text.get(), attachment, OdString(), annotationPoint);
  const OdGePoint3d location = text->location();
  for (;;) {
    short cmddia = 1;
    getSysVarShort(L"CMDDIA", cmddia);
    CString names;
    getSysVarCString(L"CMDNAMES", names);
    names.MakeUpper();
    if (cmddia != 0 && (!lmutads::isCalledLispOrArx() || names.Find(L"ADDSELECTED") == 0)) {
      OdDbMText::AttachmentPoint remembered = text->attachment();
      int accepted = hxedEditMTextInteractive(text.get(), true, true);
      OdString contents = text->contents();
      contents.trimRight(L' ');
      if (accepted && !contents.isEmpty()) {
        text->setAttachment(remembered);
        text->setLocation(location);
      } else {
        text->setBackgroundFill(false);
      }
      text->setContents(contents);
      return RTNORM;
    }
    short active = 0;
    getSysVarShort(L"CMDACTIVE", active);
    const bool fromProgram = (active & 0x60) != 0;
    wchar_t first[257] = {0};
    int r = fromProgram
                ? hxedGetString(1, ResText(21455, L"\nEnter first line of annotation text or <options>: ").load(), first, 256)
                : hxedGetString(1, ResText(21458, L"\nEnter first line of annotation text <Mtext>: ").load(), first, 256);
    if (r != RTNORM) {
      text->erase();
      annotationId = OdDbObjectId();
      return r;
    }
    if (!first[0]) {
      if (fromProgram) continue;
      text->erase();
      annotationId = OdDbObjectId();
      return RTCAN;
    }
    OdString contents = first;
    r = promptNextTextLines(contents);
    text->setContents(contents);
    if (r == RTNORM) return RTNORM;
    text->erase();
    annotationId = OdDbObjectId();
    return r;
  }
}

// ---------------------------------------------------------------------------
// Copies of existing objects.

bool isCopyableAnnotation(const ads_name picked) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, picked) != eOk) return false;
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  if (o.isNull()) return false;
  return o->isKindOf(OdDbFcf::desc()) || o->isKindOf(OdDbBlockReference::desc()) ||
         o->isKindOf(OdDbMText::desc()) || o->isKindOf(OdDbText::desc());
}

int CHxLeaderCmd::copyAnnotation(const ads_name picked) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, picked) != eOk) return RTERROR;
  OdDbObjectPtr source = id.openObject(OdDb::kForRead);
  if (source.isNull()) return RTERROR;
  OdDbDatabase* db = currentDatabase();
  if (OdDbFcf* frame = OdDbFcf::cast(source).get()) {
    OdDbFcfPtr copy = OdDbFcf::cast(frame->clone());
    if (copy.isNull()) return RTERROR;
    copy->setOrientation(normal, textDirection);
    copy->setLocation(annotationPoint);
    if (!textOnRight) {
      shiftAnnotationLeft(copy.get());
      annotationShifted = true;
    }
    OdDbEntityPtr entity = copy;
    copy.release();
    annotationId = appendToCurrentSpace(entity, db, true);
  } else if (OdDbBlockReference* ref = OdDbBlockReference::cast(source).get()) {
    OdDbObjectIdArray ids;
    ids.append(id);
    OdDbIdMapping mapping;
    OdDbObjectId owner = ref->ownerId();
    source.release();
    if (!db || db->deepCloneObjects(ids, owner, mapping) != eOk) return RTERROR;
    OdDbObjectId cloned;
    for (const OdDbIdPair& pair : mapping.pairs()) {
      if (!pair.isCloned() || !pair.isPrimary()) continue;
      OdDbObjectPtr o = pair.value().openObject(OdDb::kForRead);
      if (!o.isNull() && o->isKindOf(OdDbBlockReference::desc())) {
        cloned = pair.value();
        break;
      }
    }
    if (cloned.isNull()) return RTNONE;
    annotationId = cloned;
    OdDbBlockReferencePtr copy = OdDbBlockReference::cast(cloned.openObject(OdDb::kForWrite).get());
    if (copy.isNull()) return RTERROR;
    for (OdDbObjectIteratorPtr it = copy->attributeIterator(); !it.isNull() && !it->done(); it->step()) {
      OdDbAttributePtr attribute = OdDbAttribute::cast(it->objectId().openObject(OdDb::kForWrite).get());
      if (attribute.isNull()) continue;
      attribute->setNormal(normal);
      attribute->setRotation(copy->rotation());
    }
    copy->setNormal(normal);
    copy->transformBy(OdGeMatrix3d::rotation(textAngle - copy->rotation(), normal, OdGePoint3d::kOrigin));
    copy->transformBy(OdGeMatrix3d::translation(annotationPoint - copy->position()));
    OdString scaleName = db->getCANNOSCALEName();
    if (!scaleName.isEmpty()) setObjectScaleList(copy.get(), scaleName);
  } else if (OdDbMText* mtext = OdDbMText::cast(source).get()) {
    OdDbMTextPtr copy = OdDbMText::cast(mtext->clone());
    if (copy.isNull()) return RTERROR;
    int attachment = 4;
    if (useQuickAttachment)
      computeTextPlacement(leftAttachMode, rightAttachMode, annotationPoint, attachment, annotationOffset);
    else
      computeTextPlacement(2, 2, annotationPoint, attachment, annotationOffset);
    OdDbAnnotativeObjectPEPtr pe = annotativePE(copy.get());
    if (!pe.isNull() && pe->annotative(copy.get())) {
      OdString scaleName = db ? db->getCANNOSCALEName() : OdString();
      if (!scaleName.isEmpty()) setObjectScaleList(copy.get(), scaleName);
      pe->setAnnotative(copy.get(), false);
    }
    copy->setNormal(normal);
    copy->setDirection(textDirection);
    copy->setLocation(annotationPoint);
    copy->setAttachment(OdDbMText::AttachmentPoint(attachment));
    OdDbEntityPtr entity = copy;
    copy.release();
    annotationId = appendToCurrentSpace(entity, db, true);
  } else if (OdDbText* text = OdDbText::cast(source).get()) {
    OdString contents = text->textString();
    double height = text->height();
    OdDbObjectId style = text->textStyle();
    source.release();
    OdDbMTextPtr copy = createAnnotationMText();
    int attachment = 4;
    computeTextPlacement(2, 2, annotationPoint, attachment, annotationOffset);
    setupAnnotationMText(copy.get(), attachment, contents, annotationPoint);
    if (db) copy->setColor(db->cecolor());
    copy->setFlowDirection(OdDbMText::kByStyle);
    copy->setNormal(normal);
    copy->setTextHeight(height);
    copy->setTextStyle(style);
    copy->setDirection(textDirection);
    copy->setBackgroundFill(false);
  } else {
    return RTERROR;
  }
  return annotationId.isNull() ? RTERROR : RTNORM;
}

void CHxLeaderCmd::setObjectScaleList(OdDbObject* object, const OdString& scaleName) {
  CHxObjectScaleDlg scales;
  scales.collectScales(object);
  scales.replaceScales(scaleName);
  scales.applyScales(object);
}

// ---------------------------------------------------------------------------
// Format, dimension text, scale, explode.

int CHxLeaderCmd::promptFormat() {
  for (;;) {
    hxedInitGet(128, ResKeyword(25082, L"Spline STraight Arrow None Exit _Spline STraight Arrow None Exit").load());
    wchar_t word[257] = {0};
    int r = hxedGetKword(ResText(21457, L"\nEnter leader format [Spline/Straight/Arrow/None] <eXit>:").load(), word, 256);
    if (r == RTCAN) return RTCAN;
    if (r == RTNONE) return RTNONE;
    if (r != RTNORM) continue;
    if (sameWord(word, L"Spline")) {
      leader->setToSplineLeader();
    } else if (sameWord(word, L"STraight")) {
      leader->setToStraightLeader();
    } else if (sameWord(word, L"Arrow")) {
      leader->enableArrowHead();
    } else if (sameWord(word, L"None")) {
      leader->disableArrowHead();
    } else if (!sameWord(word, L"Exit")) {
      hxutPrintf(L"%s", ResText(21461, L"\nInvalid input.").load());
      continue;
    }
    return RTNORM;
  }
}

int CHxLeaderCmd::promptDimensionText() {
  computeAnnotationFrame();
  OdDbMTextPtr text = createAnnotationMText();
  wchar_t fallback[260] = {0};
  bool formatted = false;
  CString lastName;
  HxGlobalVarManager* globals = HxGlobalVarManager::instance();
  ads_name name = {0, 0};
  OdDbObjectId dimId;
  OdDbDatabase* db = currentDatabase();
  if (globals && globals->get(L"KeyLastDimNameDoc", name) == RTNORM && oddbGetObjectId(dimId, name) == eOk) {
    OdDbDimensionPtr dim = OdDbDimension::cast(dimId.openObject(OdDb::kForRead).get());
    if (!dim.isNull() && db && dim->ownerId() == db->currentSpaceId()) {
      double value = dim->measurement();
      if (dim->isKindOf(OdDb3PointAngularDimension::desc()) || dim->isKindOf(OdDb2LineAngularDimension::desc()))
        formatDimAngle(fallback, 260, 0, value);
      else
        formatDimDistance(fallback, 260, value);
      formatted = true;
    }
  }
  if (!formatted) formatDimDistance(fallback, 260, 0.0);
  wchar_t prompt[ResText::kCapacity + 260] = {0};
  std::swprintf(prompt, sizeof(prompt) / sizeof(prompt[0]), ResText(21454, L"\nDimension text <%s>: ").load(), fallback);
  wchar_t answer[261] = {0};
  int r = hxedGetString(1, prompt, answer, 260);
  if (r == RTERROR) return r;
  OdString contents;
  if (r == RTNORM) contents = answer[0] ? OdString(answer) : OdString(fallback);
  int attachment = 1;
  computeTextPlacement(dimTad ? 4 : 2, dimTad ? 4 : 2, annotationPoint, attachment, annotationOffset);
  setupAnnotationMText(text.get(), attachment, contents, annotationPoint);
  return r;
}

void CHxLeaderCmd::applyAnnotationScale() {
  OdDbObjectPtr annotation = annotationId.openObject(OdDb::kForWrite);
  if (annotation.isNull() || leader.isNull() || leader->objectId().isNull()) return;
  OdDbAnnotativeObjectPEPtr leaderPe = annotativePE(leader.get());
  OdDbAnnotativeObjectPEPtr pe = annotativePE(annotation.get());
  if (leaderPe.isNull() || !leaderPe->annotative(leader.get()) || pe.isNull()) return;
  const double s = currentAnnotationScale(currentDatabase());
  if (OdDbMText* mtext = OdDbMText::cast(annotation).get()) {
    mtext->setTextHeight(mtext->textHeight() / s);
  } else if (OdDbText* text = OdDbText::cast(annotation).get()) {
    text->setHeight(text->height() / s);
  } else if (OdDbFcf* frame = OdDbFcf::cast(annotation).get()) {
    frame->setDimscale(1.0 / s);
  } else if (OdDbBlockReference* ref = OdDbBlockReference::cast(annotation).get()) {
    OdGeScale3d f = ref->scaleFactors();
    ref->setScaleFactors(OdGeScale3d(f.sx / s, f.sy / s, f.sz / s));
  }
  pe->setAnnotative(annotation.get(), true);
}

void CHxLeaderCmd::explodeLeader() {
  if (leader.isNull()) return;
  const OdDbObjectId owner = leader->ownerId();
  const OdDbObjectId leaderId = leader->objectId();
  OdRxObjectPtrArray pieces;
  OdArray<OdDbEntityPtr> entities;
  if (leader->explode(pieces) == eOk) {
    for (const OdRxObjectPtr& piece : pieces) {
      OdDbEntityPtr entity = OdDbEntity::cast(piece.get());
      if (entity.isNull()) continue;
      if (OdDbPolyline* polyline = OdDbPolyline::cast(entity).get()) {
        OdRxObjectPtrArray parts;
        if (polyline->explode(parts) == eOk && !parts.isEmpty()) {
          for (const OdRxObjectPtr& part : parts) {
            OdDbEntityPtr e = OdDbEntity::cast(part.get());
            if (!e.isNull()) entities.append(e);
          }
          continue;
        }
      }
      entities.append(entity);
    }
    OdDbMTextPtr text = OdDbMText::cast(annotationId.openObject(OdDb::kForWrite).get());
    if (!text.isNull()) {
      OdDbMTextPtr copy = OdDbMText::cast(text->clone());
      text->erase();
      annotationId = OdDbObjectId();
      if (!copy.isNull()) entities.append(copy);
    }
    leader->erase();
  }
  if (owner.isNull()) return;
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(owner.openObject(OdDb::kForWrite).get());
  if (block.isNull()) return;
  OdDbObjectIdArray added;
  for (OdDbEntityPtr& entity : entities) {
    try {
      OdDbObjectId id = block->appendOdDbEntity(entity.get());
      if (!id.isNull()) added.append(id);
    } catch (const OdError&) {
    }
  }
  block.release();
  if (!added.isEmpty()) hxedDrawOrderInherit(leaderId, added, 4);
}
