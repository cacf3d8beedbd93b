#include "GiLinetyper.h"

#include <cmath>
#include <functional>

#include "DbDatabase.h"
#include "DbLinetypeTable.h"
#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeInterval.h"
#include "GeNurbCurve3d.h"
#include "GiContext.h"
#include "GiNodesImpl.h"
#include "GiTextStyle.h"
#include "RxObjectImpl.h"

bool odgiLinetypePattern(const OdDbObjectId& linetypeId, OdArray<OdGiLinetypeDash>& dashes, double& patternLength) {
  dashes.clear();
  patternLength = 0;
  if (linetypeId.isNull()) return false;
  OdDbLinetypeTableRecordPtr lt = OdDbLinetypeTableRecord::cast(linetypeId.openObject().get());
  if (lt.isNull() || lt->numDashes() == 0) return false;
  for (int i = 0; i < lt->numDashes(); ++i) {
    OdGiLinetypeDash d;
    d.length = lt->dashLengthAt(i);
    d.shapeNumber = lt->shapeNumberAt(i);
    d.text = lt->textAt(i);
    d.styleId = lt->shapeStyleAt(i);
    d.offset = lt->shapeOffsetAt(i);
    d.scale = lt->shapeScaleAt(i);
    d.rotation = lt->shapeRotationAt(i);
    d.ucsOriented = lt->shapeIsUcsOrientedAt(i);
    if (d.text.isEmpty() && d.styleId.isNull()) d.shapeNumber = 0;
    patternLength += std::fabs(d.length);
    dashes.append(d);
  }
  // A pattern without length draws as a continuous line.
  return patternLength > 0;
}

namespace {

// Walks a run of points by distance, handing out the pieces that lie on
// dashes and the positions of the pattern's elements.
struct DashWalker {
  const OdArray<OdGiLinetypeDash>& dashes;
  double scale;
  // Called with each drawn piece (at least two points, or one for a dot).
  std::function<void(const std::vector<OdGePoint3d>&)> onPiece;
  // Called with the start of each element that carries a shape or text,
  // and the direction of the line there.
  std::function<void(const OdGiLinetypeDash&, const OdGePoint3d&, const OdGeVector3d&)> onEmbedded;

  void run(const OdGePoint3d* p, OdInt32 n) {
    if (n < 2) return;
    std::vector<OdGePoint3d> piece;
    size_t elem = 0;
    double remaining = std::fabs(dashes[0].length) * scale;
    bool elementStarted = false;
    auto elementOn = [&]() { return dashes[elem].length >= 0; };
    auto startElement = [&](const OdGePoint3d& at, const OdGeVector3d& dir) {
      const OdGiLinetypeDash& d = dashes[elem];
      if (d.isEmbeddedShape() && onEmbedded) onEmbedded(d, at, dir);
      if (d.length == 0) onPiece({at});
      elementStarted = true;
    };
    auto nextElement = [&]() {
      elem = (elem + 1) % dashes.size();
      remaining = std::fabs(dashes[elem].length) * scale;
      elementStarted = false;
    };
    // Guards against patterns too fine for the line (each element at least
    // moves on, and a huge count ends in a continuous line).
    long guard = 0;
    for (OdInt32 i = 0; i + 1 < n; ++i) {
      OdGePoint3d a = p[i];
      const OdGePoint3d b = p[i + 1];
      OdGeVector3d seg = b - a;
      double len = seg.length();
      if (len <= 0) continue;
      OdGeVector3d dir = seg / len;
      double pos = 0;
      while (pos < len) {
        if (++guard > 2000000) return;
        if (!elementStarted) {
          startElement(a + dir * pos, dir);
          if (elementOn() && dashes[elem].length > 0) piece = {a + dir * pos};
        }
        double step = std::min(remaining, len - pos);
        pos += step;
        remaining -= step;
        if (elementOn() && dashes[elem].length > 0) piece.push_back(a + dir * pos);
        if (remaining <= 1e-12 * std::max(1.0, scale)) {
          if (elementOn() && dashes[elem].length > 0 && piece.size() >= 2) onPiece(piece);
          piece.clear();
          nextElement();
        }
      }
    }
    if (piece.size() >= 2 && elementOn()) onPiece(piece);
  }
};

}  // namespace

void odgiDashPolyline(const OdGePoint3d* points, OdInt32 numPoints, const OdArray<OdGiLinetypeDash>& dashes,
                      double scale, OdArray<OdGePoint3dArray>& pieces) {
  pieces.clear();
  if (dashes.isEmpty() || !(scale > 0)) {
    OdGePoint3dArray all;
    for (OdInt32 i = 0; i < numPoints; ++i) all.append(points[i]);
    pieces.append(all);
    return;
  }
  DashWalker w{dashes, scale, {}, {}};
  w.onPiece = [&](const std::vector<OdGePoint3d>& pc) {
    OdGePoint3dArray a;
    for (auto& q : pc) a.append(q);
    pieces.append(a);
  };
  w.run(points, numPoints);
}

namespace {

class LinetyperImpl : public OdGiLinetyper, public OdGiConveyorNodeBase {
 public:
  OdGiConveyorInput& input() override { return OdGiConveyorNodeBase::input(); }
  OdGiConveyorOutput& output() override { return OdGiConveyorNodeBase::output(); }
  void setDrawContext(OdGiConveyorContext* c) override { m_ctx = c; }
  void setDeviation(const OdGiDeviation* d) override { m_dev = d; }
  void enable(bool on) override { m_on = on; }
  bool enabled() const override { return m_on; }
  void setGlobalScale(double s) override { m_global = s > 0 ? s : 1.0; }
  void setMinDashLength(double l) override { m_minDash = l; }

  void polylineProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, const OdGeVector3d* e,
                    OdGsMarker m) override {
    if (!pattern() || n < 2 || !p) return destination().polylineProc(n, p, nr, e, m);
    dash(p, n, nr, e, m);
  }
  void polygonProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, const OdGeVector3d* e) override {
    if (!pattern() || n < 2 || !p || filled()) return destination().polygonProc(n, p, nr, e);
    std::vector<OdGePoint3d> ring(p, p + n);
    ring.push_back(p[0]);
    dash(ring.data(), OdInt32(ring.size()), nr, e, -1);
  }
  void circleProc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d* e) override {
    if (!pattern() || filled()) return destination().circleProc(c, r, n, e);
    arc(c, r, n, OdGeVector3d(), Oda2PI, e);
  }
  void circularArcProc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d& s, double sw,
                       OdGiArcType t, const OdGeVector3d* e) override {
    if (!pattern() || t != kOdGiArcSimple) return destination().circularArcProc(c, r, n, s, sw, t, e);
    arc(c, r, n, s, sw, e);
  }
  void circleProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGeVector3d* e) override {
    if (!pattern()) return destination().circleProc(a, b, c, e);
    OdGeCircArc3d ca;
    ca.set(a, b, c);
    circleProc(ca.center(), ca.radius(), ca.normal(), e);
  }
  void circularArcProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, OdGiArcType t,
                       const OdGeVector3d* e) override {
    if (!pattern() || t != kOdGiArcSimple) return destination().circularArcProc(a, b, c, t, e);
    OdGeCircArc3d ca;
    ca.set(a, b, c);
    arc(ca.center(), ca.radius(), ca.normal(), a - ca.center(), ca.endAng() - ca.startAng(), e);
  }
  void ellipArcProc(const OdGeEllipArc3d& a, const OdGePoint3d* o, OdGiArcType t, const OdGeVector3d* e) override {
    if (!pattern() || t != kOdGiArcSimple) return destination().ellipArcProc(a, o, t, e);
    std::vector<OdGePoint3d> pts;
    odgiTessellateCurve(a, a.startAng(), a.endAng(), dev(a.center()), pts, 8);
    if (o && pts.size() >= 2) pts.front() = o[0], pts.back() = o[1];
    dash(pts.data(), OdInt32(pts.size()), nullptr, e, -1);
  }
  void nurbsProc(const OdGeNurbCurve3d& c) override {
    if (!pattern()) return destination().nurbsProc(c);
    OdGeInterval iv;
    c.getInterval(iv);
    std::vector<OdGePoint3d> pts;
    odgiTessellateCurve(c, iv.lowerBound(), iv.upperBound(), dev(c.startPoint()), pts, 8);
    dash(pts.data(), OdInt32(pts.size()), nullptr, nullptr, -1);
  }

 private:
  bool filled() const {
    return m_ctx && m_ctx->effectiveTraits().fillType() == kOdGiFillAlways && m_ctx->giContext().fillMode();
  }
  double dev(const OdGePoint3d& p) const {
    double d = 0;
    if (m_dev) d = m_dev->deviation(kOdGiMaxDevForCurve, p);
    else if (m_ctx) d = m_ctx->modelDeviation().deviation(kOdGiMaxDevForCurve, p);
    return d > 0 ? d : m_scaleNow * 0.01;
  }
  // Loads the pattern of the effective linetype; false for a continuous line.
  bool pattern() {
    if (!m_on || !m_ctx) return false;
    const OdGiSubEntityTraits& t = m_ctx->effectiveTraits();
    if (t.drawFlags() & OdGiSubEntityTraits::kDrawNoLinetype) return false;
    OdDbObjectId lt = t.lineType();
    if (lt != m_loaded) {
      m_loaded = lt;
      m_has = odgiLinetypePattern(lt, m_dashes, m_length);
    }
    m_scaleNow = t.lineTypeScale() * m_global;
    if (!m_has || !(m_scaleNow > 0)) return false;
    if (m_minDash > 0 && m_length * m_scaleNow < m_minDash) return false;
    return true;
  }
  void arc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d& s, double sw,
           const OdGeVector3d* e) {
    // Arcs are cut by angle so each dash stays an arc.
    OdGeVector3d sv = s.isZeroLength() ? OdGeMatrix3d::planeToWorld(n) * OdGeVector3d::kXAxis : s;
    sv.normalize();
    double total = std::fabs(sw) * r;
    if (total <= 0) return;
    double sign = sw < 0 ? -1 : 1;
    size_t elem = 0;
    double pos = 0;
    long guard = 0;
    while (pos < total && ++guard < 2000000) {
      const OdGiLinetypeDash& d = m_dashes[elem];
      double len = std::fabs(d.length) * m_scaleNow;
      OdGeVector3d at = sv;
      at.rotateBy(sign * pos / r, n);
      if (d.isEmbeddedShape()) {
        OdGeVector3d tan = n.crossProduct(at) * sign;
        embedded(d, c + at * r, tan.normal(), n);
      }
      double end = std::min(total, pos + len);
      if (d.length > 0 && end > pos) destination().circularArcProc(c, r, n, at * r, sign * (end - pos) / r,
                                                                    kOdGiArcSimple, e);
      else if (d.length == 0) {
        OdGePoint3d dot[2] = {c + at * r, c + at * r};
        destination().polylineProc(2, dot, &n, nullptr, -1);
      }
      pos = end;
      elem = (elem + 1) % m_dashes.size();
    }
  }
  void dash(const OdGePoint3d* p, OdInt32 n, const OdGeVector3d* nr, const OdGeVector3d* e, OdGsMarker m) {
    DashWalker w{m_dashes, m_scaleNow, {}, {}};
    OdGeVector3d normal = nr ? *nr : OdGeVector3d::kZAxis;
    w.onPiece = [&](const std::vector<OdGePoint3d>& pc) {
      if (pc.size() == 1) {
        OdGePoint3d dot[2] = {pc[0], pc[0]};
        destination().polylineProc(2, dot, nr, e, m);
      } else {
        destination().polylineProc(OdInt32(pc.size()), pc.data(), nr, e, m);
      }
    };
    w.onEmbedded = [&](const OdGiLinetypeDash& d, const OdGePoint3d& at, const OdGeVector3d& dir) {
      embedded(d, at, dir, normal);
    };
    w.run(p, n);
  }
  // A shape or text of a complex linetype at a pattern element.
  void embedded(const OdGiLinetypeDash& d, const OdGePoint3d& at, const OdGeVector3d& dirIn, const OdGeVector3d& n) {
    OdGeVector3d dir = d.ucsOriented ? OdGeMatrix3d::planeToWorld(n) * OdGeVector3d::kXAxis : dirIn;
    dir.rotateBy(d.rotation, n);
    OdGeVector3d up = n.crossProduct(dir);
    OdGeVector3d along = dirIn, side = n.crossProduct(dirIn);
    OdGePoint3d pos = at + along * (d.offset.x * m_scaleNow) + side * (d.offset.y * m_scaleNow);
    double size = d.scale * m_scaleNow;
    OdGiTextStyle style;
    if (!d.styleId.isNull()) giFromDbTextStyle(d.styleId, style);
    if (!d.text.isEmpty()) {
      double h = size * (style.textSize() > 0 ? style.textSize() : 1.0);
      style.setTextSize(h);
      destination().textProc(pos, dir * (h * style.xScale()), up * h, d.text.c_str(), d.text.getLength(), false,
                             &style, nullptr);
    } else if (d.shapeNumber) {
      destination().shapeProc(pos, dir * size, up * size, d.shapeNumber, &style, nullptr);
    }
  }

  OdGiConveyorContext* m_ctx = nullptr;
  const OdGiDeviation* m_dev = nullptr;
  bool m_on = true;
  double m_global = 1.0;
  double m_minDash = 0.0;
  OdDbObjectId m_loaded;
  bool m_has = false;
  OdArray<OdGiLinetypeDash> m_dashes;
  double m_length = 0;
  double m_scaleNow = 1.0;
};

}  // namespace

ODRX_CONS_DEFINE_MEMBERS(OdGiLinetyper, OdGiConveyorNode, RXIMPL_CONSTR(LinetyperImpl))

OdGiLinetyperPtr odgiCreateLinetyper() {
  return OdGiLinetyperPtr(OdRxObjectImpl<LinetyperImpl, OdGiLinetyper>::createObject());
}
