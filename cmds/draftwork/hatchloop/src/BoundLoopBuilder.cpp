#include "BoundLoopBuilder.h"

#include <cmath>
#include <cstdint>

#include "BoundLoop.h"
#include "DbBlockReference.h"
#include "DbDimension.h"
#include "DbEntity.h"
#include "DbFcf.h"
#include "DbHatch.h"
#include "DbLeader.h"
#include "DbMText.h"
#include "DbPoint.h"
#include "DbRegion.h"
#include "DbSolid.h"
#include "DbText.h"
#include "GeHatchBuilder.h"
#include "GeLineSeg2d.h"
#include "GsView.h"
#include "HatchLoopGeometry.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "SubstituteTextStyles.h"
#include "hxed.h"
#include "hxgs.h"

void* boundTagOf(const OdDbObjectId& id) { return reinterpret_cast<void*>(std::uintptr_t(id.rawValue())); }

OdDbObjectId boundIdOfTag(const void* tag) {
  return OdDbObjectId::fromRaw(OdUInt32(reinterpret_cast<std::uintptr_t>(tag)));
}

bool BLBuilderListener::confirmCurveCount(int) { return true; }
bool BLBuilderListener::onNoBuilder() { return true; }

namespace {

// The host's break key, polled while feeding and evaluating.
class CHxDefaultInterrupt : public OdGeHatchInterrupt {
 public:
  bool isInterrupted() override { return hxedUsrBrk() != 0; }
};

// Classes that other parts of the system bring; looked up by name so that
// an entity of such a class is excluded as soon as the class exists.
const OdRxClass* classByName(const wchar_t* name) {
  OdRxDictionaryPtr dict = odrxClassDictionary();
  if (dict.isNull()) return nullptr;
  return OdRxClass::cast(dict->getAt(name)).get();
}

bool readShort(const wchar_t* name, short& value) {
  resbuf rb{};
  if (hxedGetVar(name, &rb) != RTNORM || rb.restype != RTSHORT) return false;
  value = rb.resval.rint;
  return true;
}

bool readReal(const wchar_t* name, double& value) {
  resbuf rb{};
  if (hxedGetVar(name, &rb) != RTNORM) return false;
  if (rb.restype != RTREAL && rb.restype != RTANG && rb.restype != RTORINT) return false;
  value = rb.resval.rreal;
  return true;
}

}  // namespace

OdGeHatchInterrupt* hxDefaultHatchInterrupt() {
  static CHxDefaultInterrupt s_interrupt;
  return &s_interrupt;
}

bool lmGetNumPixelsInUnitSquare(int viewport, OdGePoint2d& pixels) {
  OdGsView* view = hxgsGetGsView(viewport, false);
  if (!view) return false;
  OdGsDCRect rect;
  view->getViewport(rect);
  double w = view->fieldWidth();
  double h = view->fieldHeight();
  double px = double(rect.m_max.x - rect.m_min.x);
  double py = double(rect.m_max.y - rect.m_min.y);
  pixels.x = w > 0 ? px / w : 0.0;
  pixels.y = h > 0 ? py / h : 0.0;
  return true;
}

BLDeferredEntity::~BLDeferredEntity() {
  if (entity) entity->release();
}

CHxBoundLoopBuilder::CHxBoundLoopBuilder(bool textOutlineFlag, bool hatchMode)
    : m_hatchMode(hatchMode), m_textOutlineFlag(textOutlineFlag) {
  m_excludedClasses.push_back(OdDbHatch::desc());
  m_excludedClasses.push_back(OdDbPoint::desc());
  m_excludedClasses.push_back(classByName(L"OdDbShape"));
  m_excludedClasses.push_back(OdDbLeader::desc());
  m_excludedClasses.push_back(classByName(L"OdDbHelix"));
  if (hatchMode) {
    m_excludedClasses.push_back(OdDbSolid::desc());
    m_excludedClasses.push_back(OdDbTrace::desc());
  } else {
    m_excludedClasses.push_back(OdDbBody::desc());
    m_excludedClasses.push_back(OdDb3dSolid::desc());
  }
  m_excludedClasses.push_back(classByName(L"OdDbTable"));
  short att = 0;
  if (readShort(L"ATTMODE", att)) m_attMode = att;
  m_interrupt = hxDefaultHatchInterrupt();
}

CHxBoundLoopBuilder::~CHxBoundLoopBuilder() {
  eraseTemporaryEntities();
  delete m_geBuilder;
  m_geBuilder = nullptr;
  eraseFontStyles(m_textStyleCache);
}

void CHxBoundLoopBuilder::reset() {
  delete m_geBuilder;
  m_geBuilder = nullptr;
  m_curveCount = 0;
}

OdGeHatchBuilder* CHxBoundLoopBuilder::createHatchBuilder(bool) {
  m_gapTolerance = 0.0;
  m_pointTolerance = 1e-6;
  short cvport = 0;
  readShort(L"CVPORT", cvport);
  if (hxgsGetGsView(cvport, false)) {
    double gap = 0.0;
    if (readReal(L"HPGAPTOL", gap)) m_gapTolerance = gap;
    OdGePoint2d pixels;
    if (lmGetNumPixelsInUnitSquare(cvport, pixels)) {
      double count = std::fabs(pixels.x);
      if (count == 0.0) count = 1.0;
      m_pointTolerance = 1.0 / count;
    }
  }
  delete m_geBuilder;
  m_geBuilder = new OdGeHatchBuilder(m_hatchMode, m_gapTolerance, m_pointTolerance);
  return m_geBuilder;
}

void CHxBoundLoopBuilder::setPlaneNormal(const OdGeVector3d& normal) {
  m_planeNormal = normal;
  m_worldToPlane = OdGeMatrix3d::worldToPlane(normal);
  m_needsTransform = !normal.isEqualTo(OdGeVector3d::kZAxis);
}

void CHxBoundLoopBuilder::resetForPlane(const OdGeVector3d& normal) {
  createHatchBuilder(true);
  setPlaneNormal(normal);
  m_curveCount = 0;
}

OdGePoint2d CHxBoundLoopBuilder::planePoint(const OdGePoint3d& p) const {
  if (!m_needsTransform) return OdGePoint2d(p.x, p.y);
  OdGePoint3d q = m_worldToPlane * p;
  return OdGePoint2d(q.x, q.y);
}

OdGeVector2d CHxBoundLoopBuilder::planeVector(const OdGeVector3d& v) const {
  if (!m_needsTransform) return OdGeVector2d(v.x, v.y);
  OdGeVector3d q = m_worldToPlane * v;
  return OdGeVector2d(q.x, q.y);
}

bool CHxBoundLoopBuilder::isExcluded(const OdRxClass* cls) const {
  if (!cls) return false;
  for (const OdRxClass* ex : m_excludedClasses)
    if (ex && cls->isDerivedFrom(ex)) return true;
  return false;
}

bool CHxBoundLoopBuilder::isExcluded(const OdDbEntity* e) const { return e && isExcluded(e->isA()); }

bool CHxBoundLoopBuilder::addEntities(const OdDbObjectIdArray& ids, bool pollInterrupt) {
  if (!m_geBuilder) return false;
  for (unsigned i = 0; i < ids.size(); ++i) {
    const OdDbObjectId& id = ids[i];
    if (isExcluded(id.objectClass())) continue;
    if (!m_hatchMode && id.objectClass() && id.objectClass()->isDerivedFrom(OdDbRegion::desc())) {
      m_regions.push_back(id);
      continue;
    }
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead));
    if (e.isNull()) continue;
    addEntity(e.get(), &ids[i], nullptr);
    if (pollInterrupt && m_interrupt && i % 100 == 0 && m_interrupt->isInterrupted()) return false;
  }
  return true;
}

bool CHxBoundLoopBuilder::addEntityPaths(const OdArray<NestedEntityPath>& paths) {
  if (!m_geBuilder) return false;
  for (unsigned i = 0; i < paths.size(); ++i) {
    const NestedEntityPath& rec = paths[i];
    if (rec.path.isEmpty()) continue;
    if (isExcluded(rec.path[0].objectClass())) continue;
    const OdRxClass* table = classByName(L"OdDbTable");
    bool skip = false;
    bool inDimension = false;
    for (unsigned k = 1; k < rec.path.size(); ++k) {
      const OdRxClass* c = rec.path[k].objectClass();
      if (!c) continue;
      if (table && c->isDerivedFrom(table)) skip = true;
      if (c->isDerivedFrom(OdDbDimension::desc())) inDimension = true;
    }
    if (skip) continue;
    if (inDimension) {
      const OdRxClass* c = rec.path[0].objectClass();
      if (!c || !(c->isDerivedFrom(OdDbMText::desc()) || c->isDerivedFrom(OdDbText::desc()))) continue;
    }
    OdDbEntityPtr e = OdDbEntity::cast(rec.path[0].openObject(OdDb::kForRead));
    if (e.isNull()) continue;
    const OdDbObjectId* tag = &rec.path[rec.path.size() - 1];
    addEntity(e.get(), tag, rec.path.size() >= 2 ? &rec.transform : nullptr);
    if (m_interrupt && i % 100 == 0 && m_interrupt->isInterrupted()) return false;
  }
  return true;
}

bool CHxBoundLoopBuilder::addEntity(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  if (!addCurveEntity(e, tag, xf))
    if (!addAnnotationEntity(e, tag, xf)) addExploded(e, tag, xf);
  return true;
}

void CHxBoundLoopBuilder::addExtentsFrame() {
  if (!m_geBuilder) return;
  OdGeExtents2d ext(OdGePoint2d(1e20, 1e20), OdGePoint2d(-1e20, -1e20));
  m_geBuilder->getGeoExtents(ext);
  if (!ext.isValidExtents()) return;
  OdGePoint2d a(ext.minPoint().x - 100.0, ext.minPoint().y - 100.0);
  OdGePoint2d c(ext.maxPoint().x + 100.0, ext.maxPoint().y + 100.0);
  OdGePoint2d b(c.x, a.y), d(a.x, c.y);
  m_geBuilder->addLineSeg(a, b, nullptr);
  m_geBuilder->addLineSeg(b, c, nullptr);
  m_geBuilder->addLineSeg(c, d, nullptr);
  m_geBuilder->addLineSeg(d, a, nullptr);
}

int CHxBoundLoopBuilder::evaluate(bool interruptible) {
  if (m_listener && !m_listener->confirmCurveCount(m_curveCount) && interruptible) return RTCAN;
  if (!m_geBuilder) {
    if (m_listener) m_listener->onNoBuilder();
    return RTERROR;
  }
  m_geBuilder->setInterruptCallback(interruptible ? m_interrupt : nullptr);
  if (m_hatchMode || m_regions.isEmpty()) {
    if (m_geBuilder->evaluateHatch()) return RTNORM;
    return m_geBuilder->isBadHatch() ? RTCAN : RTERROR;
  }
  if (!m_geBuilder->beginEvaluateHatch()) return m_geBuilder->isBadHatch() ? RTCAN : RTERROR;
  addRegionLoops();
  m_regions.clear();
  return m_geBuilder->endEvaluateHatch() ? RTNORM : RTERROR;
}

void CHxBoundLoopBuilder::makeLoopObjects(OdArray<OdGeCurve2dPtrArray>& loops, OdArray<OdVoidPtrArray>& tags,
                                          const OdIntArray& types, const OdBoolArray* closedFlags,
                                          std::vector<CHxBoundLoop*>& out) {
  for (unsigned i = 0; i < loops.size(); ++i) {
    OdInt32 flags = loopTypeFlags(i < types.size() ? types[i] : 2);
    auto* edges = new OdGeCurve2dPtrArray(loops[i]);
    auto* codes = new OdIntArray;
    curveTypeCodes(*edges, *codes);
    CHxBoundLoop* loop = new CHxBoundLoop(flags, edges, codes);
    if (i < tags.size()) distinctIds(tags[i], loop->m_assocIds);
    loop->m_closed = closedFlags ? (i < closedFlags->size() && (*closedFlags)[i] ? 1 : 0) : 1;
    out.push_back(loop);
  }
  loops.clear();
}

void CHxBoundLoopBuilder::collectLoops(std::vector<CHxBoundLoop*>& out) {
  if (!m_geBuilder) return;
  OdArray<OdGeCurve2dPtrArray> loops;
  OdArray<OdVoidPtrArray> tags;
  OdIntArray types;
  OdBoolArray closed;
  m_geBuilder->getLoops(loops, tags, types, closed);
  makeLoopObjects(loops, tags, types, &closed, out);
}

bool CHxBoundLoopBuilder::collectTextLoops(std::vector<CHxBoundLoop*>& out) {
  if (m_deferredEntities.empty()) return false;
  for (BLDeferredEntity* d : m_deferredEntities) {
    CHxBoundLoop* loop = new CHxBoundLoop(8, d);
    loop->m_assocIds.push_back(d->sourceId());
    out.push_back(loop);
  }
  m_deferredEntities.clear();
  return !out.empty();
}

bool CHxBoundLoopBuilder::collectAllLoops(std::vector<CHxBoundLoop*>& out) {
  collectLoops(out);
  collectTextLoops(out);
  return !out.empty();
}

int CHxBoundLoopBuilder::collectLoopsAtPoint(const OdGePoint2d& point, std::vector<CHxBoundLoop*>& out) {
  if (!m_geBuilder) return 3;
  OdArray<OdGeCurve2dPtrArray> loops;
  OdArray<OdVoidPtrArray> tags;
  OdIntArray types;
  int result = m_geBuilder->getLoops(point, loops, tags, types, 0);
  makeLoopObjects(loops, tags, types, nullptr, out);
  return result;
}

bool CHxBoundLoopBuilder::collectOuterLoops(std::vector<CHxBoundLoop*>& out) {
  if (!m_geBuilder) return false;
  OdGeExtents2d ext(OdGePoint2d(1e20, 1e20), OdGePoint2d(-1e20, -1e20));
  m_geBuilder->getGeoExtents(ext);
  size_t first = out.size();
  collectLoopsAtPoint(OdGePoint2d(ext.minPoint().x + 50.0, ext.minPoint().y + 50.0), out);
  if (out.size() > first) {
    delete out[first];
    out.erase(out.begin() + long(first));
  }
  return out.size() > first;
}

bool CHxBoundLoopBuilder::setSelection(const OdDbObjectIdArray& ids) {
  if (ids.isEmpty()) {
    m_restrictToSelection = false;
    return false;
  }
  m_selection = ids;
  m_restrictToSelection = true;
  return true;
}

bool CHxBoundLoopBuilder::isInSelection(const OdDbObjectId& id) const {
  if (!m_restrictToSelection) return false;
  for (const OdDbObjectId& s : m_selection)
    if (s == id) return true;
  return false;
}

bool CHxBoundLoopBuilder::selectionHasBoundaryObjects() const {
  if (!m_restrictToSelection) return false;
  const OdRxClass* notBoundaries[] = {OdDbText::desc(), OdDbMText::desc(), OdDbDimension::desc(),
                                      classByName(L"OdDbSubDMesh"), classByName(L"OdDbSurface"),
                                      OdDbTrace::desc(), OdDbFcf::desc()};
  for (const OdDbObjectId& id : m_selection) {
    const OdRxClass* c = id.objectClass();
    if (!c) continue;
    bool other = false;
    for (const OdRxClass* n : notBoundaries)
      if (n && c->isDerivedFrom(n)) other = true;
    if (!other) return true;
  }
  return false;
}

void CHxBoundLoopBuilder::eraseTemporaryEntities() {
  for (const OdDbObjectId& id : m_temporaryEntities) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    if (o.isNull()) continue;
    o->erase(true);
  }
  m_temporaryEntities.clear();
}
