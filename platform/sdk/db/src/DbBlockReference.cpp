#include "DbBlockReference.h"
#include "DbNonUniformCopy.h"

#include <cmath>

#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbAudit.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"
#include "DbSequenceEnd.h"
#include "Ge.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"

ODDB_CONS_DEFINE(OdDbBlockReference, OdDbEntity, L"INSERT")
ODDB_CONS_DEFINE(OdDbMInsertBlock, OdDbBlockReference, L"")


OdDbObjectId oddbBlockReferenceBlockId(const OdDbObject* pRef) {
  const OdDbBlockReference* r = OdDbBlockReference::cast(pRef).get();
  return r ? r->blockTableRecord() : OdDbObjectId();
}

OdDbBlockReference::OdDbBlockReference() = default;
OdDbBlockReference::OdDbBlockReference(const OdGePoint3d& p, const OdDbObjectId& blockId)
    : m_blockId(blockId), m_position(p) {}

OdDbObjectId OdDbBlockReference::blockTableRecord() const {
  if (!m_blockId.isNull() || m_blockName.isEmpty()) return m_blockId;
  OdDbDatabase* db = database();
  return db ? oddbRecordByName(db->getBlockTableId(), m_blockName) : OdDbObjectId();
}

OdResult OdDbBlockReference::setBlockTableRecord(const OdDbObjectId& id) {
  OdDbObject* o = oddbRawObject(id);
  if (!o || !o->isKindOf(OdDbBlockTableRecord::desc())) return eInvalidInput;
  assertWriteEnabled();
  m_blockId = id;
  m_blockName.empty();
  return eOk;
}

OdResult OdDbBlockReference::setPosition(const OdGePoint3d& p) { assertWriteEnabled(); m_position = p; return eOk; }

OdResult OdDbBlockReference::setScaleFactors(const OdGeScale3d& s) {
  if (s.sx == 0 || s.sy == 0 || s.sz == 0) return eInvalidInput;
  assertWriteEnabled();
  m_scale = s;
  return eOk;
}

OdResult OdDbBlockReference::setRotation(double a) { assertWriteEnabled(); m_rotation = a; return eOk; }

OdResult OdDbBlockReference::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) return eInvalidInput;
  assertWriteEnabled();
  m_normal = n.normal();
  return eOk;
}

OdGeMatrix3d OdDbBlockReference::blockTransform() const {
  OdGePoint3d origin;
  OdDbObject* btr = oddbRawObject(blockTableRecord());
  if (btr) origin = static_cast<OdDbBlockTableRecord*>(btr)->origin();
  OdGeMatrix3d m = OdGeMatrix3d::translation(m_position.asVector());
  m *= OdGeMatrix3d::planeToWorld(m_normal);
  m *= OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis);
  m *= OdGeMatrix3d::scaling(m_scale);
  m *= OdGeMatrix3d::translation(-origin.asVector());
  return m;
}

OdResult OdDbBlockReference::setBlockTransform(const OdGeMatrix3d& x) {
  OdGePoint3d origin;
  OdDbObject* btr = oddbRawObject(blockTableRecord());
  if (btr) origin = static_cast<OdDbBlockTableRecord*>(btr)->origin();
  OdGeVector3d xa = x.getCsXAxis(), ya = x.getCsYAxis(), za = x.getCsZAxis();
  double sx = xa.length(), sy = ya.length(), sz = za.length();
  if (sx == 0 || sy == 0 || sz == 0) return eInvalidInput;
  if (!xa.isPerpendicularTo(ya, OdGeTol(1e-9, 1e-9))) return eCannotScaleNonUniformly;
  OdGeVector3d n = xa.crossProduct(ya);
  if (n.dotProduct(za) < 0) sz = -sz;
  assertWriteEnabled();
  m_normal = n.normal();
  OdGeVector3d dir = OdGeMatrix3d::worldToPlane(m_normal) * xa;
  m_rotation = std::atan2(dir.y, dir.x);
  if (m_rotation < 0) m_rotation += Oda2PI;
  m_scale = OdGeScale3d(sx, sy, sz);
  m_position = x * origin;
  return eOk;
}

OdDbObjectId OdDbBlockReference::appendAttribute(OdDbAttribute* pAttr) { return appendSub(this, pAttr); }

void OdDbBlockReference::copyFrom(const OdRxObject* pSource) {
  OdDbEntity::copyFrom(pSource);
  const OdDbBlockReference* src = OdDbBlockReference::cast(pSource).get();
  if (src) copySubsFrom(*src);
}

OdDbObjectIteratorPtr OdDbBlockReference::attributeIterator() const {
  return OdDbObjectIteratorPtr(new OdDbObjectIterator(m_subIds));
}

OdDbSequenceEndPtr OdDbBlockReference::openSequenceEnd(OdDb::OpenMode mode) {
  return OdDbSequenceEnd::cast(m_seqEnd.openObject(mode).get());
}

OdResult OdDbBlockReference::transformBy(const OdGeMatrix3d& x) {
  OdGeMatrix3d m = x * blockTransform();
  OdResult r = setBlockTransform(m);
  if (r != eOk) return r;
  for (const auto& id : m_subIds) {
    OdDbEntityPtr a = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
    if (!a.isNull()) a->transformBy(x);
  }
  for (auto& p : m_pending) static_cast<OdDbEntity*>(p.get())->transformBy(x);
  return eOk;
}

namespace {
// Depth of nested block references being measured: a block that (through
// others) holds a reference to itself must not recurse without end.
thread_local int g_extentsDepth = 0;
struct DepthGuard {
  DepthGuard() { ++g_extentsDepth; }
  ~DepthGuard() { --g_extentsDepth; }
};
}  // namespace

// The extents of a block's entities, each in the block's coordinates, are
// measured once per generation of the drawing's geometry: nested blocks
// referred to many times (and through many paths) are measured once.
struct OdDbBlockExtentsCache {
  static const std::vector<double>& boxes(const OdDbBlockTableRecord* btr) {
    const OdUInt64 generation = oddbGeometryGeneration(btr);
    if (generation != 0 && btr->m_boxesGeneration == generation) return btr->m_entityBoxes;
    std::vector<double> boxes;
    for (const auto& id : btr->m_entities) {
      OdDbObject* o = oddbRawObject(id);
      if (!o || id.isErased() || !o->isKindOf(OdDbEntity::desc()) || o->dxfClassName() == L"ATTDEF") continue;
      OdGeExtents3d e;
      if (static_cast<OdDbEntity*>(o)->getGeomExtents(e) != eOk || !e.isValidExtents()) continue;
      const OdGePoint3d& lo = e.minPoint();
      const OdGePoint3d& hi = e.maxPoint();
      boxes.insert(boxes.end(), {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z});
    }
    // Measuring may have changed nothing: the generation is the one read.
    if (generation != 0 && oddbGeometryGeneration(btr) == generation) {
      btr->m_entityBoxes.swap(boxes);
      btr->m_boxesGeneration = generation;
      return btr->m_entityBoxes;
    }
    thread_local std::vector<double> uncached;
    uncached.swap(boxes);
    return uncached;
  }
};

OdResult OdDbBlockReference::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d();
  DepthGuard guard;
  if (g_extentsDepth > 64) return eInvalidExtents;
  OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(blockTableRecord());
  OdGeMatrix3d x = blockTransform();
  if (btr) {
    const std::vector<double> boxes = OdDbBlockExtentsCache::boxes(btr);
    for (size_t i = 0; i + 6 <= boxes.size(); i += 6) {
      OdGeExtents3d e(OdGePoint3d(boxes[i], boxes[i + 1], boxes[i + 2]),
                      OdGePoint3d(boxes[i + 3], boxes[i + 4], boxes[i + 5]));
      e.transformBy(x);
      ext.addExt(e);
    }
  }
  for (OdDbEntity* a : subEntities()) {
    OdGeExtents3d e;
    if (a->getGeomExtents(e) == eOk) ext.addExt(e);
  }
  if (!ext.isValidExtents()) ext.set(m_position, m_position);
  return eOk;
}

OdResult OdDbBlockReference::explode(OdRxObjectPtrArray& set) const {
  OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(blockTableRecord());
  if (!btr) return eInvalidInput;
  OdGeMatrix3d x = blockTransform();
  OdDbObjectIdArray ids;
  btr->getEntityIds(ids);
  for (const auto& id : ids) {
    OdDbObject* o = oddbRawObject(id);
    if (!o || !o->isKindOf(OdDbEntity::desc())) continue;
    OdDbEntity* e = static_cast<OdDbEntity*>(o);
    if (e->dxfClassName() == L"ATTDEF") continue;
    OdRxObjectPtrArray pieces;
    OdDbEntityPtr copy;
    if (e->getTransformedCopy(x, copy) == eOk && !copy.isNull()) {
      pieces.append(OdRxObjectPtr(copy.get()));
    } else {
      // An entity that cannot take the transformation as it is: the
      // non-uniform copy protocol, while an application has it registered.
      OdRxObjectPtr holder;
      OdDbNonUniformCopyProtocol* protocol = oddbNonUniformCopyProtocolOf(e, holder);
      OdDbObjectIdArray failed;
      if (!protocol || protocol->nonUniformCopy(e, x, pieces, failed) != eOk || !failed.isEmpty() ||
          pieces.isEmpty())
        return eCannotScaleNonUniformly;
    }
    for (OdRxObjectPtr& piece : pieces) {
      OdDbEntity* p = OdDbEntity::cast(piece.get()).get();
      if (!p) continue;
      // Properties "by block" take the reference's.
      if (p->color().isByBlock()) p->setColor(color());
      if (oddbRecordName(p->layerId()) == L"0") p->setLayer(layerId());
      set.append(piece);
    }
  }
  for (OdDbEntity* sub : subEntities()) {
    OdDbAttribute* a = OdDbAttribute::cast(sub).get();
    if (!a) continue;
    if (a->isInvisible()) continue;
    // Attributes become plain text.
    OdDbTextPtr t = OdDbText::createObject();
    t->setPropertiesFrom(a);
    t->setPosition(a->position());
    t->setAlignmentPoint(a->alignmentPoint());
    t->setNormal(a->normal());
    t->setHeight(a->height());
    t->setRotation(a->rotation());
    t->setWidthFactor(a->widthFactor());
    t->setOblique(a->oblique());
    t->setTextStyle(a->textStyle());
    t->setHorizontalMode(a->horizontalMode());
    t->setVerticalMode(a->verticalMode());
    t->setTextString(a->textString());
    set.append(OdRxObjectPtr(t.get()));
  }
  return eOk;
}

OdResult OdDbBlockReference::explodeToOwnerSpace() const {
  OdDbBlockTableRecordPtr owner = OdDbBlockTableRecord::cast(ownerId().openObject(OdDb::kForWrite).get());
  if (owner.isNull()) return eNotInDatabase;
  OdRxObjectPtrArray set;
  OdResult r = explode(set);
  if (r != eOk) return r;
  for (auto& p : set) owner->appendOdDbEntity(OdDbEntity::cast(p.get()));
  return eOk;
}

OdResult OdDbBlockReference::getGripPoints(OdGePoint3dArray& pts) const {
  pts.append(m_position);
  return eOk;
}

OdResult OdDbBlockReference::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  if (idx.isEmpty()) return eOk;
  return transformBy(OdGeMatrix3d::translation(off));
}

OdResult OdDbBlockReference::subErase(bool erasing) {
  eraseSubs(erasing);
  return eOk;
}

void OdDbBlockReference::getOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbEntity::getOwnedIds(ids);
  appendSequenceIds(ids);
}

OdResult OdDbBlockReference::audit(OdDbAuditInfo* pAuditInfo) {
  OdDbEntity::audit(pAuditInfo);
  if (!pAuditInfo) return eOk;
  if (m_blockId.isNull() && !m_blockName.isEmpty()) {
    OdDbObjectId id = blockTableRecord();
    if (!id.isNull()) {
      m_blockId = id;
      m_blockName.empty();
    }
  }
  OdDbObject* btr = oddbRawObject(m_blockId);
  if (!btr || !btr->isKindOf(OdDbBlockTableRecord::desc())) {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(this, m_blockName, L"Block reference without its block", pAuditInfo->fixErrors() ? L"Erased" : L"");
    if (pAuditInfo->fixErrors()) {
      OdDbStub* s = oddb::stubOf(objectId());
      if (s) s->erased = true;
      pAuditInfo->errorsFixed(1);
    }
  }
  return eOk;
}

void OdDbBlockReference::writeInsertFields(OdDbDxfFiler* f, int cols, int rows, double cs, double rs, bool r12) const {
  bool file = oddbIsFileFiler(f);
  if (hasSequence() && file) f->wrInt16(66, 1);
  if (file) f->wrString(2, oddbRecordName(blockTableRecord()).isEmpty() ? m_blockName : oddbRecordName(blockTableRecord()));
  else f->wrObjectId(2, m_blockId);
  OdGePoint3d p = file ? OdGeMatrix3d::worldToPlane(m_normal) * m_position : m_position;
  f->wrPoint3d(10, p);
  f->wrDoubleOpt(41, m_scale.sx, 1.0);
  f->wrDoubleOpt(42, m_scale.sy, 1.0);
  f->wrDoubleOpt(43, m_scale.sz, 1.0);
  f->wrAngleOpt(50, m_rotation);
  if (cols > 1 || rows > 1 || !file) {
    f->wrInt16(70, OdInt16(cols));
    f->wrInt16(71, OdInt16(rows));
    f->wrDouble(44, cs);
    f->wrDouble(45, rs);
  }
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
  if (f->filerType() == OdDb::kUndoFiler) writeSubIds(f);
  (void)r12;
}

OdResult OdDbBlockReference::readInsertFields(OdDbDxfFiler* f, int* cols, int* rows, double* cs, double* rs) {
  bool file = oddbIsFileFiler(f);
  OdGePoint3d p = m_position;
  bool undo = f->filerType() == OdDb::kUndoFiler;
  if (undo) {
    m_subIds.clear();
    m_seqEnd = OdDbObjectId();
  }
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 2:
        if (file) {
          OdString name;
          f->rdString(name);
          OdDbDatabase* db = f->database();
          OdDbObjectId id = db ? oddbRecordByName(db->getBlockTableId(), name) : OdDbObjectId();
          m_blockId = id;
          m_blockName = id.isNull() ? name : OdString();
        } else {
          m_blockId = f->rdObjectId();
          m_blockName.empty();
        }
        break;
      case 10: f->rdPoint3d(p); break;
      case 41: m_scale.sx = f->rdDouble(); break;
      case 42: m_scale.sy = f->rdDouble(); break;
      case 43: m_scale.sz = f->rdDouble(); break;
      case 50: m_rotation = f->rdAngle(); break;
      case 70: if (cols) *cols = f->rdInt16(); break;
      case 71: if (rows) *rows = f->rdInt16(); break;
      case 44: if (cs) *cs = f->rdDouble(); break;
      case 45: if (rs) *rs = f->rdDouble(); break;
      case 210: { OdGeVector3d n; f->rdVector3d(n); if (!n.isZeroLength()) m_normal = n.normal(); break; }
      default:
        if (undo) readSubId(f, code);
        break;
    }
  }
  m_position = file ? OdGeMatrix3d::planeToWorld(m_normal) * p : p;
  if (m_scale.sx == 0) m_scale.sx = 1;
  if (m_scale.sy == 0) m_scale.sy = 1;
  if (m_scale.sz == 0) m_scale.sz = 1;
  return eOk;
}

void OdDbBlockReference::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbBlockReference"));
  writeInsertFields(f, 1, 1, 0, 0, false);
}

OdResult OdDbBlockReference::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  if (!f->atSubclassData(OdString(L"AcDbBlockReference"))) f->atSubclassData(OdString(L"AcDbMInsertBlock"));
  return readInsertFields(f, nullptr, nullptr, nullptr, nullptr);
}

void OdDbBlockReference::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  writeInsertFields(f, 1, 1, 0, 0, true);
}

OdResult OdDbBlockReference::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbBlockReference"));
  return readInsertFields(f, nullptr, nullptr, nullptr, nullptr);
}

// ---- multiple inserts -------------------------------------------------------

OdDbMInsertBlock::OdDbMInsertBlock() = default;
OdResult OdDbMInsertBlock::setColumns(OdUInt16 n) { if (!n) return eInvalidInput; assertWriteEnabled(); m_cols = n; return eOk; }
OdResult OdDbMInsertBlock::setRows(OdUInt16 n) { if (!n) return eInvalidInput; assertWriteEnabled(); m_rows = n; return eOk; }
OdResult OdDbMInsertBlock::setColumnSpacing(double d) { assertWriteEnabled(); m_colSpacing = d; return eOk; }
OdResult OdDbMInsertBlock::setRowSpacing(double d) { assertWriteEnabled(); m_rowSpacing = d; return eOk; }

OdResult OdDbMInsertBlock::explode(OdRxObjectPtrArray& set) const {
  OdGeMatrix3d ecs = OdGeMatrix3d::planeToWorld(m_normal) * OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis);
  for (int r = 0; r < m_rows; ++r)
    for (int c = 0; c < m_cols; ++c) {
      OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
      ref->setPropertiesFrom(this);
      ref->setBlockTableRecord(blockTableRecord());
      ref->setPosition(m_position + ecs * OdGeVector3d(c * m_colSpacing, r * m_rowSpacing, 0));
      ref->setScaleFactors(m_scale);
      ref->setRotation(m_rotation);
      ref->setNormal(m_normal);
      set.append(OdRxObjectPtr(ref.get()));
    }
  return eOk;
}

OdResult OdDbMInsertBlock::getGeomExtents(OdGeExtents3d& ext) const {
  OdGeExtents3d one;
  OdDbBlockReference::getGeomExtents(one);
  ext = OdGeExtents3d();
  OdGeMatrix3d ecs = OdGeMatrix3d::planeToWorld(m_normal) * OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis);
  for (int r : {0, m_rows - 1})
    for (int c : {0, m_cols - 1}) {
      OdGeExtents3d e = one;
      e.translate(ecs * OdGeVector3d(c * m_colSpacing, r * m_rowSpacing, 0));
      ext.addExt(e);
    }
  return eOk;
}

void OdDbMInsertBlock::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbMInsertBlock"));
  writeInsertFields(f, m_cols, m_rows, m_colSpacing, m_rowSpacing, false);
}

OdResult OdDbMInsertBlock::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  if (!f->atSubclassData(OdString(L"AcDbMInsertBlock"))) f->atSubclassData(OdString(L"AcDbBlockReference"));
  int cols = 1, rows = 1;
  OdResult r = readInsertFields(f, &cols, &rows, &m_colSpacing, &m_rowSpacing);
  m_cols = OdUInt16(cols > 0 ? cols : 1);
  m_rows = OdUInt16(rows > 0 ? rows : 1);
  return r;
}

void OdDbMInsertBlock::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  writeInsertFields(f, m_cols, m_rows, m_colSpacing, m_rowSpacing, true);
}

OdResult OdDbMInsertBlock::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbMInsertBlock"));
  int cols = 1, rows = 1;
  OdResult r = readInsertFields(f, &cols, &rows, &m_colSpacing, &m_rowSpacing);
  m_cols = OdUInt16(cols > 0 ? cols : 1);
  m_rows = OdUInt16(rows > 0 ? rows : 1);
  return r;
}

OdRxClass* OdDbBlockReference::subEntityClass() const { return OdDbAttribute::desc(); }
