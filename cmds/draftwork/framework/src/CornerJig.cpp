#include "CornerJig.h"

#include <cmath>
#include <cwchar>

#include "GePoint2d.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"

namespace {

OdGePoint3d ucsToEcs(const OdGePoint3d& p, const OdGeVector3d& normal) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {0, 0, 0}, n[3] = {normal.x, normal.y, normal.z};
  hxdbUcs2Ecs(in, out, n, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d wcsToUcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {0, 0, 0};
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

}  // namespace

CHxGetCornerJig::~CHxGetCornerJig() = default;

int CHxGetCornerJig::dragCorner(const OdGePoint3d& firstCorner, const CString& prompt) {
  m_entity = OdDbPolyline::createObject();
  OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir());
  m_entity->setNormal(normal);
  m_firstCorner = firstCorner;
  OdGePoint3d e = ucsToEcs(firstCorner, normal);
  for (unsigned i = 0; i < 4; ++i) m_entity->addVertexAt(i, OdGePoint2d(e.x, e.y));
  m_entity->setElevation(e.z);
  m_entity->setClosed(true);
  setKeywordList(L"");
  setDispPrompt(L"%s", prompt.GetString());
  DragStatus s = drag();
  int r = s == kNormal ? RTNORM : (s == kCancel ? RTCAN : RTERROR);
  m_entity.release();
  return r;
}

HxEdJig::DragStatus CHxGetCornerJig::sampler() {
  DragStatus s = acquirePoint(m_sample);
  m_lastSample = m_sample;
  return s;
}

bool CHxGetCornerJig::update() {
  if (m_entity.isNull()) return true;
  m_sample = wcsToUcs(m_sample);
  OdGeVector3d normal = m_entity->normal();
  const OdGePoint3d corners[3] = {OdGePoint3d(m_sample.x, m_firstCorner.y, m_firstCorner.z), m_sample,
                                  OdGePoint3d(m_firstCorner.x, m_sample.y, m_firstCorner.z)};
  for (unsigned i = 0; i < 3; ++i) {
    OdGePoint3d e = ucsToEcs(corners[i], normal);
    m_entity->setPointAt(i + 1, OdGePoint2d(e.x, e.y));
  }
  return true;
}

int getCornerPoint(const wchar_t* prompt, const OdGePoint3d& firstCorner, OdGePoint3d& out) {
  CHxGetCornerJig jig;
  int r = jig.dragCorner(firstCorner, CString(prompt ? prompt : L""));
  if (r == RTNORM) out = jig.m_sample;
  return r;
}

int edGetPointWithJig(const OdGePoint3d* base, const wchar_t* prompt, const wchar_t* keywords, OdGePoint3d& out,
                      bool noLimits) {
  HxEdJig jig;
  jig.setUserInputControls(noLimits ? 0xC212 : 0xC202);
  if (prompt && *prompt)
    jig.setDispPrompt(L"%s", prompt);
  else
    jig.setDispPrompt(L"%s", ResText(25433, L"\n选择点: ").load());
  if (keywords && *keywords) jig.setKeywordList(keywords);
  OdGePoint3d p;
  HxEdJig::DragStatus s = base ? jig.acquirePoint(p, *base) : jig.acquirePoint(p);
  if (s == HxEdJig::kNormal) {
    out = p;
    return RTNORM;
  }
  if (s >= HxEdJig::kKW1 && s <= HxEdJig::kKW9) return RTKWORD;
  if (s == HxEdJig::kCancel) return RTCAN;
  if (s == HxEdJig::kNull) return RTNONE;
  return s;
}

int edGetPointSimple(const wchar_t* prompt, OdGePoint3d& out) {
  return edGetPointWithJig(nullptr, prompt, nullptr, out, false);
}

double recoverTypedNegativeAngle(int mode, double* direction, double defaultAngle) {
  HxEdJig jig;
  wchar_t buffer[2049] = {0};
  if (jig.acquireString(buffer, 2049) != HxEdJig::kNormal || !buffer[0] || wcscmp(buffer, L"\n") == 0)
    return defaultAngle;
  double v = 0;
  if (hxdbRawAngToF(buffer, 0, &v) != RTNORM || v >= 0) return defaultAngle;
  if (mode == 1) {
    const double turn = 6.283185307179586;
    v = std::fabs(v);
    while (v >= turn) v -= turn;
    if (direction) *direction = -1.0;
    return v;
  }
  if (mode == 0) return v;
  return defaultAngle;
}

int edGetStringWithJig(wchar_t* buffer) {
  if (!buffer) return RTERROR;
  HxEdJig jig;
  return jig.acquireString(buffer, 2049) == HxEdJig::kNormal ? RTNORM : RTERROR;
}
