#include "JigBases.h"

#include <cmath>
#include <cwchar>
#include <new>

#include "OdAlloc.h"

namespace {
void* sdkAlloc(size_t size) {
  void* p = odrxAlloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

void* AcEdJigEx::operator new(size_t size) { return sdkAlloc(size); }
void AcEdJigEx::operator delete(void* p) { odrxFree(p); }
void* CHxCommonJig::operator new(size_t size) { return sdkAlloc(size); }
void CHxCommonJig::operator delete(void* p) { odrxFree(p); }

void AcEdJigEx::setOptionText(const wchar_t* text) {
  if (text && *text)
    m_optionText = text;
  else
    m_optionText.clear();
}

void AcEdJigEx::applyOptions() {
  if (!m_optionText.empty()) setKeywordList(m_optionText.c_str());
  setSpecialCursorType(m_specialCursor);
  HxEdJig::setUserInputControls(m_userInputControls);
}

HxEdJig::DragStatus AcEdJigEx::acquireAngleEx(double& angle, const OdGePoint3d& basePoint) {
  return acquireAngle(angle, basePoint);
}

void CHxCommonJig::setKeywordText(const wchar_t* text) {
  m_keywordText.Empty();
  if (text && *text) m_keywordText = text;
}

void CHxCommonJig::setUseBasePoint(int flag) {
  if ((flag != 0) == (m_useBasePoint != 0)) return;
  m_useBasePoint = flag;
  m_specialCursor = flag ? -1 : 11;
}

void CHxCommonJig::applyOptions() {
  setSpecialCursorType(m_specialCursor);
  HxEdJig::setUserInputControls(m_userInputControls);
  setKeywordList(m_keywordText.IsEmpty() ? nullptr : m_keywordText.GetString());
}

HxEdJig::DragStatus CHxCommonJig::sampler() {
  applyOptions();
  switch (m_acquireMode) {
    case kPoint: return samplePoint();
    case kDistance: return sampleDistance();
    case kAngle: return sampleAngle();
    case kText: return sampleText();
    default: return kNormal;
  }
}

HxEdJig::DragStatus CHxCommonJig::samplePoint() {
  OdGePoint3d p;
  DragStatus s = m_useBasePoint ? acquirePoint(p, m_basePoint) : acquirePoint(p);
  if (s != kNormal) return s;
  if (m_lastPoint.distanceTo(p) < 1e-10) return kNoChange;
  m_lastPoint = p;
  return kNormal;
}

HxEdJig::DragStatus CHxCommonJig::sampleDistance() {
  double d = 0;
  DragStatus s = m_useBasePoint ? acquireDist(d, m_basePoint) : acquireDist(d);
  if (s != kNormal) return s;
  if (std::fabs(m_lastDistance - d) > 1e-10) {
    m_lastDistance = d;
    return kNormal;
  }
  return kNoChange;
}

HxEdJig::DragStatus CHxCommonJig::sampleAngle() {
  double a = 0;
  DragStatus s = m_useBasePoint ? acquireAngle(a, m_basePoint) : acquireAngle(a);
  if (s != kNormal) return s;
  if (std::fabs(m_lastAngle - a) > 1e-10) {
    m_lastAngle = a;
    return kNormal;
  }
  return kNoChange;
}

HxEdJig::DragStatus CHxCommonJig::sampleText() {
  wchar_t buffer[2049] = {0};
  DragStatus s = acquireString(buffer, 2049);
  if (s != kNormal) return s;
  if (wcscasecmp(buffer, m_lastText) == 0) return kNoChange;
  // A longer text is cut to what the member holds.
  wmemset(m_lastText, 0, kTextCapacity + 1);
  wcsncpy(m_lastText, buffer, kTextCapacity);
  return kNormal;
}
