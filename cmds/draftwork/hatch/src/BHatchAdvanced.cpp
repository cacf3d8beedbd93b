// The Advanced sub-dialogue of the command-line hatch: the candidate
// boundary set, retained boundaries, island detection or ray casting, the
// island style, associativity, the allowed gap and separate hatches.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>

#include "BHatchCmd.h"
#include "EdVarHelpers.h"
#include "PromptHelpers.h"
#include "ResText.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

namespace {

const double kPi = 3.141592653589793;

// A loaded text with its %s fields filled (the host's formatting, in
// which %s takes a wide text), cut to the buffer.
void formatInto(wchar_t* out, size_t size, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring text = odFormatWideV(format, args);
  va_end(args);
  if (text.size() >= size) text.resize(size - 1);
  std::wcscpy(out, text.c_str());
}


bool isKeyword(const wchar_t* kw, const wchar_t* word) { return OdString(kw).iCompare(word) == 0; }

}  // namespace

int CHxBHatchCmd::promptAdvanced() {
  for (;;) {
    hxedInitGet(0, ResKeyword(20204, L"Boundary Retain Island Associativity dummy eXit Style Gap Hatches _Boundary Retain Island Associativity dummy eXit Style Gap Hatches").load());
    wchar_t kw[64] = {0};
    int r = hxedGetKword(
        ResText(20838, L"\n输入选项 [边界集(B)/保留边界(R)/孤岛检测(I)/样式(S)/关联(A)/允许的间隙(G)/独立的图案填充(H)]: ").load(), kw, 64);
    if (r != RTNORM) return r;
    int s = RTNORM;
    if (isKeyword(kw, L"Boundary")) s = promptBoundarySet();
    else if (isKeyword(kw, L"Retain")) s = promptRetainBoundary();
    else if (isKeyword(kw, L"Island")) s = promptIslandDetection();
    else if (isKeyword(kw, L"Associativity")) s = promptAssociativity();
    else if (isKeyword(kw, L"Style")) s = promptIslandStyle();
    else if (isKeyword(kw, L"Gap")) s = promptGapTolerance();
    else if (isKeyword(kw, L"Hatches")) s = promptSeparateHatches();
    else if (isKeyword(kw, L"eXit")) return RTNORM;
    if (s == RTCAN) return RTCAN;
  }
}

int CHxBHatchCmd::promptBoundarySet() {
  hxedInitGet(0, ResKeyword(20207, L"New Everything _New Everything").load());
  wchar_t kw[64] = {0};
  int r = hxedGetKword(ResText(20839, L"\n指定候选边界集 [新建(N)/全部(E)] <全部>: ").load(), kw, 64);
  if (r == RTNONE || (r == RTNORM && isKeyword(kw, L"Everything"))) return selectBoundarySet(true);
  if (r == RTNORM) return selectBoundarySet(false);
  return r;
}

int CHxBHatchCmd::selectBoundarySet(bool everything) {
  if (everything) {
    hxedPromptF(L"%s", ResText(20850, L"\n正在选择所有可见对象...").load());
    hxedPromptF(L"%s", ResText(20852, L"\n正在分析所选数据...").load());
    m_loopBuilder.setBoundarySet(OdDbObjectIdArray());
    m_loopBuilder.setRestrictToSelection(false);
    return RTNORM;
  }
  ads_name ss = {0, 0};
  int r = hxedSSGet(L":C:P", nullptr, nullptr, nullptr, ss);
  if (r == RTNORM) {
    OdDbObjectIdArray ids;
    hxedGetCurrentSelectionSet(ids);
    m_loopBuilder.setBoundarySet(ids);
    hxedSSFree(ss);
    if (!ids.isEmpty()) hxedPromptF(L"%s", ResText(20852, L"\n正在分析所选数据...").load());
  }
  return r;
}

int CHxBHatchCmd::promptRetainBoundary() {
  short retain = 0;
  lmutads::getVar(L"HPBOUNDRETAIN", retain, true);
  int answer = retain ? 1 : 0;
  int r = edGetYesNo(ResText(20840, L"\n是否保留导出的边界？").load(), retain != 0, &answer, true);
  if (r == RTNORM) lmutads::setVar(L"HPBOUNDRETAIN", short(answer ? 1 : 0), true);
  return r;
}

int CHxBHatchCmd::promptIslandDetection() {
  for (;;) {
    short mode = 1;
    if (edGetVarShort(L"HPISLANDDETECTIONMODE", mode) != RTNORM) mode = 1;
    int answer = mode == 1 ? 1 : 0;
    int r = edGetYesNo(ResText(20841, L"\n是否需要孤岛检测？").load(), mode == 1, &answer, true);
    if (r != RTNORM && r != RTNONE) return r;
    bool yes = r == RTNORM ? answer == 1 : mode == 1;
    if (yes) {
      edSetVarShort(L"HPISLANDDETECTIONMODE", 1);
      m_loopBuilder.setIslandDetection();
      return r;
    }
    edSetVarShort(L"HPISLANDDETECTIONMODE", 0);
    int rc = promptRayCasting();
    if (rc != RTKWORD) return rc;  // an invalid word asks the island question again
  }
}

int CHxBHatchCmd::promptRayCasting() {
  wchar_t prompt[512];
  formatInto(prompt, 512, ResText(20842, L"\n输入射线投射类型 [最近点(N)/+X/-X/+Y/-Y/角度(A)] <%s>: ").load(),
                ResText(20862, L"最近点").load());
  wchar_t answerBuf[260] = {0};
  int r = hxedGetString(0, prompt, answerBuf, 260);
  if (r != RTNORM) return r;
  std::wstring answer = answerBuf;
  if (answer.empty()) {
    m_loopBuilder.setRayCastingNearest();
    return r;
  }
  auto prefixOf = [&](const wchar_t* word) {
    std::wstring w = word;
    if (answer.size() > w.size()) return false;
    for (size_t i = 0; i < answer.size(); ++i)
      if (std::towupper(answer[i]) != std::towupper(w[i])) return false;
    return true;
  };
  _BHatchSysVar land = m_sysVars.getEntry(kHpLand);
  if (prefixOf(L"Nearest")) {
    m_loopBuilder.setRayCastingNearest();
    land.value2 = 0;
  } else if (prefixOf(L"+X")) {
    m_loopBuilder.setRayCastingAngle(0.0);
    land.value2 = 1;
  } else if (prefixOf(L"-X")) {
    m_loopBuilder.setRayCastingAngle(kPi);
    land.value2 = 2;
  } else if (prefixOf(L"+Y")) {
    m_loopBuilder.setRayCastingAngle(kPi / 2);
    land.value2 = 3;
  } else if (prefixOf(L"-Y")) {
    m_loopBuilder.setRayCastingAngle(4.71238898038469);
    land.value2 = 4;
  } else if (prefixOf(L"Angle")) {
    land.value2 = 5;
    m_sysVars.setEntry(kHpLand, land, false);
    hxedInitGet(0, nullptr);
    double a = 0;
    r = hxedGetAngle(nullptr, ResText(20843, L"\n指定射线投射角度: ").load(), &a);
    if (r == RTNORM) {
      m_loopBuilder.setRayCastingAngle(a);
      land = m_sysVars.getEntry(kHpLand);
      land.real2 = a;
    }
  } else {
    hxutPrintf(L"%s", ResText(208701, L"\n无效的选项关键字。").load());
    return RTKWORD;
  }
  m_sysVars.setEntry(kHpLand, land, false);
  return r;
}

int CHxBHatchCmd::promptIslandStyle() {
  short style = 1;
  if (edGetVarShort(L"HPISLANDDETECTION", style) != RTNORM) style = 1;
  wchar_t name[260] = {0};
  edGetVarText(L"HPNAME", name, 260);
  const std::wstring labels[] = {ResText(20863, L"普通").load(), ResText(20864, L"外部").load(),
                             ResText(20865, L"忽略").load()};
  wchar_t prompt[512];
  formatInto(prompt, 512, ResText(20844, L"\n输入填充样式 [忽略(I)/外部(O)/普通(N)] <%s>: ").load(),
                (style >= 0 && style <= 2 ? labels[style] : labels[1]).c_str());
  hxedInitGet(0, ResKeyword(20208, L"Normal Outer Ignore _Normal Outer Ignore").load());
  wchar_t kw[64] = {0};
  int r = hxedGetKword(prompt, kw, 64);
  if (r != RTNORM) return r;
  short chosen = isKeyword(kw, L"Outer") ? 1 : isKeyword(kw, L"Ignore") ? 2 : 0;
  std::wstring newName = patternNameWithStyle(name, chosen);
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = const_cast<wchar_t*>(newName.c_str());
  hxedSetVar(L"HPNAME", &rb);
  edSetVarShort(L"HPISLANDDETECTION", chosen);
  return r;
}

int CHxBHatchCmd::promptAssociativity() {
  _BHatchSysVar e = m_sysVars.getEntry(kHpAssoc);
  int answer = e.value ? 1 : 0;
  int r = edGetYesNo(ResText(20845, L"\n是否关联？").load(), e.value != 0, &answer, true);
  if (r == RTNORM) {
    e.value = short(answer);
    m_sysVars.setEntry(kHpAssoc, e, false);
  }
  return r;
}

int CHxBHatchCmd::promptGapTolerance() {
  _BHatchSysVar e = m_sysVars.getEntry(kHpGapTol);
  wchar_t shown[64];
  std::swprintf(shown, 64, L"%.16f", e.real);
  std::wstring text = shown;
  while (!text.empty() && text.back() == L'0') text.pop_back();
  if (!text.empty() && text.back() == L'.') text.pop_back();
  wchar_t prompt[512];
  formatInto(prompt, 512, ResText(20846, L"\n指定允许的边界间隙值 <%s>: ").load(), text.c_str());
  for (;;) {
    hxedInitGet(0, nullptr);
    double v = 0;
    int r = hxedGetDist(nullptr, prompt, &v);
    if (r != RTNORM) return r;
    if (v < 0 || v - 5000 >= 1e-10) {
      hxutPrintf(L"%s", ResText(20848, L"\n值必须在 0 到 5000 之间。").load());
      continue;
    }
    wchar_t formatted[260] = {0};
    edRealToString(&v, formatted, 260, 2, -1);
    hxutPrintf(ResText(20847, L"\nHPGAPTOL 设置为 %s").load(), formatted);
    e.real = v;
    m_sysVars.setEntry(kHpGapTol, e, true);
    return r;
  }
}

int CHxBHatchCmd::promptSeparateHatches() {
  _BHatchSysVar e = m_sysVars.getEntry(kHpSeparate);
  int answer = e.value ? 1 : 0;
  int r = edGetYesNo(ResText(20849, L"\n要创建独立的图案填充吗？").load(), e.value != 0, &answer, true);
  if (r == RTNORM) {
    e.value = short(answer);
    m_sysVars.setEntry(kHpSeparate, e, true);
  }
  return r;
}
