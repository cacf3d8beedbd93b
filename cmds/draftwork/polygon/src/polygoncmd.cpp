#include "polygoncmd.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbVertex.h"
#include "HxApDocManager.h"
#include "HxGlobalVarManager.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxut.h"

DW_DEFINE_COMMAND_ENTRY(CHxPolygonCmd, L"PolygonCmd")

namespace {

const double kPi = 3.141592653589793;
const wchar_t* const kModeKey = L"GlbKey_Polygon_Mode";

OdGePoint3d toUcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d toWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d ucsToEcs(const OdGePoint3d& ucs, const OdGeVector3d& normal) {
  const OdGePoint3d w = toWcs(ucs);
  double in[3] = {w.x, w.y, w.z}, out[3] = {w.x, w.y, w.z};
  const double n[3] = {normal.x, normal.y, normal.z};
  hxdbWcs2Ecs(in, out, n, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

double angleOf(const OdGePoint3d& from, const OdGePoint3d& to) {
  const ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
  return hxutAngle(a, b);
}

HxEdInputPointManager* inputPointManager() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->inputPointManager() : nullptr;
}

short readShort(const wchar_t* name, short fallback) {
  resbuf rb{};
  if (hxedGetVar(name, &rb) == RTNORM && rb.restype == RTSHORT) return rb.resval.rint;
  return fallback;
}

}  // namespace

// ---------------------------------------------------------------------------
// The jig

CHxPolygonJig::CHxPolygonJig(CHxPolygonCmd* command) : m_command(command) {}

CHxPolygonJig::~CHxPolygonJig() {
  // Appended or not, the jig lets go of its preview.
  if (m_polyline) m_polyline->release();
}

OdDbEntity* CHxPolygonJig::entity() const { return m_polyline; }

void CHxPolygonJig::endGetPoint(int status, const OdGePoint3d& point, const OdString& keyword) {
  if (status == RTKWORD) m_typed = !keyword.isEmpty() && std::wcstod(keyword.c_str(), nullptr) != 0;
  m_reported = point;
}

bool CHxPolygonJig::createPreview(const OdGePoint3d& baseUcs) {
  m_normal = ucsXDir().crossProduct(ucsYDir()).normal();
  m_thickness = 0;
  resbuf rb{};
  if (hxedGetVar(L"THICKNESS", &rb) == RTNORM && rb.restype == RTREAL) m_thickness = rb.resval.rreal;
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  if (p.isNull()) return false;
  m_vertices.clear();
  for (int i = 0; i < m_sides; ++i) {
    p->addVertexAt(unsigned(i), OdGePoint2d(0, 0), 0.0);
    m_vertices.append(OdGePoint3d());
  }
  p->setClosed(true);
  p->setNormal(m_normal);
  p->setThickness(m_thickness);
  p->setElevation(ucsToEcs(baseUcs, m_normal).z);
  m_polyline = p.detach();
  return true;
}

void CHxPolygonJig::computeVertices() {
  const int n = m_sides;
  if (n < 3) return;
  double start = 0, radius = 0, z = 0;
  double shift = 0;
  if (m_mode == kEdge) {
    m_halfEdge = m_firstPoint.distanceTo(m_cursor) * 0.5;
    const double a = angleOf(m_firstPoint, m_cursor);
    const double alpha = (n - 2) * kPi / double(float(2 * n));
    m_radius = m_halfEdge / std::cos(alpha);
    // The centre lies left of the directed edge: counterclockwise order.
    m_centre = m_firstPoint + OdGeVector3d(std::cos(alpha + a), std::sin(alpha + a), 0) * m_radius;
    m_centre.z = m_firstPoint.z;
    start = angleOf(m_centre, m_firstPoint);
    radius = m_radius;
  } else {
    const double alpha = double(n - 2) / double(2 * n) * kPi;
    const bool odd = n % 2 != 0;
    const bool inscribed = m_mode == kInscribed;
    if (m_typed)
      start = (inscribed == odd) ? kPi / 2 : kPi / n + kPi / 2;
    else
      start = angleOf(m_centre, m_cursor);
    radius = inscribed ? m_radius : m_radius / std::sin(alpha);
    if (!inscribed) shift = kPi / n;
    resbuf rb{};
    if (hxedGetVar(L"ELEVATION", &rb) == RTNORM && rb.restype == RTREAL) z = rb.resval.rreal;
  }
  m_vertices.setLogicalLength(unsigned(n));
  for (int i = 0; i < n; ++i) {
    const double t = start + 2 * kPi * i / n - shift;
    const OdGePoint3d ucs(m_centre.x + radius * std::cos(t), m_centre.y + radius * std::sin(t), z);
    m_vertices[unsigned(i)] = ucsToEcs(ucs, m_normal);
  }
}

HxEdJig::DragStatus CHxPolygonJig::sampler() {
  if (m_mode == kEdge) {
    setUserInputControls(0xA000);
    setSpecialCursorType(kCrosshair);
    OdGePoint3d point;
    const DragStatus status = acquirePoint(point, toWcs(m_firstPoint));
    if (status != kNormal) return status;
    point = toUcs(point);
    point.z = m_firstPoint.z;
    if (point.isEqualTo(m_cursor)) return kNoChange;
    m_cursor = point;
    return status;
  }
  if (m_mode == kInscribed || m_mode == kCircumscribed) {
    setUserInputControls(0xA068);
    setSpecialCursorType(kRubberBand);
    m_typed = false;
    double d = m_radius;
    const DragStatus status = acquireDist(d, toWcs(m_centre));
    if (status != kNormal) return status;
    m_radius = d;
    if (m_typed) return kNormal;
    const OdGePoint3d reported = toUcs(m_reported);
    if (reported.isEqualTo(m_cursor)) return kNoChange;
    m_cursor = reported;
    return kNormal;
  }
  return kCancel;
}

bool CHxPolygonJig::update() {
  computeVertices();
  if (m_polyline)
    for (unsigned i = 0; i < m_vertices.size() && i < m_polyline->numVerts(); ++i)
      m_polyline->setPointAt(i, OdGePoint2d(m_vertices[i].x, m_vertices[i].y));
  return true;
}

OdDbObjectId CHxPolygonJig::makeEntity() {
  const short plinetype = readShort(L"PLINETYPE", 2);
  if (plinetype == 1 || plinetype == 2) {
    m_polyline->setThickness(m_thickness);
    return append();
  }
  // Old-style polylines asked for: a simple 2D polyline of the same corners.
  OdDb2dPolylinePtr old = OdDb2dPolyline::createObject();
  old->setPolyType(OdDb::k2dSimplePoly);
  old->setElevation(0);
  old->setDefaultStartWidth(0);
  old->setDefaultEndWidth(0);
  for (const OdGePoint3d& v : m_vertices) {
    OdDb2dVertexPtr vertex = OdDb2dVertex::createObject();
    vertex->setPosition(OdGePoint3d(v.x, v.y, 0));
    old->appendVertex(vertex.get());
  }
  old->setClosed(true);
  old->setNormal(m_normal);
  old->setThickness(m_thickness);
  old->setElevation(m_polyline->elevation());
  OdDbDatabase* db = oddbHostApplicationServices() ? oddbHostApplicationServices()->workingDatabase() : nullptr;
  if (db) {
    OdDbObjectPtr space;
    if (oddbOpenObject(space, db->currentSpaceId(), OdDb::kForWrite) == eOk) {
      if (OdDbBlockTableRecord* btr = OdDbBlockTableRecord::cast(space.get()).get()) btr->appendOdDbEntity(old.get());
    }
  }
  return OdDbObjectId();
}

OdDbObjectId CHxPolygonJig::runCentre(const OdGePoint3d& centre, int sides, bool inscribed) {
  m_sides = sides;
  m_centre = centre;
  m_cursor = centre;
  if (!createPreview(centre)) return OdDbObjectId();
  m_mode = inscribed ? kInscribed : kCircumscribed;
  HxEdInputPointManager* manager = inputPointManager();
  if (manager) manager->addInputContextReactor(this);
  setDispPrompt(L"%s", ResText(20326, L"\n指定圆的半径: ").load());
  const DragStatus status = drag();
  if (manager) manager->removeInputContextReactor(this);
  return status == kNormal ? makeEntity() : OdDbObjectId();
}

OdDbObjectId CHxPolygonJig::runEdge(const OdGePoint3d& firstEdgePoint, int sides) {
  m_sides = sides;
  m_firstPoint = firstEdgePoint;
  m_cursor = firstEdgePoint;
  if (!createPreview(firstEdgePoint)) return OdDbObjectId();
  m_mode = kEdge;
  setDispPrompt(L"%s", ResText(20329, L"指定边的第二个端点: ").load());
  const DragStatus status = drag();
  return status != kCancel ? makeEntity() : OdDbObjectId();
}

// ---------------------------------------------------------------------------
// The command

int CHxPolygonCmd::execute() {
  HxGlobalVarManager* store = HxGlobalVarManager::instance();
  int readStatus = 4;
  if (store) {
    store->reg(2, CString(kModeKey));
    short mode = 1;
    readStatus = store->get(CString(kModeKey), mode);
    m_mode = readStatus == 0 ? mode : 1;
  }

  // The number of sides.
  short sides = readShort(L"POLYSIDES", 4);
  // Kept: the loaded text lives only as long as its ResText.
  const std::wstring sidesText = ResText(20323, L"输入边的数目 ").load();
  std::wstring prompt = odFormatWide(L"%s<%d>: ", sidesText.c_str(), int(sides));
  for (;;) {
    hxedInitGet(128, nullptr);
    int n = 0;
    const int status = hxedGetInt(prompt.c_str(), &n);
    if (status == RTCAN || status == RTERROR) return readStatus;
    if (status == RTNONE) break;
    if (status == RTNORM && n >= 3 && n <= 1024) {
      sides = short(n);
      break;
    }
    hxutPrintf(L"%s", ResText(20324, L"\n需要 3 和 1024 之间的整数.").load());
    hxedTerminalLsp(0);
    prompt = odFormatWide(L"\n%s<%d>: ", sidesText.c_str(), int(sides));
  }
  hxedSetVarI(L"POLYSIDES", sides);

  // Centre or Edge.
  hxedInitGet(519, ResKeyword(30077, L"Edge _Edge").load());
  ads_point p = {0, 0, 0};
  const int method = hxedGetPoint(nullptr, ResText(20325, L"\n指定正多边形的中心点或 [边(E)]: ").load(), p);
  if (method == RTKWORD) {
    ads_point first = {0, 0, 0};
    for (;;) {
      hxedInitGet(1, nullptr);
      const int status = hxedGetPoint(nullptr, ResText(20328, L"指定边的第一个端点: ").load(), first);
      if (status == RTCAN) return readStatus;
      if (status == RTNORM) break;
    }
    const OdGePoint3d firstPoint(first[0], first[1], first[2]);
    setSysVarPoint3d(L"LASTPOINT", firstPoint);
    CHxPolygonJig jig(this);
    jig.runEdge(firstPoint, sides);
    return readStatus;
  }
  if (method != RTNORM) return readStatus;
  const OdGePoint3d centre(p[0], p[1], p[2]);

  hxedInitGet(6, ResKeyword(30078, L"Inscribed Circumscribed _Inscribed Circumscribed").load());
  const std::wstring modePrompt =
      odFormatWide(L"%s<%c>:", ResText(20327, L"\n输入选项 [内接于圆(I)/外切于圆(C)] ").load(), m_mode == 1 ? L'I' : L'C');
  wchar_t answer[256] = {0};
  const int kw = hxedGetKword(modePrompt.c_str(), answer, 256);
  if (kw == RTCAN) return readStatus;
  if (kw == RTNONE) std::wcscpy(answer, m_mode == 1 ? L"Inscribed" : L"Circumscribed");
  addPointMonitor();
  bool known = true;
  if (OdString(answer).iCompare(L"Inscribed") == 0)
    m_mode = 1;
  else if (OdString(answer).iCompare(L"Circumscribed") == 0)
    m_mode = 0;
  else
    known = false;
  if (known) {
    if (store) store->set(CString(kModeKey), m_mode);
    CHxPolygonJig jig(this);
    jig.runCentre(centre, sides, m_mode == 1);
  }
  removePointMonitor();
  return readStatus;
}
