#include "ellipsecmd.h"

#include <cmath>
#include <string>

#include "CommandTable.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(CHxEllipseCmd, L"EllipseCmd")

namespace {

const double kPi = 3.141592653589793;
const double kTwoPi = 2 * kPi;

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

bool isWord(const wchar_t* text, const wchar_t* word) { return OdString(text).iCompare(word) == 0; }

int dynMode() {
  short value = 0;
  lmutads::getVar(L"DYNMODE", value);
  return value;
}

void printInvalid() {
  hxutPrintf(L"%s", ResText(24217, L"*无效*").load());
  hxedTerminalLsp(0);
}

// A typed angle of the last answer, or false for a picked point or text
// that does not read as an angle.
bool typedAngle(HxEdJig& jig, double& value) {
  OdString text;
  jig.acquireString(text);
  return !text.isEmpty() && hxdbAngToF(text.c_str(), -1, &value) == RTNORM;
}

// One run of the prompt sequence.
class EllipseRun {
 public:
  EllipseRun(bool isometric, bool polylineMode) : m_iso(isometric), m_pline(polylineMode) {}

  int ellipseEntry();
  int arcEntry();

 private:
  int axisMethod(const OdGePoint3d& first, bool arc);
  int centreMethod(const OdGePoint3d& centre, bool arc);
  int isoMethod(const OdGePoint3d& centre, bool arc);
  int rotation(const OdGePoint3d& first, const OdGePoint3d& second, bool arc);
  // The end of a shape: appended, or, for an arc, the arc prompts.
  int finish(CHxAxisEllipseCmdJig& jig, bool arc);
  int arcPrompts(CHxAxisEllipseCmdJig& jig);
  int askPoint(const wchar_t* prompt, OdGePoint3d& point);

  bool m_iso;
  bool m_pline;
};

int EllipseRun::askPoint(const wchar_t* prompt, OdGePoint3d& point) {
  hxedInitGet(513, nullptr);
  ads_point p = {0, 0, 0};
  const int status = hxedGetPoint(nullptr, prompt, p);
  if (status == RTNORM) point = toWcs(OdGePoint3d(p[0], p[1], p[2]));
  return status;
}

int EllipseRun::ellipseEntry() {
  if (m_iso)
    hxedInitGet(513, ResKeyword(25000, L"Center Centre Isocircle Arc _Center Centre Isocircle Arc").load());
  else
    hxedInitGet(513, ResKeyword(25001, L"Center Centre Arc _Center Centre Arc").load());
  const std::wstring prompt = m_iso ? ResText(24222, L"\n指定椭圆轴的端点或 [圆弧(A)/中心点(C)/等轴测圆(I)]: ").load()
                                    : ResText(24205, L"\n指定椭圆的轴端点或[圆弧(A)/中心点(C)]: ").load();
  ads_point p = {0, 0, 0};
  const int status = hxedGetPoint(nullptr, prompt.c_str(), p);
  if (status == RTNORM) return axisMethod(toWcs(OdGePoint3d(p[0], p[1], p[2])), false);
  if (status != RTKWORD) return status;
  wchar_t keyword[260] = {0};
  hxedGetInput(keyword, 260);
  if (isWord(keyword, L"Arc")) return arcEntry();
  OdGePoint3d centre;
  if (isWord(keyword, L"Center") || isWord(keyword, L"Centre")) {
    const int r = askPoint(ResText(24209, L"\n指定椭圆的中心点: ").load(), centre);
    return r == RTNORM ? centreMethod(centre, false) : r;
  }
  if (isWord(keyword, L"Isocircle")) {
    const int r = askPoint(ResText(24219, L"\n指定等轴测圆的圆心: ").load(), centre);
    return r == RTNORM ? isoMethod(centre, false) : r;
  }
  return status;
}

int EllipseRun::arcEntry() {
  if (m_iso)
    hxedInitGet(513, ResKeyword(25002, L"Center Centre Isocircle _Center Centre Isocircle").load());
  else
    hxedInitGet(513, ResKeyword(25003, L"Center Centre_Center Centre").load());
  const std::wstring prompt = m_iso ? ResText(24223, L"\n指定椭圆弧的轴端点或 [中心点(C)/等轴测圆(I)]: ").load()
                                    : ResText(24213, L"\n指定椭圆弧的轴端点或 [中心点(C)]: ").load();
  ads_point p = {0, 0, 0};
  const int status = hxedGetPoint(nullptr, prompt.c_str(), p);
  if (status == RTNORM) return axisMethod(toWcs(OdGePoint3d(p[0], p[1], p[2])), true);
  if (status != RTKWORD) return status;
  wchar_t keyword[260] = {0};
  hxedGetInput(keyword, 260);
  OdGePoint3d centre;
  if (isWord(keyword, L"Center") || isWord(keyword, L"Centre")) {
    const int r = askPoint(ResText(24209, L"\n指定椭圆的中心点: ").load(), centre);
    return r == RTNORM ? centreMethod(centre, true) : r;
  }
  const int r = askPoint(ResText(24219, L"\n指定等轴测圆的圆心: ").load(), centre);
  return r == RTNORM ? isoMethod(centre, true) : r;
}

int EllipseRun::axisMethod(const OdGePoint3d& first, bool arc) {
  CHxAxisEllipseCmdJig jig;
  jig.m_firstAxis = first;
  jig.m_mode = CHxAxisEllipseCmdJig::kAxisEnd;
  jig.setDispPrompt(L"%s", ResText(24206, L"\n指定轴的另一个端点: ").load());
  const bool dragged = dynMode() > 0;
  for (;;) {
    HxEdJig::DragStatus status;
    if (dragged) {
      status = jig.drag();
    } else {
      // Without dynamic input the point is taken once, with no preview.
      status = jig.sampler();
      if (status == HxEdJig::kNormal) jig.update();
    }
    if (status == HxEdJig::kCancel) return RTNORM;
    if (status == HxEdJig::kNormal) break;
  }
  jig.m_mode = CHxAxisEllipseCmdJig::kOtherAxis;
  jig.setDispPrompt(L"%s", ResText(24207, L"\n指定另一条半轴长度或 [旋转(R)]: ").load());
  const HxEdJig::DragStatus status = jig.drag();
  if (status == HxEdJig::kNormal) {
    if (jig.m_centre.isEqualTo(jig.m_firstAxis) || jig.m_ratio < 0.01) {
      printInvalid();
      return RTNORM;
    }
    return finish(jig, arc);
  }
  if (status == HxEdJig::kKW1) return rotation(jig.m_firstAxis, jig.m_secondAxis, arc);
  return RTNORM;
}

int EllipseRun::centreMethod(const OdGePoint3d& centre, bool arc) {
  CHxCenterEllipseCmdJig jig(centre);
  const std::wstring prompt = ResText(24210, L"\n指定轴的端点: ").load();
  if (dynMode() > 0) {
    jig.setDispPrompt(L"%s", prompt.c_str());
    if (jig.drag() != HxEdJig::kNormal) return RTNORM;
  } else {
    hxedInitGet(1, nullptr);
    const OdGePoint3d c = toUcs(centre);
    const ads_point base = {c.x, c.y, c.z};
    ads_point p = {0, 0, 0};
    if (hxedGetPoint(base, prompt.c_str(), p) != RTNORM) return RTNORM;
    OdGePoint3d point(p[0], p[1], c.z);
    jig.m_firstAxis = toWcs(point);
    jig.update();
  }
  jig.m_mode = CHxAxisEllipseCmdJig::kOtherAxis;
  jig.setDispPrompt(L"%s", ResText(24207, L"\n指定另一条半轴长度或 [旋转(R)]: ").load());
  const HxEdJig::DragStatus status = jig.drag();
  if (status == HxEdJig::kNormal) {
    if (jig.m_centre.isEqualTo(jig.m_firstAxis) || jig.m_ratio < 0.01) {
      printInvalid();
      return RTNORM;
    }
    return finish(jig, arc);
  }
  if (status == HxEdJig::kKW1) {
    // The other end of the axis: the first one mirrored through the centre.
    const OdGeVector3d half = jig.m_firstAxis - centre;
    const OdGePoint3d second = half.isZeroLength() ? centre : centre - half.normal() * half.length();
    return rotation(jig.m_firstAxis, second, arc);
  }
  return RTNORM;
}

int EllipseRun::isoMethod(const OdGePoint3d& centre, bool arc) {
  CHxIsoEllipseCmdJig jig(centre);
  jig.setDispPrompt(L"%s", ResText(24220, L"\n指定等轴测圆的半径或 [直径(D)]: ").load());
  HxEdJig::DragStatus status = jig.drag();
  if (status == HxEdJig::kKW1) {
    jig.m_mode = CHxAxisEllipseCmdJig::kIsoDiameter;
    jig.setDispPrompt(L"%s", ResText(24221, L"\n指定等轴测圆的直径: ").load());
    status = jig.drag();
  }
  if (status == HxEdJig::kNormal) finish(jig, arc);
  return RTNORM;
}

int EllipseRun::rotation(const OdGePoint3d& first, const OdGePoint3d& second, bool arc) {
  CHxAxisAndAngleEllipseCmdJig jig(first, second);
  jig.setDispPrompt(L"%s", ResText(24208, L"\n指定绕长轴旋转的角度: ").load());
  // The rotation starts at 0: a drag that ends before any sample leaves it
  // there and the check below passes it on to the status.
  const HxEdJig::DragStatus status = jig.drag();
  if (std::fabs(std::cos(jig.m_rotation)) < (arc ? 0.00001 : 0.01)) {
    hxutPrintf(L"%s", ResText(24218, L"\n*无效*").load());
    hxedTerminalLsp(0);
    return RTNORM;
  }
  if (status != HxEdJig::kNormal) return RTNORM;
  if (!arc && jig.m_centre.isEqualTo(jig.m_firstAxis)) {
    printInvalid();
    return RTNORM;
  }
  return finish(jig, arc);
}

int EllipseRun::finish(CHxAxisEllipseCmdJig& jig, bool arc) {
  if (!arc || m_pline) {
    jig.appendEntity(m_pline);
    return RTNORM;
  }
  jig.computeAngleOffset();
  arcPrompts(jig);
  return RTNORM;
}

int EllipseRun::arcPrompts(CHxAxisEllipseCmdJig& jig) {
  enum State { kStartAngle, kEndAngle, kStartParam, kEndParam, kIncluded };
  State state = kStartAngle;
  for (;;) {
    switch (state) {
      case kStartAngle: {
        jig.m_mode = CHxAxisEllipseCmdJig::kStartAngle;
        jig.m_paramFlag = 0;
        jig.setDispPrompt(L"%s", ResText(24211, L"\n指定起始角度或 [参数(P)]: ").load());
        const HxEdJig::DragStatus status = jig.drag();
        if (status == HxEdJig::kKW1) break;
        if (status == HxEdJig::kKW2) {
          state = kStartParam;
          break;
        }
        if (status != HxEdJig::kNormal) return status;
        double typed = 0;
        if (typedAngle(jig, typed)) jig.m_startAngle = typed;
        jig.m_preview->set(jig.m_centre, jig.m_normal, jig.m_majorAxis, jig.m_ratio, jig.m_startAngle,
                           jig.m_startAngle + kTwoPi);
        state = kEndAngle;
        break;
      }
      case kEndAngle: {
        jig.m_mode = CHxAxisEllipseCmdJig::kEndAngle;
        jig.m_paramFlag = 0;
        jig.setDispPrompt(L"%s", ResText(24212, L"\n指定终止角度或 [参数(P)/包含角度(I)]: ").load());
        const HxEdJig::DragStatus status = jig.drag();
        if (status == HxEdJig::kKW1) break;
        if (status == HxEdJig::kKW2) {
          state = kEndParam;
          break;
        }
        if (status == HxEdJig::kKW3) {
          state = kIncluded;
          break;
        }
        if (status != HxEdJig::kNormal) return status;
        if (jig.m_centre.isEqualTo(jig.m_firstAxis)) {
          hxutPrintf(L"%s", ResText(24217, L"*无效*").load());
          return HxEdJig::kCancel;
        }
        double typed = 0;
        if (typedAngle(jig, typed)) {
          const double start = jig.m_startAngle;
          jig.m_endAngle = std::fabs(std::fmod(start - typed, kTwoPi)) < 0.00001 ? start + kTwoPi : typed;
          jig.m_preview->setEndAngle(jig.m_endAngle);
        }
        jig.appendEntity(false);
        return HxEdJig::kNormal;
      }
      case kStartParam: {
        jig.m_mode = CHxAxisEllipseCmdJig::kStartParam;
        jig.m_paramFlag = 1;
        jig.setDispPrompt(L"%s", ResText(24214, L"\n指定起始参数或 [角度(A)]: ").load());
        const HxEdJig::DragStatus status = jig.drag();
        if (status == HxEdJig::kKW1) {
          state = kStartAngle;
          break;
        }
        if (status == HxEdJig::kKW2) break;
        if (status != HxEdJig::kNormal) return status;
        double typed = 0;
        if (typedAngle(jig, typed)) jig.m_startParam = typed;
        jig.m_preview->setStartParam(jig.m_startParam);
        state = kEndParam;
        break;
      }
      case kEndParam: {
        jig.m_mode = CHxAxisEllipseCmdJig::kEndParam;
        jig.m_paramFlag = 1;
        jig.setDispPrompt(L"%s", ResText(24215, L"\n指定终止参数或 [角度(A)/包含角度(I)]: ").load());
        const HxEdJig::DragStatus status = jig.drag();
        if (status == HxEdJig::kKW1) {
          state = kEndAngle;
          break;
        }
        if (status == HxEdJig::kKW2) break;
        if (status == HxEdJig::kKW3) {
          state = kIncluded;
          break;
        }
        if (status != HxEdJig::kNormal) return status;
        if (jig.m_centre.isEqualTo(jig.m_firstAxis)) {
          hxutPrintf(L"%s", ResText(24217, L"*无效*").load());
          return HxEdJig::kCancel;
        }
        double typed = 0;
        if (typedAngle(jig, typed)) {
          double start = 0;
          jig.m_preview->getStartParam(start);
          jig.m_endParam = std::fabs(std::fmod(start - typed, kTwoPi)) < 0.00001 ? start + kTwoPi : typed;
          jig.m_preview->setEndParam(jig.m_endParam);
        }
        jig.appendEntity(false);
        return HxEdJig::kNormal;
      }
      case kIncluded: {
        jig.m_mode = CHxAxisEllipseCmdJig::kIncluded;
        jig.setDispPrompt(ResText(24216, L"\n指定弧的包含角度 <%s>: ").load(), jig.m_includedText);
        const HxEdJig::DragStatus status = jig.drag();
        if (status != HxEdJig::kNormal && status != HxEdJig::kNull) return status;
        if (jig.m_centre.isEqualTo(jig.m_firstAxis)) {
          hxutPrintf(L"%s", ResText(24217, L"*无效*").load());
          return HxEdJig::kCancel;
        }
        jig.appendEntity(false);
        return HxEdJig::kNormal;
      }
    }
  }
}

}  // namespace

int CHxEllipseCmd::execute() {
  short snapStyle = 0;
  const bool isometric = getSysVarShort(L"SNAPSTYL", snapStyle) == RTNORM && snapStyle == 1;
  resbuf rb{};
  const bool polylineMode = hxedGetVar(L"PELLIPSE", &rb) == RTNORM && rb.restype == RTSHORT && rb.resval.rint != 0;
  EllipseRun run(isometric, polylineMode);
  const int status = polylineMode ? run.arcEntry() : run.ellipseEntry();
  return status;
}
