#include "rectangcmd.h"

#include <cmath>
#include <cwchar>
#include <memory>
#include <new>
#include <string>

#include "CommandTable.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "EdVarHelpers.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "MeasureServices.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "hxut.h"
#include "linecmd.h"
#include "lmutadsSysVar.h"
#include "rectangjig.h"

DW_DEFINE_COMMAND_ENTRY(CHxRectCmd, L"RectangCmd")

namespace {

const double kPi = 3.141592653589793;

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

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

std::wstring distanceText(double value) {
  wchar_t buffer[260] = {0};
  edDistanceToString(&value, buffer);
  return buffer;
}

// A prompt with its default in the "%s".
std::wstring withDefault(const wchar_t* format, const std::wstring& value) {
  return odFormatWide(format, value.c_str());
}

bool isWord(const wchar_t* text, const wchar_t* word) { return OdString(text).iCompare(word) == 0; }

}  // namespace

// ---------------------------------------------------------------------------
// The command

int CHxRectCmd::execute() {
  short ortho = 0;
  const bool haveOrtho = getSysVarShort(L"ORTHOMODE", ortho) == RTNORM;
  if (haveOrtho) setSysVarShort(L"ORTHOMODE", 0);
  int result = RTERROR;
  {
    std::unique_ptr<CHxRectang> jig(new (std::nothrow) CHxRectang());
    if (jig) result = jig->run();
  }
  // Ortho is the user's again on every way out.
  if (haveOrtho) setSysVarShort(L"ORTHOMODE", ortho);
  return result;
}

// ---------------------------------------------------------------------------
// The dialogue

void CHxRectang::createEntities() {
  polyline = OdDbPolyline::createObject().detach();
  emptyEntity = OdDbCircle::createObject().detach();
  if (OdDbDatabase* db = currentDatabase()) {
    polyline->setColor(db->getCECOLOR(), true);
    polyline->setLinetype(db->getCELTYPE(), true);
  }
}

void CHxRectang::releaseEntities(int result) {
  if (result != RTNORM && polyline) {
    polyline->release();
    polyline = nullptr;
  }
  if (emptyEntity) {
    emptyEntity->release();
    emptyEntity = nullptr;
  }
  if (polyline) {
    // Appended: the drawing has it now.
    polyline->release();
    polyline = nullptr;
  }
}

void CHxRectang::setElevationFrom(const OdGePoint3d& firstUcs) {
  if (elevationSetting != 0) {
    rectElevation = elevationSetting;
    return;
  }
  double in[3] = {firstUcs.x, firstUcs.y, firstUcs.z}, out[3] = {0, 0, 0};
  const double n[3] = {normal.x, normal.y, normal.z};
  hxdbUcs2Ecs(in, out, n, false);
  rectElevation = out[2];
}

int CHxRectang::run() {
  double elevation = 0;
  lmutads::getVar(L"ELEVATION", elevation);
  CString modes;
  if (printCurrentMode(modes) == RTNORM) hxutPrintf(L"%s", modes.GetString());
  ads_point p = {0, 0, 0};
  for (;;) {
    hxedInitGet(513, ResKeyword(30083, L"Chamfer Elevation Fillet Thickness Width Oblique _Chamfer Elevation Fillet Thickness Width Oblique").load());
    const int status = hxedGetPoint(nullptr, ResText(20332, L"\n指定第一个角点或 [倒角(C)/标高(E)/圆角(F)/厚度(T)/宽度(W)]: ").load(), p);
    if (status == RTKWORD) {
      const int r = askOption();
      if (r == RTCAN || obliqueUsed) return r;
      continue;
    }
    if (status == RTNONE) {
      hxutPrintf(L"%s", ResText(26020, L"\n需要点或选项关键字。").load());
      continue;
    }
    if (status != RTNORM) return status;
    break;
  }
  const OdGePoint3d first(p[0], p[1], p[2]);
  setElevationFrom(first);
  lmutads::setVar(L"ELEVATION", first.z);
  createEntities();
  const int result = askOtherCorner(first);
  releaseEntities(result);
  lmutads::setVar(L"ELEVATION", elevation);
  return result;
}

int CHxRectang::askOption() {
  wchar_t keyword[260] = {0};
  const int input = hxedGetInput(keyword, 260);
  if (isWord(keyword, L"Chamfer")) return askChamfer();
  if (isWord(keyword, L"Elevation") || isWord(keyword, L"Thickness") || isWord(keyword, L"Width")) {
    double* setting = &elevationSetting;
    std::wstring prompt;
    if (isWord(keyword, L"Elevation")) {
      prompt = withDefault(ResText(20336, L"\n指定矩形的标高 <%s>: ").load(), distanceText(elevationSetting));
      hxedInitGet(0, nullptr);
    } else {
      setting = isWord(keyword, L"Thickness") ? &thickness : &width;
      prompt = isWord(keyword, L"Thickness")
                   ? withDefault(ResText(20338, L"\n指定矩形的厚度 <%s>: ").load(), distanceText(thickness))
                   : withDefault(ResText(20339, L"\n指定矩形的线宽 <%s>: ").load(), distanceText(width));
      hxedInitGet(8, nullptr);
    }
    const double old = *setting;
    double value = old;
    const int status = hxedGetDist(nullptr, prompt.c_str(), &value);
    if (status == RTNONE) return RTNORM;
    if (status == RTCAN) {
      *setting = old;
      return RTCAN;
    }
    if (status == RTNORM) *setting = value;
    return RTNORM;
  }
  if (isWord(keyword, L"Fillet")) {
    const std::wstring prompt =
        withDefault(ResText(20337, L"\n指定矩形的圆角半径 <%s>: ").load(), distanceText(chamferA));
    hxedInitGet(8, nullptr);
    double value = filletRadius;
    const int status = hxedGetDist(nullptr, prompt.c_str(), &value);
    if (status == RTCAN) return RTCAN;
    filletRadius = status == RTNONE ? chamferA : status == RTNORM ? value : filletRadius;
    chamferA = chamferB = filletRadius;
    rectType = filletRadius != 0 ? kFilleted : kSquare;
    return RTNORM;
  }
  if (isWord(keyword, L"Oblique")) return askOblique();
  return input;
}

int CHxRectang::askChamfer() {
  double scratch = 0;
  // Enter keeps the distance as it is stored, not as the prompt shows it
  // rounded to the display precision.
  hxedInitGet(8, nullptr);
  int status = hxedGetDist(nullptr, withDefault(ResText(20334, L"\n指定矩形的第一个倒角距离 <%s>: ").load(),
                                                distanceText(chamferA)).c_str(), &scratch);
  if (status == RTCAN) return RTCAN;
  if (status != RTNORM) scratch = chamferA;
  chamferA = scratch;
  if (chamferB == 0) chamferB = scratch;
  scratch = 0;
  hxedInitGet(8, nullptr);
  status = hxedGetDist(nullptr, withDefault(ResText(20335, L"\n指定矩形的第二个倒角距离 <%s>: ").load(),
                                            distanceText(chamferB)).c_str(), &scratch);
  if (status == RTCAN) return RTCAN;
  if (status != RTNORM) scratch = chamferB;
  chamferB = scratch;
  rectType = (chamferA != 0 || chamferB != 0) ? kChamfered : kSquare;
  return RTNORM;
}

int CHxRectang::askOblique() {
  int status = RTNONE;
  OdGePoint3dArray points;
  {
    LineCmd line;
    status = line.inputLines(true);
    points = line.points();
  }
  if (status == RTCAN) return RTCAN;
  if (points.size() != 2) return RTNONE;
  baseStart = points[0];
  baseEnd = points[1];
  const double n[3] = {normal.x, normal.y, normal.z};
  double in[3] = {baseStart.x, baseStart.y, baseStart.z}, ecs[3] = {0, 0, 0};
  hxdbWcs2Ecs(in, ecs, n, false);
  if (elevationSetting != 0) {
    ecs[2] = elevationSetting;
    double back[3] = {0, 0, 0};
    hxdbEcs2Wcs(ecs, back, n, false);
    baseStart.set(back[0], back[1], back[2]);
  }
  rectElevation = ecs[2];
  OdGePoint3d s = toUcs(baseStart), e = toUcs(baseEnd);
  e.z = s.z;
  baseStart = toWcs(s);
  baseEnd = toWcs(e);
  obliqueUsed = true;
  baseVector = baseEnd - baseStart;
  perpDir = baseVector;
  perpDir.rotateBy(kPi / 2, normal);
  if (!perpDir.isZeroLength()) perpDir.normalize();
  rotation = ucsXDir().angleTo(baseVector, normal);
  if (polyline) polyline->release();
  polyline = OdDbPolyline::createObject().detach();
  setDispPrompt(L"%s", ResText(203621, L"Enter rectangle height:").load());
  if (drag() == kNormal) {
    post();
  } else {
    polyline->release();
    polyline = nullptr;
  }
  return RTNORM;
}

int CHxRectang::printCurrentMode(CString& line) {
  short luprec = 4;
  if (edGetVarShort(L"LUPREC", luprec) != RTNORM) luprec = 4;
  const double t = 5 * std::pow(10.0, -luprec - 1);
  short auprec = 0;
  if (edGetVarShort(L"AUPREC", auprec) != RTNORM) auprec = 0;
  std::wstring text = ResText(20340, L"\n当前矩形模式: ").load();
  bool any = false;
  auto add = [&](const std::wstring& part) {
    text += part;
    any = true;
  };
  if (rectType == kChamfered && (std::fabs(chamferA) >= t || std::fabs(chamferB) >= t))
    add(odFormatWide(ResText(20341, L" 倒角=%s x %s").load(), distanceText(chamferA).c_str(),
                     distanceText(chamferB).c_str()));
  if (std::fabs(elevationSetting) >= t)
    add(withDefault(ResText(20342, L" 标高=%s").load(), distanceText(elevationSetting)));
  if (std::fabs(filletRadius) >= t && rectType == kFilleted)
    add(withDefault(ResText(20343, L" 圆角=%s").load(), distanceText(filletRadius)));
  if (std::fabs(thickness) >= t) add(withDefault(ResText(20344, L" 厚度=%s").load(), distanceText(thickness)));
  if (std::fabs(width) >= t) add(withDefault(ResText(20345, L" 宽度=%s").load(), distanceText(width)));
  if (std::fabs(rotation * 180 / kPi) >= 5 * std::pow(10.0, -auprec - 1)) {
    wchar_t angle[260] = {0};
    edAngleToString(&rotation, angle, 260, -1, -1);
    add(withDefault(ResText(20346, L" 旋转=%s").load(), angle));
  }
  if (chamferA == 0 && chamferB == 0 && filletRadius == 0) rectType = kSquare;
  line = text.c_str();
  return any ? RTNORM : RTERROR;
}

int CHxRectang::askOtherCorner(const OdGePoint3d& firstUcs) {
  if (!polyline) return RTERROR;
  setSysVarPoint3d(L"LASTPOINT", firstUcs);
  firstCorner = toWcs(firstUcs);
  for (;;) {
    setDispPrompt(L"%s", ResText(20347, L"\n指定另一个角点或 [面积(A)/尺寸(D)/旋转(R)]: ").load());
    const DragStatus status = drag();
    switch (status) {
      case kCancel: return RTCAN;
      case kNormal: {
        OdString typed;
        acquireString(typed);
        if (typed.iCompare(L"0") == 0) otherCorner = firstCorner;
        if (updatePolyline() != RTNORM) return RTERROR;
        post();
        return RTNORM;
      }
      case kKW1: return askArea() == RTNORM ? RTNORM : RTERROR;
      case kKW2:
        if (askDimensions() != RTNORM) return RTERROR;
        break;
      case kKW3: {
        const int r = askRotation();
        if (r != RTNORM && r != RTCAN) return RTERROR;
        break;
      }
      case kNull: break;
      default: return RTERROR;
    }
  }
}

int CHxRectang::askDimensions() {
  const double oldLength = rectLength, oldWidth = rectWidth;
  wchar_t text[256] = {0};
  const int unit = -1;
  if (rectFormatDistance(&rectLength, text, 256, &unit) == RTERROR) return RTERROR;
  const std::wstring lengthPrompt = withDefault(ResText(20349, L"\n指定矩形的长度 <%s>: ").load(), text);
  for (;;) {
    hxedInitGet(0, nullptr);
    double value = rectLength;
    const int status = hxedGetDist(nullptr, lengthPrompt.c_str(), &value);
    if (status == RTCAN) return RTCAN;
    if (status == RTNORM) {
      rectLength = value;
      break;
    }
    rectLength = oldLength;
    if (status == RTNONE) break;
  }
  if (std::fabs(rectLength) < 1e-11) rectLength = 1e-11;
  if (rectFormatDistance(&rectWidth, text, 256, &unit) == RTERROR) return RTERROR;
  const std::wstring widthPrompt = withDefault(ResText(20350, L"\n指定矩形的宽度 <%s>: ").load(), text);
  for (;;) {
    hxedInitGet(0, nullptr);
    double value = rectWidth;
    const int status = hxedGetDist(nullptr, widthPrompt.c_str(), &value);
    if (status == RTCAN) return RTERROR;
    if (status == RTNORM) {
      rectWidth = value;
      break;
    }
    rectWidth = oldWidth;
    if (status == RTNONE) break;
  }
  if (std::fabs(rectWidth) < 1e-11) rectWidth = 1e-11;
  phase = kPlacement;
  return RTNORM;
}

int CHxRectang::askRotation() {
  wchar_t text[256] = {0};
  if (formatAngleBuf256(rotation, -1, -1, text) == RTERROR) return RTERROR;
  phase = kRotation;
  setDispPrompt(L"%s", withDefault(ResText(20352, L"\n指定旋转角度或 [拾取点(P)] <%s>: ").load(), text).c_str());
  int result = RTNORM;
  const DragStatus status = drag();
  if (status == kNormal) {
    rotation = draggedAngle;
  } else if (status == kKW1) {
    phase = kRotationPoint1;
    setDispPrompt(L"%s", ResText(20354, L"\n指定第一点: ").load());
    if (drag() == kCancel) {
      rotation = draggedAngle;
      result = RTCAN;
    } else {
      phase = kRotationPoint2;
      setDispPrompt(L"%s", ResText(20355, L"\n指定第二点: ").load());
      if (drag() == kCancel) {
        rotation = draggedAngle;
        result = RTCAN;
      } else if (rotPoint1.isEqualTo(rotPoint2)) {
        rotation = 0;
      } else {
        rotPoint1 = toUcs(rotPoint1);
        rotPoint2 = toUcs(rotPoint2);
        const ads_point a = {rotPoint1.x, rotPoint1.y, rotPoint1.z}, b = {rotPoint2.x, rotPoint2.y, rotPoint2.z};
        rotation = hxutAngle(a, b);
      }
    }
  } else if (status == kCancel) {
    rotation = draggedAngle;
    result = RTERROR;
  }
  phase = kCorner;
  return result;
}

int CHxRectang::askArea() {
  wchar_t text[260] = {0};
  short lunits = 2;
  lmutads::getVar(L"LUNITS", lunits);
  int formatted = RTNORM;
  if (lunits == 1) {
    formatted = edDistanceToString(&area, text);
  } else {
    const int decimal = 2;
    formatted = rectFormatDistance(&area, text, 260, &decimal);
  }
  if (formatted == RTERROR) return RTERROR;
  const std::wstring prompt = withDefault(ResText(20356, L"\n输入以当前单位计算的矩形面积 <%s>: ").load(), text);
  // Enter keeps the area as it is stored, not as the prompt shows it.
  const double storedArea = area;
  for (;;) {
    hxedInitGet(128, nullptr);
    area = storedArea;
    double value = area;
    const int status = hxedGetReal(prompt.c_str(), &value);
    if (status == RTKWORD) {
      hxutPrintf(L"%s", ResText(20362, L"\n需要数值.").load());
      hxedTerminalLsp(0);
      continue;
    }
    if (status == RTCAN || status == RTERROR) {
      area = storedArea;
      return RTERROR;
    }
    if (status != RTNORM && status != RTNONE) continue;
    if (status == RTNORM) area = value;
    if (area <= 0) {
      hxutPrintf(L"%s", ResText(20357, L"\n必须为非零正值。").load());
      continue;
    }
    break;
  }
  hxedInitGet(0, ResKeyword(30084, L"Length Width _Length Width").load());
  wchar_t answer[260] = {0};
  const int kw = hxedGetKword(ResText(20358, L"\n计算矩形标注时依据 [长度(L)/宽度(W)] <长度>: ").load(), answer, 260);
  if (kw == RTCAN) return RTERROR;
  const bool byWidth = kw == RTNORM && std::wcscmp(answer, L"Width") == 0;
  double& side = byWidth ? rectWidth : rectLength;
  const std::wstring sidePrompt =
      byWidth ? withDefault(ResText(20361, L"\n输入矩形宽度 <%s>: ").load(), distanceText(rectWidth))
              : withDefault(ResText(20360, L"\n输入矩形长度 <%s>: ").load(), distanceText(rectLength));
  const double kept = side;
  for (;;) {
    hxedInitGet(8, nullptr);
    double value = side;
    const int status = hxedGetDist(nullptr, sidePrompt.c_str(), &value);
    if (status == RTNONE) {
      if (kept == 0) return RTERROR;
      side = kept;
      break;
    }
    if (status != RTNORM) return RTERROR;
    if (value == 0) return RTERROR;
    if (std::fabs(value) <= 1e-100) {
      hxutPrintf(L"%s", ResText(20351, L"需要数值距离或两点。").load());
      continue;
    }
    side = value;
    break;
  }
  if (byWidth)
    rectLength = area / rectWidth;
  else
    rectWidth = area / rectLength;
  if (buildFromArea(byWidth ? 1 : 0) == RTERROR) return RTERROR;
  post();
  return RTNORM;
}

// ---------------------------------------------------------------------------

int rectFormatDistance(const double* value, wchar_t* buffer, size_t length, const int* unitMode) {
  if (!buffer) return RTNONE;
  short lunits = 2;
  resbuf rb{};
  if (hxedGetVar(L"LUNITS", &rb) == RTNORM && rb.restype == RTSHORT) lunits = rb.resval.rint;
  double limit = 1e10;
  if (lunits == 3) limit = 1e9;
  else if (lunits == 5) limit = 1e12;
  else if (lunits == 2 || lunits == 4) limit = 1e11;
  short dimzin = 0;
  if (edGetVarShort(L"DIMZIN", dimzin) != RTNORM) dimzin = 0;
  edSetVarShort(L"DIMZIN", 1);
  const double v = value ? *value : 0.0;
  const int unit = (v >= limit && lunits > 1) ? 1 : (unitMode ? *unitMode : -1);
  const int result = hxdbRToS(v, unit, -1, buffer, length);
  edSetVarShort(L"DIMZIN", dimzin);
  return result;
}

extern "C" int procCopyM(const OdGePoint3d* firstCornerUcs, double* otherCornerUcs) {
  if (!firstCornerUcs) return RTERROR;
  int result = RTERROR;
  OdGePoint3d other;
  {
    CHxRectang jig;
    jig.createEntities();
    jig.setElevationFrom(*firstCornerUcs);
    result = jig.askOtherCorner(*firstCornerUcs);
    jig.releaseEntities(result);
    other = toUcs(jig.otherCorner);
  }
  if (otherCornerUcs) {
    otherCornerUcs[0] = other.x;
    otherCornerUcs[1] = other.y;
    otherCornerUcs[2] = other.z;
  }
  return result;
}
