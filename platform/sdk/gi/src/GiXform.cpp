#include "GiXform.h"

#include <cmath>

#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeNurbCurve3d.h"
#include "GiNodesImpl.h"
#include "RxObjectImpl.h"

namespace {

class XformImpl : public OdGiXform, public OdGiConveyorNodeBase {
 public:
  OdGiConveyorInput& input() override { return OdGiConveyorNodeBase::input(); }
  OdGiConveyorOutput& output() override { return OdGiConveyorNodeBase::output(); }
  void setTransform(const OdGeMatrix3d& xfm) override {
    m_x = xfm;
    m_identity = xfm == OdGeMatrix3d::kIdentity;
    m_persp = xfm.isPerspective();
    m_uniform = !m_persp && xfm.isUniScaledOrtho();
    m_scale = m_persp ? 1.0 : xfm.scale();
  }
  const OdGeMatrix3d& transform() const override { return m_x; }
  void setTtfIgnoreRotation(bool on) override { m_ttfIgnoreRotation = on; }

  void polylineProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, const OdGeVector3d* e,
                    OdGsMarker m) override {
    if (m_identity) return destination().polylineProc(n, p, nr, e, m);
    const OdGePoint3d* q = pts(n, p);
    OdGeVector3d nn, ee;
    destination().polylineProc(n, q, vec(nr, nn, true), vec(e, ee, false), m);
  }
  void polygonProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, const OdGeVector3d* e) override {
    if (m_identity) return destination().polygonProc(n, p, nr, e);
    const OdGePoint3d* q = pts(n, p);
    OdGeVector3d nn, ee;
    destination().polygonProc(n, q, vec(nr, nn, true), vec(e, ee, false));
  }
  void framePolylineProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, const OdGeVector3d* e,
                         OdGsMarker m, OdUInt32 f) override {
    if (m_identity) return destination().framePolylineProc(n, p, nr, e, m, f);
    const OdGePoint3d* q = pts(n, p);
    OdGeVector3d nn, ee;
    destination().framePolylineProc(n, q, vec(nr, nn, true), vec(e, ee, false), m, f);
  }
  void polyPointsProc(OdInt32 n, const OdGePoint3d* p, OdGsMarker m) override {
    destination().polyPointsProc(n, m_identity ? p : pts(n, p), m);
  }
  void lineSegsProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, OdGsMarker m) override {
    if (m_identity) return destination().lineSegsProc(n, p, nr, m);
    OdGeVector3d nn;
    destination().lineSegsProc(n, pts(2 * n, p), vec(nr, nn, true), m);
  }
  void dashLineSegsProc(OdInt32 c, const OdGeDashLine3d* d, const OdGeVector3d* nr, OdGsMarker m) override {
    if (m_identity) return destination().dashLineSegsProc(c, d, nr, m);
    std::vector<OdGeDashLine3d> t(d, d + c);
    for (auto& x : t) {
      x.start = pt(x.start);
      x.end = pt(x.end);
    }
    OdGeVector3d nn;
    destination().dashLineSegsProc(c, t.data(), vec(nr, nn, true), m);
  }
  void dashLineSegsProc(const OdGeMultiDashLine3d& d, const OdGeVector3d* nr, OdGsMarker m) override {
    if (m_identity) return destination().dashLineSegsProc(d, nr, m);
    OdGeMultiDashLine3d t = d;
    for (auto& p : t.points) p = pt(p);
    OdGeVector3d nn;
    destination().dashLineSegsProc(t, vec(nr, nn, true), m);
  }
  void xlineProc(const OdGePoint3d& a, const OdGePoint3d& b) override { destination().xlineProc(pt(a), pt(b)); }
  void rayProc(const OdGePoint3d& a, const OdGePoint3d& b) override { destination().rayProc(pt(a), pt(b)); }
  void meshProc(OdInt32 r, OdInt32 c, const OdGePoint3d* v, const OdGiEdgeData* e, const OdGiFaceData* f,
                const OdGiVertexData* vd) override {
    destination().meshProc(r, c, m_identity ? v : pts(r * c, v), e, f, vd);
  }
  void shellProc(OdInt32 nv, const OdGePoint3d* v, OdInt32 fs, const OdInt32* fl, const OdGiEdgeData* e,
                 const OdGiFaceData* f, const OdGiVertexData* vd) override {
    destination().shellProc(nv, m_identity ? v : pts(nv, v), fs, fl, e, f, vd);
  }
  void ttfPolygonProc(OdInt32 nv, const OdGePoint3d* v, OdInt32 fs, const OdInt32* fl, const OdUInt8* b,
                      const OdGiFaceData* f) override {
    destination().ttfPolygonProc(nv, m_identity ? v : pts(nv, v), fs, fl, b, f);
  }
  void circleProc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d* e) override {
    if (m_identity) return destination().circleProc(c, r, n, e);
    if (m_uniform) {
      OdGeVector3d nn = n, ee;
      nn.transformBy(m_x);
      if (!nn.isZeroLength()) nn.normalize();
      return destination().circleProc(pt(c), r * m_scale, nn, vec(e, ee, false));
    }
    OdGeVector3d ref = n.perpVector();
    OdGeCircArc3d arc(c, n, ref, r, 0, Oda2PI);
    OdGeEllipArc3d el(arc);
    asEllipse(el, kOdGiArcSimple, e);
  }
  void circleProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGeVector3d* e) override {
    if (m_persp) {
      OdGeCircArc3d arc;
      arc.set(a, b, c);
      return circleProc(arc.center(), arc.radius(), arc.normal(), e);
    }
    OdGeVector3d ee;
    destination().circleProc(pt(a), pt(b), pt(c), vec(e, ee, false));
  }
  void circularArcProc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d& s, double sw,
                       OdGiArcType t, const OdGeVector3d* e) override {
    if (m_identity) return destination().circularArcProc(c, r, n, s, sw, t, e);
    if (m_uniform) {
      OdGeVector3d nn = n, ss = s, ee;
      nn.transformBy(m_x);
      ss.transformBy(m_x);
      if (!nn.isZeroLength()) nn.normalize();
      // A mirroring transform turns the sweep round: keep it counter-clockwise
      // about the transformed normal by flipping the normal.
      if (m_x.det() < 0) nn = -nn;
      return destination().circularArcProc(pt(c), r * m_scale, nn, ss, sw, t, vec(e, ee, false));
    }
    OdGeVector3d sv = s;
    if (sv.isZeroLength()) sv = n.perpVector();
    OdGeCircArc3d arc(c, n, sv, r, 0, sw);
    OdGeEllipArc3d el(arc);
    asEllipse(el, t, e);
  }
  void circularArcProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, OdGiArcType t,
                       const OdGeVector3d* e) override {
    if (m_persp || !m_uniform) {
      OdGeCircArc3d arc;
      arc.set(a, b, c);
      OdGePoint3d cen = arc.center();
      return circularArcProc(cen, arc.radius(), arc.normal(), a - cen, arc.endAng() - arc.startAng(), t, e);
    }
    OdGeVector3d ee;
    destination().circularArcProc(pt(a), pt(b), pt(c), t, vec(e, ee, false));
  }
  void ellipArcProc(const OdGeEllipArc3d& a, const OdGePoint3d* o, OdGiArcType t, const OdGeVector3d* e) override {
    if (m_identity) return destination().ellipArcProc(a, o, t, e);
    OdGeEllipArc3d el = a;
    OdGePoint3d ends[2];
    if (o) ends[0] = pt(o[0]), ends[1] = pt(o[1]);
    if (m_persp) return sampled(el, o ? ends : nullptr);
    el.transformBy(m_x);
    OdGeVector3d ee;
    destination().ellipArcProc(el, o ? ends : nullptr, t, vec(e, ee, false));
  }
  void nurbsProc(const OdGeNurbCurve3d& n) override {
    if (m_identity) return destination().nurbsProc(n);
    if (m_persp) return sampled(n, nullptr);
    OdGeNurbCurve3d c = n;
    c.transformBy(m_x);
    destination().nurbsProc(c);
  }
  void textProc(const OdGePoint3d& p, const OdGeVector3d& d, const OdGeVector3d& u, const OdChar* m, OdInt32 n,
                bool raw, const OdGiTextStyle* s, const OdGeVector3d* e) override {
    if (m_identity) return destination().textProc(p, d, u, m, n, raw, s, e);
    OdGeVector3d dd = d, uu = u, ee;
    dd.transformBy(m_x);
    uu.transformBy(m_x);
    destination().textProc(pt(p), dd, uu, m, n, raw, s, vec(e, ee, false));
  }
  void ttfTextProc(const OdGePoint3d& p, const OdGeVector3d& d, const OdGeVector3d& u, const OdChar* m, OdInt32 n,
                   const OdGiTextStyle* s, const double* a) override {
    OdGeVector3d dd = d, uu = u;
    if (!m_ttfIgnoreRotation) {
      dd.transformBy(m_x);
      uu.transformBy(m_x);
    } else {
      dd *= m_scale;
      uu *= m_scale;
    }
    destination().ttfTextProc(pt(p), dd, uu, m, n, s, a);
  }
  void shapeProc(const OdGePoint3d& p, const OdGeVector3d& d, const OdGeVector3d& u, int no, const OdGiTextStyle* s,
                 const OdGeVector3d* e) override {
    OdGeVector3d dd = d, uu = u, ee;
    dd.transformBy(m_x);
    uu.transformBy(m_x);
    destination().shapeProc(pt(p), dd, uu, no, s, vec(e, ee, false));
  }
  void rasterImageProc(const OdGePoint3d& o, const OdGeVector3d& u, const OdGeVector3d& v, const OdGiRasterImage* i,
                       const OdGePoint2d* b, OdUInt32 nb, bool t, double br, double c, double f) override {
    OdGeVector3d uu = u, vv = v;
    uu.transformBy(m_x);
    vv.transformBy(m_x);
    destination().rasterImageProc(pt(o), uu, vv, i, b, nb, t, br, c, f);
  }
  void metafileProc(const OdGePoint3d& o, const OdGeVector3d& u, const OdGeVector3d& v, const OdGiMetafile* m,
                    bool a, bool c) override {
    OdGeVector3d uu = u, vv = v;
    uu.transformBy(m_x);
    vv.transformBy(m_x);
    destination().metafileProc(pt(o), uu, vv, m, a, c);
  }
  void ownerDrawDcProc(const OdGePoint3d& o, const OdGeVector3d& u, const OdGeVector3d& v,
                       const OdGiSelfGdiDrawable* d, bool a, bool c) override {
    OdGeVector3d uu = u, vv = v;
    uu.transformBy(m_x);
    vv.transformBy(m_x);
    destination().ownerDrawDcProc(pt(o), uu, vv, d, a, c);
  }
  void polypointProc(OdInt32 n, const OdGePoint3d* v, const OdCmEntityColor* c, const OdCmTransparency* t,
                     const OdGeVector3d* nr, const OdGeVector3d* e, const OdGsMarker* m, OdInt32 s) override {
    destination().polypointProc(n, m_identity ? v : pts(n, v), c, t, nr, e, m, s);
  }
  void rowOfDotsProc(OdInt32 n, const OdGePoint3d& s, const OdGeVector3d& d) override {
    if (m_persp) {
      std::vector<OdGePoint3d> p;
      for (OdInt32 i = 0; i < n; ++i) p.push_back(s + d * double(i));
      return polyPointsProc(OdInt32(p.size()), p.data(), -1);
    }
    OdGeVector3d dd = d;
    dd.transformBy(m_x);
    destination().rowOfDotsProc(n, pt(s), dd);
  }
  void plineProc(const OdGiPolyline& p, const OdGeMatrix3d* x, OdUInt32 f, OdUInt32 n) override {
    if (m_identity) return destination().plineProc(p, x, f, n);
    OdGeMatrix3d m = x ? m_x * *x : m_x;
    destination().plineProc(p, &m, f, n);
  }
  void setExtentsProc(const OdGePoint3d* p, bool t) override {
    if (!p || !t || m_identity) return destination().setExtentsProc(p, t);
    OdGePoint3d q[2] = {pt(p[0]), pt(p[1])};
    destination().setExtentsProc(q, t);
  }

 private:
  OdGePoint3d pt(const OdGePoint3d& p) const { return odgiTransformPoint(m_x, p, m_persp); }
  const OdGePoint3d* pts(OdInt32 n, const OdGePoint3d* p) {
    if (!p || n <= 0) return p;
    m_buf.resize(size_t(n));
    for (OdInt32 i = 0; i < n; ++i) m_buf[size_t(i)] = pt(p[i]);
    return m_buf.data();
  }
  const OdGeVector3d* vec(const OdGeVector3d* v, OdGeVector3d& out, bool unit) const {
    if (!v) return nullptr;
    out = *v;
    out.transformBy(m_x);
    if (unit && !out.isZeroLength()) out.normalize();
    return &out;
  }
  void asEllipse(OdGeEllipArc3d& el, OdGiArcType t, const OdGeVector3d* e) {
    if (m_persp) return sampled(el, nullptr);
    el.transformBy(m_x);
    OdGeVector3d ee;
    destination().ellipArcProc(el, nullptr, t, vec(e, ee, false));
  }
  // Under a perspective a curve is mapped point by point (the preprocessor
  // normally breaks curves before they get here).
  void sampled(const OdGeCurve3d& c, const OdGePoint3d* ends) {
    OdGeInterval iv;
    c.getInterval(iv);
    const int n = 128;
    std::vector<OdGePoint3d> p;
    for (int i = 0; i <= n; ++i) p.push_back(pt(c.evaluate(iv.lowerBound() + iv.length() * i / n, 0, nullptr)));
    if (ends) {
      p.front() = ends[0];
      p.back() = ends[1];
    }
    destination().polylineProc(OdInt32(p.size()), p.data(), nullptr, nullptr, -1);
  }

  OdGeMatrix3d m_x;
  bool m_identity = true;
  bool m_persp = false;
  bool m_uniform = true;
  double m_scale = 1.0;
  bool m_ttfIgnoreRotation = false;
  std::vector<OdGePoint3d> m_buf;
};

}  // namespace

OdGePoint3d odgiTransformPoint(const OdGeMatrix3d& m, const OdGePoint3d& p, bool perspective) {
  double x = m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2] * p.z + m.entry[0][3];
  double y = m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2] * p.z + m.entry[1][3];
  double z = m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2] * p.z + m.entry[2][3];
  if (perspective) {
    double w = m.entry[3][0] * p.x + m.entry[3][1] * p.y + m.entry[3][2] * p.z + m.entry[3][3];
    if (std::fabs(w) > 1e-300) {
      x /= w;
      y /= w;
      z /= w;
    }
  }
  return OdGePoint3d(x, y, z);
}

ODRX_CONS_DEFINE_MEMBERS(OdGiXform, OdGiConveyorNode, RXIMPL_CONSTR(XformImpl))

OdGiXformPtr odgiCreateXform() { return OdGiXformPtr(OdRxObjectImpl<XformImpl, OdGiXform>::createObject()); }

void OdGiXformSetTtfIgnoreRotation(OdGiXform* pXform, bool on) {
  if (pXform) pXform->setTtfIgnoreRotation(on);
}
