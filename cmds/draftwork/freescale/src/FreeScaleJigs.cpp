#include "FreeScaleJigs.h"

#include <cmath>

#include "FreeScaleCmd.h"
#include "GeScale3d.h"
#include "PakEntity.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"

namespace {

OdGePoint3d ucsToWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3];
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

// The prompt with "<value>" in place of %s when the remembered value is
// above 0, else with nothing there.
OdString withDefault(const wchar_t* format, double remembered) {
  OdString shown;
  if (remembered > 0) shown.format(L"<%s>", formatScaleValue(remembered).GetString());
  OdString prompt;
  prompt.format(format, shown.c_str());
  return prompt;
}

// Diagonal elements of the result that would flatten or lose the objects
// become 1, with the message.
void checkDiagonalOf(OdGeMatrix3d& m) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(m(i, i)) < 1e-8) resetInvalidScale(m(i, i), 1.0);
}

const int kFactorControls = 2082;  // Enter, zero refused, other text
const int kLengthControls = 2146;  // also negative refused
const int kRectControls = 226;     // zero and negative refused, 3D points

}  // namespace

// ---------------------------------------------------------------------------
// The non-uniform scale jig

CHxNonUniformScaleJig::CHxNonUniformScaleJig() {
  m_samplers[0] = &CHxNonUniformScaleJig::sampleXFactor;
  m_samplers[1] = &CHxNonUniformScaleJig::sampleXLength;
  m_samplers[2] = &CHxNonUniformScaleJig::sampleYFactor;
  m_samplers[3] = &CHxNonUniformScaleJig::sampleYLength;
}

CHxNonUniformScaleJig::~CHxNonUniformScaleJig() = default;

HxEdJig::DragStatus CHxNonUniformScaleJig::sampler() {
  applyOptions();
  auto it = m_samplers.find(m_state);
  if (it == m_samplers.end()) return kNoChange;
  return (this->*(it->second))();
}

bool CHxNonUniformScaleJig::update() {
  if (!m_preview) return false;
  m_preview->rebuildClones();
  m_preview->transformBy(m_dragMatrix);
  m_dragMatrix.setToIdentity();
  return true;
}

OdDbEntity* CHxNonUniformScaleJig::entity() const { return m_preview; }

void CHxNonUniformScaleJig::setScaling(double sx, double sy, double sz) {
  m_dragMatrix.setToScaling(OdGeScale3d(sx, sy, sz), m_basePoint);
  m_scale[0] = sx;
  m_scale[1] = sy;
  m_scale[2] = sz;
  m_matrix = m_dragMatrix;
}

void CHxNonUniformScaleJig::applyXFactor() { setScaling(m_xFactor, 1, 1); }
void CHxNonUniformScaleJig::applyYFactor() { setScaling(m_scale[0], m_yFactor, 1); }
void CHxNonUniformScaleJig::applyXLengths() { setScaling(m_xNewLength / m_xRefLength, 1, 1); }
void CHxNonUniformScaleJig::applyYLengths() { setScaling(m_scale[0], m_yNewLength / m_yRefLength, 1); }

void CHxNonUniformScaleJig::setXReference(double length) {
  m_xRefLength = length;
  currentFreeScaleData().xRefLength = length;
  m_promptFormat = ResText(55025, L"\nNew scale or [Point]%s: ").load();
  m_prompt = withDefault(m_promptFormat.c_str(), currentFreeScaleData().xNewLength);
  // The console takes each answer as the first sample of its prompt: the
  // keywords of the new step are in place before it.
  setOptionText(L"Point");
  setUserInputControls(kLengthControls);
}

void CHxNonUniformScaleJig::setYReference(double length) {
  m_yRefLength = length;
  currentFreeScaleData().yRefLength = length;
  m_promptFormat = ResText(55025, L"\nNew scale or [Point]%s: ").load();
  m_prompt = withDefault(m_promptFormat.c_str(), currentFreeScaleData().yNewLength);
  setOptionText(L"Point");
  setUserInputControls(kLengthControls);
}

HxEdJig::DragStatus CHxNonUniformScaleJig::sampleXFactor() {
  double d = 0;
  DragStatus st = acquireDist(d, m_basePoint);
  if (st != kNormal) return st;
  setOptionText(L"Copy Reference");
  setUserInputControls(kFactorControls);
  if (std::fabs(d) < 1e-10) {
    m_dragMatrix.setToIdentity();
    m_matrix.setToIdentity();
    return kNoChange;
  }
  m_xFactor = d;
  applyXFactor();
  if (m_xFactor >= 1e7 || m_yFactor >= 1e7) {
    m_dragMatrix.setToIdentity();
    return kNoChange;
  }
  return kNormal;
}

HxEdJig::DragStatus CHxNonUniformScaleJig::sampleXLength() {
  double d = 0;
  DragStatus st = acquireDist(d, m_basePoint);
  if (st != kNormal) return st;
  setOptionText(L"Point");
  setUserInputControls(kLengthControls);
  if (std::fabs(d) < 1e-10) return kNoChange;
  m_xNewLength = d;
  applyXLengths();
  currentFreeScaleData().xNewLength = d;
  if (m_xFactor >= 1e7 || m_yFactor >= 1e7) {
    m_dragMatrix.setToIdentity();
    return kNoChange;
  }
  return kNormal;
}

HxEdJig::DragStatus CHxNonUniformScaleJig::sampleYFactor() {
  double d = 0;
  DragStatus st = acquireDist(d, m_basePoint);
  if (st != kNormal) return st;
  setOptionText(L"Reference");
  setUserInputControls(kFactorControls);
  if (std::fabs(d) < 1e-10) {
    m_dragMatrix.setToIdentity();
    m_matrix.setToIdentity();
    return kNoChange;
  }
  m_yFactor = d;
  applyYFactor();
  if (m_xFactor >= 1e7 || m_yFactor >= 1e7) {
    m_dragMatrix.setToIdentity();
    return kNoChange;
  }
  return kNormal;
}

HxEdJig::DragStatus CHxNonUniformScaleJig::sampleYLength() {
  double d = 0;
  DragStatus st = acquireDist(d, m_basePoint);
  if (st != kNormal) return st;
  setOptionText(L"Point");
  setUserInputControls(kLengthControls);
  if (std::fabs(d) < 1e-10) return kNoChange;
  m_yNewLength = d;
  applyYLengths();
  currentFreeScaleData().yNewLength = d;
  if (m_xFactor >= 1e7 || m_yFactor >= 1e7) {
    m_dragMatrix.setToIdentity();
    return kNoChange;
  }
  return kNormal;
}

int CHxNonUniformScaleJig::run(PakEntity* preview, const OdGePoint3d& basePointUcs) {
  if (!preview) return kCancel;
  m_basePoint = ucsToWcs(basePointUcs);
  m_preview = preview;
  m_dragMatrix.setToIdentity();
  const int result = askXScale();
  return result == 0 ? askYScale() : result;
}

int CHxNonUniformScaleJig::askXScale() {
  sFreeScaleData& record = currentFreeScaleData();
  m_state = 0;
  m_promptFormat = ResText(55023, L"\nSpecify X scale factor or [Copy(C)/Reference(R)]%s: ").load();
  m_prompt = withDefault(m_promptFormat.c_str(), record.xFactor);
  setOptionText(L"Copy Reference");
  setUserInputControls(kFactorControls);
  for (bool done = false; !done;) {
    setDispPrompt(L"%s", m_prompt.c_str());
    const DragStatus st = drag();
    switch (st) {
      case kCancel: return kCancel;
      case kNull:
        if (m_state == 0 && record.xFactor > 0) {
          m_xFactor = record.xFactor;
          applyXFactor();
          done = true;
        } else if (m_state == 1 && record.xNewLength > 0) {
          m_xNewLength = record.xNewLength;
          applyXLengths();
          done = true;
        }
        break;
      case kNormal:
        if (m_state == 0 && m_xFactor > 0) record.xFactor = m_xFactor;
        if (m_state == 1 && m_xNewLength > 0) record.xNewLength = m_xNewLength;
        done = true;
        break;
      case kKW1:
        if (m_state == 0) {
          m_copy = true;
        } else {
          hxedInitGet(6, nullptr);
          double d = 0;
          const int r = hxedGetDist(nullptr, ResText(55019, L"\nSpecify First Point: ").load(), &d);
          if (r == RTNORM && d > 0) {
            m_xNewLength = d;
            applyXLengths();
            done = true;
          } else if (r == RTNONE) {
            if (record.xNewLength > 0) {
              m_xNewLength = record.xNewLength;
              applyXLengths();
              done = true;
            }
          } else {
            return kCancel;
          }
        }
        break;
      case kKW2: {
        const OdString prompt = withDefault(ResText(55027, L"\nSpecify length%s:").load(), record.xRefLength);
        hxedInitGet(6, nullptr);
        double length = 0;
        const int r = hxedGetDist(nullptr, prompt.c_str(), &length);
        if (r == RTNORM) {
          if (length > 0) setXReference(length);
          m_state = 1;
        } else if (r == RTNONE) {
          if (record.xRefLength > 0) {
            setXReference(record.xRefLength);
            m_state = 1;
          }
        } else {
          return kCancel;
        }
        break;
      }
      default: hxutPrintf(L"%s", ResText(55026, L"Need Dist or 2 Points.\n").load());
    }
  }
  checkDiagonalOf(m_matrix);
  return 0;
}

int CHxNonUniformScaleJig::askYScale() {
  sFreeScaleData& record = currentFreeScaleData();
  m_state = 2;
  m_promptFormat = ResText(55028, L"\nSpecify Y scale factor or [Reference(R)]%s: ").load();
  m_prompt = withDefault(m_promptFormat.c_str(), record.yFactor);
  setOptionText(L"Reference");
  setUserInputControls(kFactorControls);
  for (bool done = false; !done;) {
    setDispPrompt(L"%s", m_prompt.c_str());
    const DragStatus st = drag();
    switch (st) {
      case kCancel: return kCancel;
      case kNull:
        if (m_state == 2 && record.yFactor > 0) {
          m_yFactor = record.yFactor;
          applyYFactor();
          done = true;
        } else if (m_state == 3 && record.yNewLength > 0) {
          m_yNewLength = record.yNewLength;
          applyYLengths();
          done = true;
        }
        break;
      case kNormal:
        if (m_state == 2 && m_yFactor > 0) record.yFactor = m_yFactor;
        if (m_state == 3 && m_yNewLength > 0) record.yNewLength = m_yNewLength;
        done = true;
        break;
      case kKW1:
        if (m_state == 2) {
          const OdString prompt = withDefault(ResText(55027, L"\nSpecify length%s:").load(), record.yRefLength);
          hxedInitGet(6, nullptr);
          double length = 0;
          const int r = hxedGetDist(nullptr, prompt.c_str(), &length);
          if (r == RTNORM) {
            if (length > 0) setYReference(length);
            m_state = 3;
          } else if (r == RTNONE) {
            if (record.yRefLength > 0) {
              setYReference(record.yRefLength);
              m_state = 3;
            }
          } else {
            return kCancel;
          }
        } else {
          hxedInitGet(6, nullptr);
          double d = 0;
          const int r = hxedGetDist(nullptr, ResText(55019, L"\nSpecify First Point: ").load(), &d);
          if (r == RTNORM && d > 0) {
            m_yNewLength = d;
            applyYLengths();
            done = true;
          } else if (r == RTNONE) {
            if (record.yNewLength > 0) {
              m_yNewLength = record.yNewLength;
              applyYLengths();
              done = true;
            }
          } else {
            return kCancel;
          }
        }
        break;
      default: hxutPrintf(L"%s", ResText(55026, L"Need Dist or 2 Points.\n").load());
    }
  }
  checkDiagonalOf(m_matrix);
  return 0;
}

// ---------------------------------------------------------------------------
// The rectangle jig

CHxRectScaleJig::CHxRectScaleJig() {
  m_samplers[0] = &CHxRectScaleJig::sampleCorner;
  m_samplers[1] = &CHxRectScaleJig::sampleDimensions;
}

CHxRectScaleJig::~CHxRectScaleJig() = default;

HxEdJig::DragStatus CHxRectScaleJig::sampler() {
  applyOptions();
  auto it = m_samplers.find(m_state);
  if (it == m_samplers.end()) return kNoChange;
  return (this->*(it->second))();
}

bool CHxRectScaleJig::update() {
  if (!m_preview) return false;
  m_preview->rebuildClones();
  m_preview->setCorners(m_preview->firstCorner(), m_preview->secondCorner());
  m_preview->transformBy(m_dragMatrix);
  m_dragMatrix.setToIdentity();
  return true;
}

OdDbEntity* CHxRectScaleJig::entity() const { return m_preview; }

bool CHxRectScaleJig::anchorFor(const OdGePoint3d& point, OdGePoint3d& anchor, double& signX, double& signY) const {
  switch (freeScaleDragQuadrant(m_firstPoint, point)) {
    case 1: anchor = m_extMin, signX = 1, signY = 1; return true;
    case 2: anchor = OdGePoint3d(m_extMax.x, m_extMin.y, 0), signX = -1, signY = 1; return true;
    case 3: anchor = m_extMax, signX = -1, signY = -1; return true;
    case 4: anchor = OdGePoint3d(m_extMin.x, m_extMax.y, 0), signX = 1, signY = -1; return true;
    default: return false;
  }
}

void CHxRectScaleJig::fit(const OdGePoint3d& anchor, double sx, double sy) {
  m_scaleMatrix.setToScaling(OdGeScale3d(sx, sy, 1), anchor);
  m_dragMatrix = m_moveMatrix * m_scaleMatrix;
}

HxEdJig::DragStatus CHxRectScaleJig::sampleCorner() {
  setOptionText(L"Copy Dimension");
  OdGePoint3d p;
  DragStatus st = acquirePoint(p, m_firstPoint);
  if (st != kNormal) return st;
  if (p.distanceTo(m_firstPoint) < 1e-10) {
    m_dragMatrix.setToIdentity();
    m_scaleMatrix.setToIdentity();
    m_scaleMatrix(0, 0) = 0;
    m_scaleMatrix(1, 1) = 0;
    return kNoChange;
  }
  OdGePoint3d anchor;
  double signX, signY;
  if (!anchorFor(p, anchor, signX, signY)) {
    m_dragMatrix.setToIdentity();
    return kNoChange;
  }
  m_moveMatrix = OdGeMatrix3d::translation(m_firstPoint - anchor);
  fit(anchor, std::fabs(p.x - m_firstPoint.x) / std::fabs(m_extMax.x - m_extMin.x),
      std::fabs(p.y - m_firstPoint.y) / std::fabs(m_extMax.y - m_extMin.y));
  m_preview->setCorners(m_preview->firstCorner(), p);
  return kNormal;
}

HxEdJig::DragStatus CHxRectScaleJig::sampleDimensions() {
  setOptionText(L"Copy Dimension");
  OdGePoint3d p;
  DragStatus st = acquirePoint(p);
  if (st != kNormal) return st;
  if (p.distanceTo(m_firstPoint) < 1e-10) {
    m_dragMatrix.setToIdentity();
    m_scaleMatrix.setToIdentity();
    m_scaleMatrix(0, 0) = 0;
    m_scaleMatrix(1, 1) = 0;
    return kNoChange;
  }
  OdGePoint3d anchor;
  double signX, signY;
  if (!anchorFor(p, anchor, signX, signY)) {
    m_dragMatrix.setToIdentity();
    return kNoChange;
  }
  const OdGePoint3d far(m_firstPoint.x + signX * m_length, m_firstPoint.y + signY * m_width, 0);
  m_moveMatrix = OdGeMatrix3d::translation(m_firstPoint - anchor);
  if (m_length > 0 && m_width > 0) {
    fit(anchor, m_length / std::fabs(m_extMax.x - m_extMin.x), m_width / std::fabs(m_extMax.y - m_extMin.y));
    m_preview->setCorners(m_preview->firstCorner(), far);
  }
  return kNormal;
}

int CHxRectScaleJig::run(CPakEntityRect* preview, const OdGePoint3d& firstPointUcs, const OdGePoint3d& extMin,
                         const OdGePoint3d& extMax) {
  if (!preview) return kCancel;
  m_firstPoint = ucsToWcs(firstPointUcs);
  m_preview = preview;
  m_dragMatrix.setToIdentity();
  m_extMin = extMin;
  m_extMax = extMax;
  preview->setCorners(m_firstPoint, m_firstPoint);
  setOptionText(L"Copy Dimension");
  setUserInputControls(kRectControls);
  sFreeScaleData& record = currentFreeScaleData();
  for (;;) {
    setDispPrompt(L"%s", ResText(55029, L"\nSpecify another Point or [Copy(C)/Dimension(D)]: ").load());
    const DragStatus st = drag();
    if (st == kCancel) return kCancel;
    if (st == kNormal) break;
    if (st == kKW1) {
      m_copy = true;
    } else if (st == kKW2) {
      m_length = askRectSide(ResText(55030, L"\nSpecify Length Of Rect%s: ").load(), record.rectLength);
      if (m_length <= 0) return 2;
      record.rectLength = m_length;
      m_width = askRectSide(ResText(55031, L"\nSpecify Width Of Rect%s: ").load(), record.rectWidth);
      if (m_width <= 0) return 2;
      record.rectWidth = m_width;
      m_state = 1;
    }
  }
  checkDiagonalOf(m_scaleMatrix);
  if (std::fabs(m_scaleMatrix(0, 0) - 1) < 1e-8 || std::fabs(m_scaleMatrix(1, 1) - 1) < 1e-8)
    m_moveMatrix = OdGeMatrix3d::translation(m_firstPoint - m_extMin);
  return 0;
}

double askRectSide(const wchar_t* promptFormat, double remembered) {
  const OdString prompt = withDefault(promptFormat, remembered);
  hxedInitGet(2, nullptr);
  double d = 0;
  const int r = hxedGetDist(nullptr, prompt.c_str(), &d);
  if (r == RTNORM) return std::fabs(d);
  if (r == RTNONE) return remembered > 0 ? remembered : 0.0;
  return 0.0;
}
