#include "HxEdJig.h"

#include <cmath>
#include <cstdarg>

#include "GeVector3d.h"
#include "OdError.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedParse.h"
#include "hxedSession.h"
#include "hxedTexts.h"

using namespace hxed;

namespace hxed {
int readPointAnswer(const ReadAnswer& a, const double* baseUcs, const std::wstring& prompt, double out[3],
                    bool updateLastPoint);
}

ODRX_NO_CONS_DEFINE_MEMBERS(HxEdJig, OdRxObject)

HxEdJig::HxEdJig() = default;
HxEdJig::~HxEdJig() = default;

HxEdJig::DragStatus HxEdJig::sampler() { return kCancel; }
bool HxEdJig::update() { return true; }
OdDbEntity* HxEdJig::entity() const { return nullptr; }
OdDbDimDataPtrArray* HxEdJig::dimData(double) { return nullptr; }
OdResult HxEdJig::setDimValue(const void*, double) { return eNotApplicable; }
HxEdJig::DragStatus HxEdJig::acquireAngleEx(double& angle, const OdGePoint3d& base) { return acquireAngle(angle, base); }
HxEdJig::DragStatus HxEdJig::acquireDistEx(double& distance, const OdGePoint3d& base) {
  return acquireDist(distance, base);
}

void HxEdJig::setDispPrompt(const wchar_t* prompt, ...) {
  if (!prompt) {
    m_prompt.empty();
    return;
  }
  va_list args;
  va_start(args, prompt);
  m_prompt = OdString(odFormatWideV(prompt, args));
  va_end(args);
}

void HxEdJig::setKeywordList(const wchar_t* keywords) { m_keywords = keywords ? keywords : L""; }

HxEdJig::DragStatus HxEdJig::drag() {
  InputEventData begin;
  begin.prompt = m_prompt.c_str();
  notifyInput(kBeginDragSequence, begin);
  m_inSampler = true;
  m_sampleRead = false;
  DragStatus s = sampler();
  m_inSampler = false;
  if (s == kNoChange) s = kNormal;  // the typed value stands
  if (s == kNormal) update();
  InputEventData end;
  end.status = s;
  notifyInput(kEndDragSequence, end);
  return s;
}

namespace {

void toWcs(const double ucs[3], OdGePoint3d& out) {
  double w[3];
  ucsToWcs(ucs, w);
  out.set(w[0], w[1], w[2]);
}

void toUcs(const OdGePoint3d& p, double out[3]) {
  double w[3] = {p.x, p.y, p.z};
  wcsToUcs(w, out);
}

}  // namespace

HxEdJig::DragStatus HxEdJig::acquire(Kind kind, const OdGePoint3d* base, double* value, OdGePoint3d* point,
                                     OdString* text) {
  Session& s = session();
  // One answer per sample: later acquisitions of the same sample read it
  // again.
  ReadAnswer a;
  bool fresh = false;
  if (m_inSampler && m_sampleRead) {
    if (m_sampleStatus != kNormal) return DragStatus(m_sampleStatus);
    a.text = m_sampleText.str();
    a.modifiers = s.modifiers;
  } else if (!m_inSampler && kind == kStringKind) {
    *text = OdString(s.lastRawText);
    return kNormal;
  } else {
    for (;;) {
      a = readAnswer(m_prompt.str(), kind == kStringKind && !(m_controls & kAnyBlankTerminatesInput));
      fresh = true;
      m_sampleRead = m_inSampler;
      m_sampleText = OdString(a.text);
      if (a.cancelled) return DragStatus(m_sampleStatus = kCancel);
      if (a.text.empty() && kind != kStringKind) {
        if (m_controls & kNullResponseAccepted) return DragStatus(m_sampleStatus = kNull);
        print(text::kNoNull);
        continue;
      }
      HxKeywordList kl = hxParseKeywordList(m_keywords.c_str());
      int k = kl.match(a.text);
      // Keyword k answers kKW1 + k, also past the ninth (long option
      // lists such as the hatch prompt's use eleven).
      if (k >= 0 && kind != kStringKind) {
        s.lastInput = kl.globalAt(k);
        return DragStatus(m_sampleStatus = kKW1 + k);
      }
      break;
    }
  }
  m_sampleStatus = kNormal;
  HxUnits units = currentUnits();
  const bool noZero = m_controls & kNoZeroResponseAccepted, noNeg = m_controls & kNoNegativeResponseAccepted;
  double b[3] = {0, 0, 0};
  if (base) toUcs(*base, b);
  // A drag's input is point input to the document's input-context
  // reactors: a point answer ends as a point (WCS), a typed value as text.
  auto report = [&](const double* ucsPoint) {
    if (!fresh) return;
    InputEventData d;
    d.prompt = m_prompt.c_str();
    double w[3];
    if (ucsPoint) {
      ucsToWcs(ucsPoint, w);
      d.point = w;
      d.status = RTNORM;
    } else {
      s.lastInput = a.text;
      d.status = RTKWORD;
    }
    notifyInput(kEndGetPoint, d);
  };
  switch (kind) {
    case kStringKind:
      *text = OdString(a.text);
      return kNormal;
    case kPointKind: {
      double p[3];
      // A typed distance with a base point is a direct distance along the
      // cursor; the console has no cursor, so only 0 (the base point
      // itself) has a place.
      double direct = 0;
      if (base && !(m_controls & kDisableDirectDistanceInput) && hxParseDistance(a.text, units.lunits, direct) &&
          direct == 0) {
        *point = *base;
        report(b);
        return kNormal;
      }
      int r = readPointAnswer(a, base ? b : nullptr, m_prompt.str(), p, !(m_controls & kDontUpdateLastPoint));
      if (r == RTNORM) {
        toWcs(p, *point);
        report(p);
        return kNormal;
      }
      break;
    }
    case kDistKind: {
      double d = 0;
      double pointUcs[3] = {0, 0, 0};
      m_distFromPoint = false;
      if (hxParseDistance(a.text, units.lunits, d)) {
        // typed
      } else {
        HxTypedPoint tp;
        if (!hxParsePoint(a.text, units, tp)) break;
        double p[3];
        if (readPointAnswer(a, base ? b : nullptr, m_prompt.str(), p, false) != RTNORM) break;
        double dx = p[0] - b[0], dy = p[1] - b[1], dz = p[2] - b[2];
        d = std::sqrt(dx * dx + dy * dy + dz * dz);
        m_distFromPoint = true;
        pointUcs[0] = p[0];
        pointUcs[1] = p[1];
        pointUcs[2] = p[2];
        if (point) toWcs(p, *point);
      }
      if ((noZero && d == 0) || (noNeg && d < 0)) {
        print(noZero && d == 0 ? text::kNoZero : text::kNoNegative);
        m_sampleRead = false;
        return acquire(kind, base, value, point, text);
      }
      *value = d;
      report(m_distFromPoint ? pointUcs : nullptr);
      return kNormal;
    }
    case kAngleKind: {
      double dir = 0;
      double pointUcs[3] = {0, 0, 0};
      bool fromPoint = false;
      if (!hxParseDirection(a.text, units, dir)) {
        HxTypedPoint tp;
        if (!hxParsePoint(a.text, units, tp)) break;
        double p[3];
        if (readPointAnswer(a, base ? b : nullptr, m_prompt.str(), p, false) != RTNORM) break;
        dir = std::atan2(p[1] - b[1], p[0] - b[0]);
        if (dir < 0) dir += 2 * M_PI;
        fromPoint = true;
        pointUcs[0] = p[0];
        pointUcs[1] = p[1];
        pointUcs[2] = p[2];
      }
      if (noZero && dir == 0) {
        print(text::kNoZero);
        m_sampleRead = false;
        return acquire(kind, base, value, point, text);
      }
      *value = dir;
      report(fromPoint ? pointUcs : nullptr);
      return kNormal;
    }
  }
  // Other text: a sample of its own when accepted, else asked again.
  if (m_controls & kAcceptOtherInputString) {
    s.lastInput = a.text;
    return DragStatus(m_sampleStatus = kOther);
  }
  print(kind == kPointKind ? text::kNeedPoint : kind == kDistKind ? text::kNeedDistance : text::kNeedAngle);
  m_sampleRead = false;
  return acquire(kind, base, value, point, text);
}

HxEdJig::DragStatus HxEdJig::acquirePoint(OdGePoint3d& point) {
  return acquire(kPointKind, nullptr, nullptr, &point, nullptr);
}
HxEdJig::DragStatus HxEdJig::acquirePoint(OdGePoint3d& point, const OdGePoint3d& base) {
  return acquire(kPointKind, &base, nullptr, &point, nullptr);
}
HxEdJig::DragStatus HxEdJig::acquireDist(double& d) { return acquire(kDistKind, nullptr, &d, nullptr, nullptr); }
HxEdJig::DragStatus HxEdJig::acquireDist(double& d, const OdGePoint3d& base) {
  return acquire(kDistKind, &base, &d, nullptr, nullptr);
}
HxEdJig::DragStatus HxEdJig::acquireDistEx(double& d, const OdGePoint3d& base, OdGePoint3d& point,
                                           bool& pointGiven) {
  point = base;
  m_distFromPoint = false;
  const DragStatus s = acquire(kDistKind, &base, &d, &point, nullptr);
  pointGiven = s == kNormal && m_distFromPoint;
  if (!pointGiven) point = base;
  return s;
}
HxEdJig::DragStatus HxEdJig::acquireAngle(double& a) { return acquire(kAngleKind, nullptr, &a, nullptr, nullptr); }
HxEdJig::DragStatus HxEdJig::acquireAngle(double& a, const OdGePoint3d& base) {
  return acquire(kAngleKind, &base, &a, nullptr, nullptr);
}
HxEdJig::DragStatus HxEdJig::acquireString(OdString& text) {
  return acquire(kStringKind, nullptr, nullptr, nullptr, &text);
}
HxEdJig::DragStatus HxEdJig::acquireString(wchar_t* text, size_t size) {
  if (!text || size == 0) return kCancel;
  OdString t;
  DragStatus s = acquireString(t);
  size_t n = size_t(t.getLength()) < size ? size_t(t.getLength()) : size - 1;
  t.str().copy(text, n);
  text[n] = 0;
  return s;
}
