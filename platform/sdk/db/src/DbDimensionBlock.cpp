// The block that shows a dimension: extension and dimension lines (or
// arcs), arrowheads and the measured text, made from the dimension's
// points and the values of its style with its overrides.
#include <cmath>
#include <cstdio>
#include <vector>

#include "DbArc.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbImpl.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbPoint.h"
#include "DbSolid.h"
#include "GeMatrix3d.h"
#include "GePoint2d.h"
#include "GeVector2d.h"

// What a dimension kind draws, in the dimension's plane.
struct OdDbDimGraphics {
  // Style values, scaled by DIMSCALE.
  double arrow = 2.5, tick = 0.0, exo = 0.625, exe = 1.25, text = 2.5, gap = 0.625;
  int dec = 2, adec = 0, zin = 8, tad = 1;
  wchar_t sep = L'.';
  double lfac = 1.0;
  bool suppressExt1 = false, suppressExt2 = false;
  OdString post;

  struct Line { OdGePoint2d a, b; bool ext; };
  struct Arc { OdGePoint2d c; double r, a0, a1; };
  struct Arrow { OdGePoint2d tip; OdGeVector2d back; };
  std::vector<Line> lines;
  std::vector<Arc> arcs;
  std::vector<Arrow> arrows;
  std::vector<OdGePoint3d> defPoints;  // world
  bool hasText = false;
  OdGePoint2d textAt;
  double textAngle = 0.0;
  double measurement = 0.0;
  bool angular = false;
  OdString prefix;

  void line(const OdGePoint2d& a, const OdGePoint2d& b, bool ext = false) {
    if (!a.isEqualTo(b)) lines.push_back({a, b, ext});
  }
  void arrowAt(const OdGePoint2d& tip, const OdGeVector2d& towardTail) {
    if (!towardTail.isZeroLength()) arrows.push_back({tip, towardTail.normal()});
  }
  void putText(const OdGePoint2d& at, double angle) {
    hasText = true;
    textAt = at;
    textAngle = readable(angle);
  }
  // Text reads from left to right or bottom to top.
  static double readable(double a) {
    a = std::fmod(a, Oda2PI);
    if (a < 0) a += Oda2PI;
    if (a > OdaPI2 + 1e-9 && a <= 3 * OdaPI2 + 1e-9) a -= OdaPI;
    if (a < 0) a += Oda2PI;
    return a;
  }
};

namespace {

OdGePoint2d p2(const OdGePoint3d& p) { return OdGePoint2d(p.x, p.y); }

double angleOf(const OdGeVector2d& v) { return std::atan2(v.y, v.x); }

OdGeVector2d perp(const OdGeVector2d& v) { return OdGeVector2d(-v.y, v.x); }

double norm2pi(double a) {
  a = std::fmod(a, Oda2PI);
  return a < 0 ? a + Oda2PI : a;
}

// A number as the style shows it: decimals, decimal separator, zeros.
OdString formatNumber(double v, int dec, int zin, wchar_t sep) {
  if (dec < 0) dec = 0;
  if (dec > 8) dec = 8;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", dec, v);
  std::string s(buf);
  if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) s.erase(0, s[0] == '-' ? 1 : 0);
  size_t dot = s.find('.');
  if (dot != std::string::npos && (zin & 8)) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if ((zin & 4) && s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  OdString out(s.c_str());
  if (sep != L'.') out.replace(L'.', sep);
  return out;
}

// The text shown: the measured value in the user's text ("<>" stands for
// it), with the style's suffix.
OdString dimensionString(const OdDbDimGraphics& g, const OdString& userText) {
  OdString value;
  if (g.angular) {
    value = formatNumber(g.measurement * 180.0 / OdaPI, g.adec, 0, g.sep) + L"%%d";
  } else {
    value = g.prefix + formatNumber(g.measurement * g.lfac, g.dec, g.zin, g.sep);
    if (!g.post.isEmpty()) {
      OdString post = g.post;
      if (post.find(L"<>") >= 0) {
        post.replace(L"<>", value.c_str());
        value = post;
      } else {
        value += post;
      }
    }
  }
  if (userText.isEmpty()) return value;
  if (userText == L" ") return OdString();
  OdString t = userText;
  if (t.find(L"<>") >= 0) t.replace(L"<>", value.c_str());
  return t;
}

// Linear dimensions: extension lines from the measured points to the
// dimension line along direction u through the dimension line point.
void linearGraphics(OdDbDimGraphics& g, const OdGePoint2d& x1, const OdGePoint2d& x2, const OdGePoint2d& dl,
                    OdGeVector2d u) {
  if (u.isZeroLength()) u = OdGeVector2d(1, 0);
  u.normalize();
  OdGePoint2d d1 = dl + u * ((x1 - dl).dotProduct(u));
  OdGePoint2d d2 = dl + u * ((x2 - dl).dotProduct(u));
  g.measurement = std::fabs((x2 - x1).dotProduct(u));
  auto ext = [&](const OdGePoint2d& from, const OdGePoint2d& to, bool suppressed) {
    OdGeVector2d d = to - from;
    if (suppressed || d.length() < 1e-12) return;
    OdGeVector2d n = d.normal();
    g.line(from + n * g.exo, to + n * g.exe, true);
  };
  ext(x1, d1, g.suppressExt1);
  ext(x2, d2, g.suppressExt2);
  g.line(d1, d2);
  OdGeVector2d along = d2 - d1;
  if (along.length() > 1e-12) {
    g.arrowAt(d1, along);
    g.arrowAt(d2, -along);
  }
  OdGePoint2d mid = d1 + (d2 - d1) * 0.5;
  double lift = g.tad ? g.text * 0.5 + g.gap : 0.0;
  double angle = OdDbDimGraphics::readable(angleOf(u));
  OdGeVector2d readableUp = perp(OdGeVector2d(std::cos(angle), std::sin(angle)));
  g.putText(mid + readableUp * lift, angle);
}

// Angular dimensions: an arc of radius r about c from a0 to a1 (counter-
// clockwise), with extension lines from the measured points.
void angularGraphics(OdDbDimGraphics& g, const OdGePoint2d& c, double r, double a0, double a1,
                     const OdGePoint2d* x1, const OdGePoint2d* x2) {
  g.angular = true;
  double sweep = norm2pi(a1 - a0);
  g.measurement = sweep;
  if (r <= 1e-12) return;
  g.arcs.push_back({c, r, a0, a0 + sweep});
  auto ext = [&](const OdGePoint2d* x, double a, bool suppressed) {
    if (!x || suppressed) return;
    OdGeVector2d dir(std::cos(a), std::sin(a));
    double d = (*x - c).length();
    if (std::fabs(d - r) < 1e-12) return;
    double from = d < r ? d + g.exo : d - g.exo;
    double to = d < r ? r + g.exe : r - g.exe;
    g.line(c + dir * from, c + dir * to, true);
  };
  ext(x1, a0, g.suppressExt1);
  ext(x2, a0 + sweep, g.suppressExt2);
  OdGeVector2d t0(-std::sin(a0), std::cos(a0));
  OdGeVector2d t1(-std::sin(a0 + sweep), std::cos(a0 + sweep));
  g.arrowAt(c + OdGeVector2d(std::cos(a0), std::sin(a0)) * r, t0);
  g.arrowAt(c + OdGeVector2d(std::cos(a0 + sweep), std::sin(a0 + sweep)) * r, -t1);
  double mid = a0 + sweep * 0.5;
  OdGeVector2d radial(std::cos(mid), std::sin(mid));
  g.putText(c + radial * (r + (g.tad ? g.text * 0.5 + g.gap : 0.0)), mid - OdaPI2);
}

}  // namespace

void OdDbDimension::buildGraphics(OdDbDimGraphics&) const {}

void OdDbAlignedDimension::buildGraphics(OdDbDimGraphics& g) const {
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  OdGePoint2d x1 = p2(toOcs * pt(13)), x2 = p2(toOcs * pt(14)), dl = p2(toOcs * pt(10));
  linearGraphics(g, x1, x2, dl, x2 - x1);
  g.defPoints = {pt(13), pt(14), pt(10)};
}

void OdDbRotatedDimension::buildGraphics(OdDbDimGraphics& g) const {
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  OdGePoint2d x1 = p2(toOcs * pt(13)), x2 = p2(toOcs * pt(14)), dl = p2(toOcs * pt(10));
  linearGraphics(g, x1, x2, dl, OdGeVector2d(std::cos(m_rotation), std::sin(m_rotation)));
  g.defPoints = {pt(13), pt(14), pt(10)};
}

void OdDbRadialDimension::buildGraphics(OdDbDimGraphics& g) const {
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  OdGePoint2d c = p2(toOcs * pt(10)), p = p2(toOcs * pt(15));
  OdGeVector2d u = p - c;
  g.measurement = u.length();
  g.prefix = L"R";
  if (u.isZeroLength()) return;
  u.normalize();
  OdGePoint2d end = p + u * (m_leaderLength > 0 ? m_leaderLength : g.arrow * 2);
  g.line(c, end);
  g.arrowAt(p, -u);
  g.putText(end + u * (g.gap + g.text), angleOf(u));
  g.defPoints = {pt(10), pt(15)};
}

void OdDbDiametricDimension::buildGraphics(OdDbDimGraphics& g) const {
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  OdGePoint2d a = p2(toOcs * pt(15)), b = p2(toOcs * pt(10));
  OdGeVector2d u = b - a;
  g.measurement = u.length();
  g.prefix = L"%%c";
  if (u.isZeroLength()) return;
  g.line(a, b);
  g.arrowAt(a, u);
  g.arrowAt(b, -u);
  double angle = OdDbDimGraphics::readable(angleOf(u));
  OdGeVector2d up = perp(OdGeVector2d(std::cos(angle), std::sin(angle)));
  g.putText(a + u * 0.5 + up * (g.text * 0.5 + g.gap), angle);
  g.defPoints = {pt(15), pt(10)};
}

void OdDb3PointAngularDimension::buildGraphics(OdDbDimGraphics& g) const {
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  OdGePoint2d c = p2(toOcs * pt(15)), x1 = p2(toOcs * pt(13)), x2 = p2(toOcs * pt(14)), ap = p2(toOcs * pt(10));
  double a1 = angleOf(x1 - c), a2 = angleOf(x2 - c), aa = angleOf(ap - c);
  // The arc runs through the arc point.
  if (norm2pi(aa - a1) > norm2pi(a2 - a1)) std::swap(a1, a2);
  bool swapped = norm2pi(angleOf(x1 - c) - a1) > 1e-9;
  angularGraphics(g, c, (ap - c).length(), a1, a2, swapped ? &x2 : &x1, swapped ? &x1 : &x2);
  g.defPoints = {pt(13), pt(14), pt(15), pt(10)};
}

void OdDb2LineAngularDimension::buildGraphics(OdDbDimGraphics& g) const {
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  OdGePoint2d s1 = p2(toOcs * pt(13)), e1 = p2(toOcs * pt(14)), s2 = p2(toOcs * pt(15)), e2 = p2(toOcs * pt(10));
  OdGePoint2d ap(pt(16).x, pt(16).y);
  OdGeVector2d d1 = e1 - s1, d2 = e2 - s2;
  double cross = d1.x * d2.y - d1.y * d2.x;
  g.angular = true;
  if (std::fabs(cross) < 1e-12 || d1.isZeroLength() || d2.isZeroLength()) return;
  double t = ((s2 - s1).x * d2.y - (s2 - s1).y * d2.x) / cross;
  OdGePoint2d c = s1 + d1 * t;
  // The four rays from the center; the arc point lies between two
  // neighbours, one of each line.
  double aa = angleOf(ap - c);
  double rays[4] = {angleOf(d1), angleOf(d1) + OdaPI, angleOf(d2), angleOf(d2) + OdaPI};
  double start = 0, end = 0, bestBack = 1e9, bestAhead = 1e9;
  for (double r : rays) {
    double back = norm2pi(aa - r), ahead = norm2pi(r - aa);
    if (back < bestBack) { bestBack = back; start = r; }
    if (ahead < bestAhead) { bestAhead = ahead; end = r; }
  }
  angularGraphics(g, c, (ap - c).length(), start, end, nullptr, nullptr);
  g.defPoints = {pt(13), pt(14), pt(15), pt(10)};
}

void OdDbOrdinateDimension::buildGraphics(OdDbDimGraphics& g) const {
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  OdGePoint2d o = p2(toOcs * pt(10)), f = p2(toOcs * pt(13)), l = p2(toOcs * pt(14));
  g.measurement = std::fabs(isUsingXAxis() ? f.x - o.x : f.y - o.y);
  OdGeVector2d d = l - f;
  if (d.isZeroLength()) return;
  OdGeVector2d n = d.normal();
  g.line(f + n * g.exo, l);
  g.putText(l + n * (g.gap + g.text), angleOf(n));
  g.defPoints = {pt(10), pt(13), pt(14)};
}

OdResult OdDbDimension::recomputeDimensionBlock(bool) {
  assertWriteEnabled();
  OdDbDatabase* db = database();
  if (!db) return eNoDatabase;
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::createObject();
  getDimstyleData(style);
  OdDbDimGraphics g;
  double scale = style->dimscale() > 0 ? style->dimscale() : 1.0;
  g.arrow = style->dimasz() * scale;
  g.tick = style->dimtsz() * scale;
  g.exo = style->dimexo() * scale;
  g.exe = style->dimexe() * scale;
  g.text = style->dimtxt() * scale;
  g.gap = std::fabs(style->dimgap()) * scale;
  g.dec = style->dimdec();
  g.adec = style->dimadec();
  g.zin = style->dimzin();
  g.tad = style->dimtad();
  g.lfac = style->dimlfac();
  g.sep = style->dimdsep() > 0 ? wchar_t(style->dimdsep()) : L'.';
  g.suppressExt1 = style->dimse1();
  g.suppressExt2 = style->dimse2();
  g.post = style->dimpost();
  buildGraphics(g);
  m_measurement = g.measurement;

  // The block: the one the dimension has, emptied, or a new anonymous one.
  OdDbBlockTableRecord* btr = nullptr;
  if (!m_blockId.isNull() && !m_blockId.isErased()) btr = oddbRaw<OdDbBlockTableRecord>(m_blockId);
  if (btr && !btr->getName().isEmpty() && btr->getName()[0] != L'*') btr = nullptr;  // a named block is kept
  if (btr) {
    OdDbObjectIdArray ids;
    btr->getEntityIds(ids);
    for (const auto& id : ids) {
      OdDbObjectPtr e = id.openObject(OdDb::kForWrite);
      if (!e.isNull()) e->erase(true);
    }
  } else {
    OdDbBlockTable* bt = oddbRaw<OdDbBlockTable>(db->getBlockTableId());
    if (!bt) return eNoDatabase;
    OdDbBlockTableRecordPtr rec = OdDbBlockTableRecord::createObject();
    rec->setName(L"*D");
    OdDbInternalWrite w(bt);
    m_blockId = bt->add(rec);
    btr = rec.get();
  }
  OdDbInternalWrite bw(btr);
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  const double elev = (OdGeMatrix3d::worldToPlane(m_normal) * pt(10)).z;
  auto w3 = [&](const OdGePoint2d& p) { return toWorld * OdGePoint3d(p.x, p.y, elev); };
  OdCmColor byBlock;
  byBlock.setColorMethod(OdCmEntityColor::kByBlock);
  auto add = [&](OdDbEntity* e) {
    btr->appendOdDbEntity(e);
    e->setLayer(db->getLayerZeroId(), false);
    e->setColor(byBlock, false);
  };
  for (const auto& l : g.lines) {
    OdDbLinePtr e = OdDbLine::createObject();
    e->setStartPoint(w3(l.a));
    e->setEndPoint(w3(l.b));
    add(e);
  }
  for (const auto& a : g.arcs) {
    OdDbArcPtr e = OdDbArc::createObject();
    e->setNormal(m_normal);
    e->setCenter(w3(a.c));
    e->setRadius(a.r);
    e->setStartAngle(a.a0);
    e->setEndAngle(a.a1);
    add(e);
  }
  for (const auto& a : g.arrows) {
    OdGeVector2d side = perp(a.back);
    if (g.tick > 0) {
      OdDbLinePtr e = OdDbLine::createObject();
      OdGeVector2d d = (a.back + side) * (g.tick * 0.5);
      e->setStartPoint(w3(a.tip - d));
      e->setEndPoint(w3(a.tip + d));
      add(e);
      continue;
    }
    OdDbSolidPtr e = OdDbSolid::createObject();
    e->setNormal(m_normal);
    OdGePoint2d t1 = a.tip + a.back * g.arrow + side * (g.arrow / 6.0);
    OdGePoint2d t2 = a.tip + a.back * g.arrow - side * (g.arrow / 6.0);
    e->setPointAt(0, OdGePoint3d(a.tip.x, a.tip.y, elev));
    e->setPointAt(1, OdGePoint3d(t1.x, t1.y, elev));
    e->setPointAt(2, OdGePoint3d(t2.x, t2.y, elev));
    e->setPointAt(3, OdGePoint3d(t2.x, t2.y, elev));
    add(e);
  }
  if (g.hasText) {
    if (isUsingDefaultTextPosition()) m_p[1] = OdGePoint3d(g.textAt.x, g.textAt.y, elev);
    OdString s = dimensionString(g, m_text);
    if (!s.isEmpty()) {
      OdDbMTextPtr e = OdDbMText::createObject();
      e->setNormal(m_normal);
      e->setLocation(toWorld * m_p[1]);
      OdGeVector3d dir(std::cos(g.textAngle), std::sin(g.textAngle), 0);
      dir.transformBy(toWorld);
      e->setDirection(dir);
      e->setTextHeight(g.text > 0 ? g.text : 1.0);
      e->setAttachment(OdDbMText::kMiddleCenter);
      e->setContents(s);
      add(e);
      OdDbObjectId txStyle = style->dimtxsty();
      if (!txStyle.isNull() && txStyle.isValid()) e->setTextStyle(txStyle);
    }
  }
  // Definition points on their own layer, which is not plotted.
  if (!g.defPoints.empty()) {
    OdDbObjectId defLayer = oddbEnsureRecord(db, db->getLayerTableId(), L"DEFPOINTS");
    if (OdDbLayerTableRecord* l = oddbRaw<OdDbLayerTableRecord>(defLayer)) {
      if (l->isPlottable()) {
        OdDbInternalWrite lw(l);
        l->setIsPlottable(false);
      }
    }
    for (const auto& p : g.defPoints) {
      OdDbPointPtr e = OdDbPoint::createObject();
      e->setPosition(p);
      btr->appendOdDbEntity(e);
      if (!defLayer.isNull()) e->setLayer(defLayer, false);
      e->setColor(byBlock, false);
    }
  }
  m_p[2] = OdGePoint3d();
  return eOk;
}

void OdDbDimension::subClose() {
  // A changed dimension gets its block made again (not while a drawing is
  // read: the file brings the blocks; not while changes are taken back).
  OdDbDatabase* db = database();
  if (!db || db->impl()->loading || db->impl()->undoing || !isWriteEnabled()) return;
  if (isModified() || isNewObject() || m_blockId.isNull() || m_blockId.isErased()) recomputeDimensionBlock();
}
