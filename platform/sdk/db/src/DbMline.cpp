#include "DbMline.h"

#include <cmath>

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbImpl.h"
#include "DbMlineStyle.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"

ODDB_CONS_DEFINE(OdDbMline, OdDbEntity, L"MLINE")


OdDbMline::OdDbMline() = default;

void OdDbMline::setStyle(const OdDbObjectId& id) {
  assertWriteEnabled();
  m_styleId = id;
  OdDbObject* o = oddbRawObject(id);
  if (o && o->isKindOf(OdDbMlineStyle::desc())) {
    OdDbMlineStyle* st = static_cast<OdDbMlineStyle*>(o);
    m_styleName = st->name();
    m_numElements = OdInt16(st->numElements());
    recompute();
  }
}
void OdDbMline::setScale(double s) { assertWriteEnabled(); m_scale = s; recompute(); }
void OdDbMline::setJustification(MlineJustification j) { assertWriteEnabled(); m_just = OdInt16(j); recompute(); }
void OdDbMline::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
  recompute();
}
void OdDbMline::setClosedMline(bool on) {
  assertWriteEnabled();
  m_flags = OdInt16(on ? (m_flags | 2) : (m_flags & ~2));
  recompute();
}
void OdDbMline::setSupressStartCaps(bool on) { assertWriteEnabled(); m_flags = OdInt16(on ? (m_flags | 4) : (m_flags & ~4)); }
void OdDbMline::setSupressEndCaps(bool on) { assertWriteEnabled(); m_flags = OdInt16(on ? (m_flags | 8) : (m_flags & ~8)); }

OdGePoint3d OdDbMline::vertexAt(int i) const {
  if (i < 0 || i >= numVertices()) throw OdError(eInvalidIndex);
  return m_verts[size_t(i)].point;
}
OdGeVector3d OdDbMline::axisAt(int i) const {
  if (i < 0 || i >= numVertices()) throw OdError(eInvalidIndex);
  return m_verts[size_t(i)].direction;
}
OdGeVector3d OdDbMline::miterAt(int i) const {
  if (i < 0 || i >= numVertices()) throw OdError(eInvalidIndex);
  return m_verts[size_t(i)].miter;
}

void OdDbMline::appendSeg(const OdGePoint3d& p) {
  assertWriteEnabled();
  Vertex v;
  v.point = p;
  m_verts.push_back(v);
  recompute();
}

void OdDbMline::removeLastSeg(OdGePoint3d& last) {
  if (m_verts.empty()) return;
  assertWriteEnabled();
  last = m_verts.back().point;
  m_verts.pop_back();
  recompute();
}

void OdDbMline::moveVertexAt(int i, const OdGePoint3d& p) {
  if (i < 0 || i >= numVertices()) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  m_verts[size_t(i)].point = p;
  recompute();
}

void OdDbMline::getParametersAt(int i, std::vector<OdGeDoubleArray>& params) const {
  if (i < 0 || i >= numVertices()) throw OdError(eInvalidIndex);
  params.clear();
  for (const auto& e : m_verts[size_t(i)].params) {
    OdGeDoubleArray a;
    for (double d : e) a.append(d);
    params.push_back(a);
  }
}

void OdDbMline::setParametersAt(int i, const std::vector<OdGeDoubleArray>& params) {
  if (i < 0 || i >= numVertices()) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  auto& v = m_verts[size_t(i)];
  v.params.clear();
  for (const auto& a : params) v.params.emplace_back(a.begin(), a.end());
}

// Directions along the path, miters halfway between adjacent segments, and
// the element offsets of the style as first parameters.
void OdDbMline::recompute() {
  size_t n = m_verts.size();
  if (n == 0) return;
  bool closed = closedMline() && n > 2;
  std::vector<double> offsets;
  OdDbObject* o = oddbRawObject(m_styleId);
  if (o && o->isKindOf(OdDbMlineStyle::desc())) {
    OdDbMlineStyle* st = static_cast<OdDbMlineStyle*>(o);
    for (int k = 0; k < st->numElements(); ++k) {
      double off;
      OdCmColor c;
      OdDbObjectId lt;
      st->getElementAt(k, off, c, lt);
      offsets.push_back(off);
    }
  } else {
    offsets = {0.5, -0.5};
  }
  m_numElements = OdInt16(offsets.size());
  double shift = m_just == kTop ? -offsets.front() : m_just == kBottom ? -offsets.back() : 0.0;
  for (size_t i = 0; i < n; ++i) {
    OdGeVector3d dir;
    if (i + 1 < n) dir = m_verts[i + 1].point - m_verts[i].point;
    else if (closed) dir = m_verts[0].point - m_verts[i].point;
    else if (i > 0) dir = m_verts[i].point - m_verts[i - 1].point;
    if (dir.isZeroLength()) dir = OdGeVector3d::kXAxis;
    dir.normalize();
    OdGeVector3d prev = dir;
    if (i > 0) prev = m_verts[i].point - m_verts[i - 1].point;
    else if (closed) prev = m_verts[0].point - m_verts[n - 1].point;
    if (prev.isZeroLength()) prev = dir;
    prev.normalize();
    OdGeVector3d perp = m_normal.crossProduct(dir);
    OdGeVector3d perpPrev = m_normal.crossProduct(prev);
    OdGeVector3d miter = perp + perpPrev;
    if (miter.isZeroLength()) miter = perp;
    miter.normalize();
    double cosHalf = miter.dotProduct(perp);
    double factor = std::fabs(cosHalf) > 1e-9 ? 1.0 / cosHalf : 1.0;
    Vertex& v = m_verts[i];
    v.direction = dir;
    v.miter = miter;
    v.params.assign(offsets.size(), {});
    v.fillParams.assign(offsets.size(), {});
    for (size_t k = 0; k < offsets.size(); ++k) v.params[k] = {(offsets[k] + shift) * m_scale * factor, 0.0};
  }
}

OdResult OdDbMline::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  for (auto& v : m_verts) {
    v.point.transformBy(x);
    v.direction.transformBy(x);
    v.miter.transformBy(x);
    if (!v.direction.isZeroLength()) v.direction.normalize();
    if (!v.miter.isZeroLength()) v.miter.normalize();
  }
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (!n.isZeroLength()) m_normal = n.normal();
  double s = x.scale();
  for (auto& v : m_verts)
    for (auto& e : v.params)
      for (auto& d : e) d *= s;
  m_scale *= s;
  return eOk;
}

OdResult OdDbMline::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d();
  for (const auto& v : m_verts)
    for (const auto& e : v.params) {
      double off = e.empty() ? 0.0 : e[0];
      ext.addPoint(v.point + v.miter * off);
    }
  return ext.isValidExtents() ? eOk : eInvalidExtents;
}

OdResult OdDbMline::getGripPoints(OdGePoint3dArray& pts) const {
  for (const auto& v : m_verts) pts.append(v.point);
  return eOk;
}

OdResult OdDbMline::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  assertWriteEnabled();
  for (int i : idx)
    if (i >= 0 && i < numVertices()) m_verts[size_t(i)].point += off;
  recompute();
  return eOk;
}

void OdDbMline::subSetDatabaseDefaults(OdDbDatabase* pDb) {
  m_styleId = pDb->getCMLSTYLE();
  m_scale = pDb->getCMLSCALE();
  m_just = pDb->getCMLJUST();
  OdDbObject* o = oddbRawObject(m_styleId);
  if (o && o->isKindOf(OdDbMlineStyle::desc())) m_styleName = static_cast<OdDbMlineStyle*>(o)->name();
}

void OdDbMline::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbMline"));
  OdString name = m_styleName;
  OdDbObject* o = oddbRawObject(m_styleId);
  if (o && o->isKindOf(OdDbMlineStyle::desc())) name = static_cast<OdDbMlineStyle*>(o)->name();
  f->wrString(2, name);
  f->wrObjectId(340, m_styleId);
  f->wrDouble(40, m_scale);
  f->wrInt16(70, m_just);
  f->wrInt16(71, m_flags);
  f->wrInt16(72, OdInt16(m_verts.size()));
  f->wrInt16(73, m_numElements);
  f->wrPoint3d(10, m_verts.empty() ? OdGePoint3d() : m_verts[0].point);
  f->wrVector3d(210, m_normal);
  for (const auto& v : m_verts) {
    f->wrPoint3d(11, v.point);
    f->wrVector3d(12, v.direction);
    f->wrVector3d(13, v.miter);
    for (int k = 0; k < m_numElements; ++k) {
      const std::vector<double> empty;
      const auto& p = size_t(k) < v.params.size() ? v.params[size_t(k)] : empty;
      const auto& fp = size_t(k) < v.fillParams.size() ? v.fillParams[size_t(k)] : empty;
      f->wrInt16(74, OdInt16(p.size()));
      for (double d : p) f->wrDouble(41, d);
      f->wrInt16(75, OdInt16(fp.size()));
      for (double d : fp) f->wrDouble(42, d);
    }
  }
}

OdResult OdDbMline::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbMline"));
  m_verts.clear();
  OdDbDatabase* db = f->database();
  int element = -1;
  int remaining = 0;
  bool fill = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    Vertex* v = m_verts.empty() ? nullptr : &m_verts.back();
    switch (code) {
      case 2: f->rdString(m_styleName); break;
      case 340: m_styleId = f->rdObjectId(); break;
      case 40: m_scale = f->rdDouble(); break;
      case 70: m_just = oddbEnum(f->rdInt16(), 0, 2, OdInt16(kTop)); break;
      case 71: m_flags = f->rdInt16(); break;
      case 72: break;
      case 73: m_numElements = f->rdInt16(); break;
      case 10: { OdGePoint3d p; f->rdPoint3d(p); break; }
      case 210: { OdGeVector3d n; f->rdVector3d(n); if (!n.isZeroLength()) m_normal = n.normal(); break; }
      case 11: {
        if (m_verts.size() >= 100000) break;
        m_verts.emplace_back();
        f->rdPoint3d(m_verts.back().point);
        element = -1;
        break;
      }
      case 12: if (v) f->rdVector3d(v->direction); break;
      case 13: if (v) f->rdVector3d(v->miter); break;
      case 74:
        if (v && v->params.size() < 1024) {
          ++element;
          v->params.emplace_back();
          v->fillParams.emplace_back();
          remaining = f->rdInt16();
          fill = false;
        }
        break;
      case 41: if (v && !v->params.empty() && !fill) v->params.back().push_back(f->rdDouble()); break;
      case 75: fill = true; remaining = f->rdInt16(); break;
      case 42: if (v && !v->fillParams.empty()) v->fillParams.back().push_back(f->rdDouble()); break;
      default: break;
    }
  }
  (void)remaining;
  (void)element;
  if (m_styleId.isNull() && db) {
    OdDbObject* dict = oddbRawObject(db->getMLStyleDictionaryId(false));
    if (dict) m_styleId = oddbDictionaryGetAt(dict, m_styleName);
  }
  return eOk;
}
