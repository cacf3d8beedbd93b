// The gradient record of the command-line hatch commands.
#include "CommandLineGradient.h"

#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <string>

#include "DbDatabase.h"
#include "DbHatch.h"
#include "HxApDocManager.h"
#include "PromptHelpers.h"
#include "ResText.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

namespace {

struct GradientName {
  const wchar_t* shortName;
  const wchar_t* fullName;
};
const GradientName kGradients[9] = {
    {L"LINEAR", L"LINEAR"},   {L"CYLIN", L"CYLINDER"},        {L"INVCYL", L"INVCYLINDER"},
    {L"SPHER", L"SPHERICAL"}, {L"HEMISP", L"HEMISPHERICAL"},  {L"CURVED", L"CURVED"},
    {L"INVSPH", L"INVSPHERICAL"}, {L"INVHEM", L"INVHEMISPHERICAL"}, {L"INVCUR", L"INVCURVED"}};

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

std::wstring format(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::wstring text = odFormatWideV(fmt, args);
  va_end(args);
  return text;
}

bool sameNoCase(const wchar_t* a, const wchar_t* b) { return OdString(a).iCompare(b) == 0; }

// A colour typed as a colour number or name (the host has no colour
// prompt of its own); false when the answer is refused.
bool askColor(const wchar_t* prompt, OdCmColor& color) {
  for (;;) {
    wchar_t answer[260] = {0};
    int r = hxedGetString(0, (std::wstring(prompt) + L": ").c_str(), answer, 260);
    if (r != RTNORM) return false;
    if (!answer[0]) return true;
    OdCmColor c;
    if (c.setFromDisplayName(answer)) {
      color = c;
      return true;
    }
  }
}

double hueToChannel(double m1, double m2, double h) {
  if (h < 0) h += 360;
  if (h > 360) h -= 360;
  if (h < 60) return m1 + (m2 - m1) * h / 60;
  if (h < 180) return m2;
  if (h < 240) return m1 + (m2 - m1) * (240 - h) / 60;
  return m1;
}

}  // namespace

const wchar_t* gradientShortName(int index, bool shortForm) {
  if (index < 0 || index > 8) index = 0;
  return shortForm ? kGradients[index].shortName : kGradients[index].fullName;
}

int gradientIndexFromName(const wchar_t* name) {
  if (!name || std::wcscmp(name, L"LINEAR") == 0) return 0;
  if (sameNoCase(name, L"CYLINDER") || sameNoCase(name, L"CYLIN")) return 1;
  if (sameNoCase(name, L"INVCYLINDER") || sameNoCase(name, L"INVCY")) return 2;
  if (sameNoCase(name, L"SPHERICAL") || sameNoCase(name, L"SPHER")) return 3;
  if (sameNoCase(name, L"HEMISPHERICAL") || sameNoCase(name, L"HEMISP")) return 4;
  if (sameNoCase(name, L"CURVED")) return 5;
  if (std::wcscmp(name, L"INVSPHERICAL") == 0 || std::wcscmp(name, L"INVSPH") == 0) return 6;
  if (std::wcscmp(name, L"INVHEMISPHERICAL") == 0 || std::wcscmp(name, L"INVHEM") == 0) return 7;
  if (std::wcscmp(name, L"INVCURVED") == 0 || std::wcscmp(name, L"INVCUR") == 0) return 8;
  return 0;
}

unsigned long rgbToHls(unsigned long rgb) {
  int r = int((rgb >> 16) & 0xFF), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
  int mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
  int l = ((mx + mn) * 255 + 255) / 510;
  int h = 170, s = 0;
  if (mx != mn) {
    s = l <= 127 ? ((mx - mn) * 255 + (mx + mn) / 2) / (mx + mn)
                 : ((mx - mn) * 255 + (510 - mx - mn) / 2) / (510 - mx - mn);
    int rd = ((mx - r) * 42 + (mx - mn) / 2) / (mx - mn);
    int gd = ((mx - g) * 42 + (mx - mn) / 2) / (mx - mn);
    int bd = ((mx - b) * 42 + (mx - mn) / 2) / (mx - mn);
    if (r == mx) h = bd - gd;
    else if (g == mx) h = 85 + rd - bd;
    else h = 170 + gd - rd;
    h &= 0xFF;
  }
  return (unsigned long)((h & 0xFF) << 16 | (s & 0xFF) << 8 | (l & 0xFF));
}

unsigned long hlsToRgb(unsigned long hls) {
  double L = double(hls & 0xFF) / 255.0, S = double((hls >> 8) & 0xFF) / 255.0;
  double H = double((hls >> 16) & 0xFF) * 360.0 / 255.0;
  int r, g, b;
  if (S == 0) {
    r = g = b = int(L * 255);
  } else {
    double m2 = L <= 0.5 ? L * (1 + S) : L + S - L * S;
    double m1 = 2 * L - m2;
    r = int(hueToChannel(m1, m2, H + 120) * 255);
    g = int(hueToChannel(m1, m2, H) * 255);
    b = int(hueToChannel(m1, m2, H - 120) * 255);
  }
  return (unsigned long)((r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF));
}

void CommandLineGradient::loadFromVariables() {
  lmutads::getVar(L"GFNAME", gradientIndex, true);
  lmutads::getVar(L"GFCLRSTATE", oneColor, true);
  lmutads::getVar(L"GFSHIFT", shifted, true);
  lmutads::getVar(L"GFCLRLUM", tint, true);
  lmutads::getVar(L"GFANG", angle, true);
  if (OdDbDatabase* db = currentDatabase()) {
    color1 = db->getGFCLR1();
    color2 = db->getGFCLR2();
  }
}

bool CommandLineGradient::loadFromHatch(const OdDbHatch* hatch) {
  if (!hatch) return false;
  if (hatch->getGradientOneColorMode()) {
    oneColor = 1;
    tint = hatch->getShadeTintValue();
  } else {
    oneColor = 0;
  }
  unsigned int count = 0;
  OdCmColor* colors = nullptr;
  double* values = nullptr;
  hatch->getGradientColors(count, colors, values);
  if (count > 0) color1 = colors[0];
  if (count > 1) color2 = colors[1];
  delete[] colors;
  delete[] values;
  gradientIndex = short(gradientIndexFromName(hatch->gradientName().c_str()) + 1);
  angle = hatch->gradientAngle();
  shifted = hatch->gradientShift() != 0 ? 1 : 0;
  return true;
}

int listGradients() {
  for (int i = 0; i < 9; ++i) {
    ResText name(23788 + i, L"");
    hxutPrintf(L"\n%s                       GR_%s", name.load(), gradientShortName(i, true));
  }
  hxedTextScr();
  return RTNORM;
}

int CommandLineGradient::prompt() {
  std::wstring label = std::wstring(L"GR_") + gradientShortName(gradientIndex - 1, true);
  for (;;) {
    std::wstring text = format(ResText(208706, L"\nEnter a gradient name or [?/Single color/Two color] <%s>: ").load(),
                               label.c_str());
    hxedInitGet(128, ResKeyword(20211, L"? Single Two _? Single Two").load());
    wchar_t kw[260] = {0};
    int r = hxedGetKword(text.c_str(), kw, 260);
    if (r == RTCAN) return RTCAN;
    if (r != RTNORM || !kw[0]) break;
    if (std::wcscmp(kw, L"?") == 0 || std::wcscmp(kw, L"_?") == 0) {
      listGradients();
      continue;
    }
    if (sameNoCase(kw, L"Single")) {
      if (!askColor(ResText(208708, L"\nNew gradient color").load(), color1)) return RTCAN;
      std::wstring q = format(ResText(208709, L"\nSpecify a shade or tint value (0-1) <%.4f>: ").load(), tint);
      hxedInitGet(0, nullptr);
      double v = tint;
      int rt = hxedGetReal(q.c_str(), &v);
      if (rt == RTCAN) return RTCAN;
      if (rt == RTNORM) tint = v;
      oneColor = 1;
      return RTNORM;
    }
    if (sameNoCase(kw, L"Two")) {
      if (!askColor(ResText(208708, L"\nNew gradient color").load(), color1)) return RTCAN;
      if (!askColor(ResText(208770, L"\nNew gradient second color").load(), color2)) return RTCAN;
      oneColor = 0;
      return RTNORM;
    }
    int found = -1;
    for (int i = 0; i < 9 && found < 0; ++i)
      if (sameNoCase(kw, (std::wstring(L"GR_") + gradientShortName(i, true)).c_str())) found = i;
    if (found < 0) {
      hxutPrintf(L"%s", ResText(208707, L"\nUnknown gradient name.").load());
      continue;
    }
    label = std::wstring(L"GR_") + gradientShortName(found, true);
    gradientIndex = short(gradientIndexFromName(gradientShortName(found, true)) + 1);
    break;
  }
  wchar_t shown[512] = {0};
  hxdbAngToS(angle, -1, -1, shown, 512);
  std::wstring q = format(ResText(208771, L"\nSpecify an angle for the gradient <%s>: ").load(), shown);
  hxedInitGet(0, nullptr);
  double a = angle;
  int ra = hxedGetAngle(nullptr, q.c_str(), &a);
  if (ra == RTCAN) return RTCAN;
  if (ra == RTNORM) angle = a;
  int answer = shifted == 0 ? 1 : 0;
  int rc = edGetYesNo(ResText(208772, L"Center the gradient ").load(), shifted == 0, &answer, true);
  if (rc == RTCAN) return RTCAN;
  if (rc == RTNORM) shifted = answer ? 0 : 1;
  return RTNORM;
}

bool CommandLineGradient::applyToHatch(OdDbHatch* hatch) const {
  if (!hatch) return false;
  hatch->setHatchObjectType(OdDbHatch::kGradientObject);
  OdCmColor colors[2] = {color1, color2};
  double values[2] = {0.0, 1.0};
  if (oneColor == 1) {
    unsigned long hls = rgbToHls(0x808080);
    hls = (hls & ~0xFFul) | (unsigned long)(int(tint * 255) & 0xFF);
    unsigned long rgb = hlsToRgb(hls);
    colors[1].setRGB(OdUInt8((rgb >> 16) & 0xFF), OdUInt8((rgb >> 8) & 0xFF), OdUInt8(rgb & 0xFF));
    hatch->setGradientColors(2, colors, values);
    hatch->setGradientOneColorMode(true);
    hatch->setShadeTintValue(float(tint));
  } else {
    hatch->setGradientColors(2, colors, values);
    hatch->setGradientOneColorMode(false);
  }
  hatch->setGradient(OdDbHatch::kPreDefinedGradient, gradientShortName(gradientIndex - 1, false));
  hatch->setGradientAngle(angle);
  hatch->setGradientShift(shifted != 0 ? 1.0f : 0.0f);
  return true;
}

void CommandLineGradient::storeToVariables() const {
  short s = 0;
  double d = 0;
  if (lmutads::getVar(L"GFNAME", s, true) != RTNORM || s != gradientIndex) lmutads::setVar(L"GFNAME", gradientIndex, true);
  if (lmutads::getVar(L"GFCLRSTATE", s, true) != RTNORM || s != oneColor) lmutads::setVar(L"GFCLRSTATE", oneColor, true);
  if (lmutads::getVar(L"GFCLRLUM", d, true) != RTNORM || d != tint) lmutads::setVar(L"GFCLRLUM", tint, true);
  if (lmutads::getVar(L"GFANG", d, true) != RTNORM || d != angle) lmutads::setVar(L"GFANG", angle, true);
  if (lmutads::getVar(L"GFSHIFT", s, true) != RTNORM || s != shifted) lmutads::setVar(L"GFSHIFT", shifted, true);
  if (OdDbDatabase* db = currentDatabase()) {
    if (db->getGFCLR1() != color1) db->setGFCLR1(color1);
    if (db->getGFCLR2() != color2) db->setGFCLR2(color2);
  }
}

int runCommandLineGradient() {
  CommandLineGradient g;
  g.loadFromVariables();
  int r = g.prompt();
  if (r == RTCAN) hxedGraphScr();
  else g.storeToVariables();
  return r;
}
