#include "hxmdSetvar.h"

#include <climits>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "HxEdJig.h"
#include "OdError.h"
#include "RxDictionary.h"
#include "hxdbDrawingState.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "hxedSysVar.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"
#include "hxut.h"

namespace {

// Result-buffer types of angles and orientations that a host may answer.
const short kRtAngle = 5004;
const short kRtOrient = 5008;
const int kAnswerSize = 1024;

bool sameName(const OdString& name, const wchar_t* other) { return name.iCompare(other) == 0; }

bool inList(const OdString& name, const wchar_t* const* list) {
  for (; *list; ++list)
    if (sameName(name, *list)) return true;
  return false;
}

const wchar_t* const kAngleNames[] = {L"ANGBASE",  L"DIMJOGANG", L"FACETERDEVNORMAL", L"GFANG",
                                      L"HPANG",    L"LASTANGLE", L"LOFTANG1",         L"LOFTANG2",
                                      L"POLARANG", L"TEXTANGLE", L"VIEWTWIST",        nullptr};
const wchar_t* const kOrientNames[] = {L"CHAMFERD", L"NORTHDIRECTION", L"SNAPANG", L"UCSAXISANG", nullptr};
const wchar_t* const kNoneTextNames[] = {
    L"ACTRECPATH", L"DCTCUST",      L"DCTMAIN",    L"DIMAPOST",     L"DIMLTEX1",    L"DIMLTEX2",
    L"DIMLTYPE",   L"DIMPOST",      L"DRAGVS",     L"FONTALT",      L"FONTMAP",     L"HYPERLINKBASE",
    L"INSNAME",    L"LOGFILEPATH",  L"MODEMACRO",  L"MTEXTED",      L"MTJIGSTRING", L"POLARADDANG",
    L"PROJECTNAME", L"PUCSBASE",    L"SAVEFILEPATH", L"SHPNAME",    L"XLOADPATH",   nullptr};
// Of the texts above, these take "." as typed.
const wchar_t* const kDotKeptNames[] = {L"DIMLTEX1", L"DIMLTEX2", L"DIMLTYPE", L"PUCSBASE", nullptr};
const wchar_t* const kBlockNames[] = {L"DIMBLK", L"DIMBLK1", L"DIMBLK2", L"DIMLDRBLK", nullptr};
const wchar_t* const kOnOffNames[] = {
    L"dimalt",  L"dimaso", L"dimfxlon", L"dimlim", L"dimsah",   L"dimsd1",    L"dimsd2",
    L"dimse1",  L"dimse2", L"dimsho",   L"dimsoxd", L"dimtih",  L"dimtix",    L"dimtofl",
    L"dimtoh",  L"dimtol", L"dimupt",   L"hidetext", L"intersectiondisplay", L"lwdisplay",
    L"wmfbkgnd", L"wmfforegnd", L"handles", L"blipmode", nullptr};
const wchar_t* const kFourPlaceNames[] = {L"DIMTVP", L"DIMTFAC", L"DIMSCALE", L"DIMLFAC", L"DIMALTF", nullptr};

void releaseBuffer(resbuf& rb) {
  if (rb.restype == RTSTR && rb.resval.rstring) odutDelBuffer(rb.resval.rstring);
  rb.resval.rstring = nullptr;
}

// The read-only marker of a variable's line.
OdString readOnlyMarker(const OdString& name) {
  ResText marker(31906, L"(只读)");
  return lmdbIsReadOnlySysvar(name.c_str()) ? OdString(marker.load()) : OdString();
}

OdString realText(double value, int unit, int precision) {
  wchar_t text[kAnswerSize] = {0};
  hxdbRToS2(value, unit, precision, text, 1, 0);
  return text;
}

// The current value text of a variable; empty when it cannot be read.
OdString currentValueText(const OdString& name) {
  resbuf rb{};
  if (hxedGetVar(name.c_str(), &rb) != RTNORM) return OdString();
  OdString text = hxmdsetvar::valueText(name, rb);
  releaseBuffer(rb);
  return text;
}

// A 2D point variable takes its point through a jig, as a pick would.
class SetvarPointJig : public HxEdJig {
 public:
  DragStatus sampler() override { return acquirePoint(m_point); }
  bool update() override { return true; }
  OdGePoint3d m_point;
};

}  // namespace

namespace hxmdsetvar {

bool isOnOffName(const OdString& name) { return inList(name, kOnOffNames); }

bool rangeFromErrorText(const OdString& text, int& minimum, int& maximum) {
  int sep = text.find(L'_');
  if (sep < 0) return false;
  minimum = int(std::wcstol(text.left(sep).c_str(), nullptr, 10));
  maximum = int(std::wcstol(text.mid(sep + 1).c_str(), nullptr, 10));
  return true;
}

bool shortRange(const OdString& name, int& minimum, int& maximum) {
  if (sameName(name, L"PSQUALITY")) return minimum = -32768, maximum = 32767, true;
  if (sameName(name, L"LOFTPARAM")) return minimum = 0, maximum = 15, true;
  if (sameName(name, L"LIGHTGLYPHDISPLAY")) return minimum = 0, maximum = 1, true;
  // The host's table says what a variable takes; nothing is written to the
  // live variable to find out.
  const HxSysVarDef* def = hxedFindSysVar(name.c_str());
  if (!def || !def->range) return false;
  std::wstring range = def->range;
  if (range == L">0") return minimum = 1, maximum = 32767, true;
  if (range == L">=0") return minimum = 0, maximum = 32767, true;
  size_t dots = range.find(L"..");
  if (dots == std::wstring::npos) return false;
  wchar_t* end = nullptr;
  long lo = std::wcstol(range.c_str(), &end, 10);
  if (end != range.c_str() + dots) return false;
  const wchar_t* hiStart = range.c_str() + dots + 2;
  long hi = std::wcstol(hiStart, &end, 10);
  if (end == hiStart || (*end && !std::iswspace(*end))) return false;
  if (lo > hi || lo < -32768 || hi > 32767) return false;
  minimum = int(lo);
  maximum = int(hi);
  return true;
}

int classifyValue(const OdString& name, const resbuf& value) {
  switch (value.restype) {
    case RTREAL:
      if (inList(name, kOrientNames)) return CLmCmdSetvar::kOrientation;
      if (inList(name, kAngleNames)) return CLmCmdSetvar::kAngle;
      if (sameName(name, L"LTSCALE")) return CLmCmdSetvar::kLtscale;
      return CLmCmdSetvar::kDistance;
    case kRtOrient:
      return CLmCmdSetvar::kOrientation;
    case kRtAngle:
      return inList(name, kOrientNames) ? CLmCmdSetvar::kOrientation : CLmCmdSetvar::kAngle;
    case RTSHORT:
      return isOnOffName(name) ? CLmCmdSetvar::kOnOff : CLmCmdSetvar::kShort;
    case RTLONG:
      return CLmCmdSetvar::kLong;
    case RTPOINT:
      return CLmCmdSetvar::kPoint2d;
    case RT3DPOINT:
      return CLmCmdSetvar::kPoint3d;
    case RTSTR:
      if (sameName(name, L"UCSBASE")) return CLmCmdSetvar::kUcsBase;
      if (inList(name, kBlockNames)) return CLmCmdSetvar::kBlockName;
      if (inList(name, kNoneTextNames)) return CLmCmdSetvar::kTextOrNone;
      return CLmCmdSetvar::kText;
  }
  return CLmCmdSetvar::kLeave;
}

OdString valueText(const OdString& name, const resbuf& value) {
  switch (value.restype) {
    case RTREAL: {
      if (inList(name, kAngleNames) || inList(name, kOrientNames)) {
        wchar_t text[kAnswerSize] = {0};
        hxdbAngToS2(kHxAngRaw | kHxAngNoNormalise, value.resval.rreal, -1, -1, text, 1, 0);
        return text;
      }
      if (inList(name, kFourPlaceNames)) return realText(value.resval.rreal, 2, 4);
      return realText(value.resval.rreal, -1, -1);
    }
    case RTPOINT:
      return odFormatWide(L"%s,%s", realText(value.resval.rpoint[0], -1, -1).c_str(),
                          realText(value.resval.rpoint[1], -1, -1).c_str())
          .c_str();
    case RT3DPOINT:
      return odFormatWide(L"%s,%s,%s", realText(value.resval.rpoint[0], -1, -1).c_str(),
                          realText(value.resval.rpoint[1], -1, -1).c_str(),
                          realText(value.resval.rpoint[2], -1, -1).c_str())
          .c_str();
    case RTSHORT:
      if (isOnOffName(name)) {
        ResText on(31907, L"开(ON)"), off(31908, L"关(OFF)");
        return value.resval.rint != 0 ? on.load() : off.load();
      }
      return odFormatWide(L"%d", int(value.resval.rint)).c_str();
    case RTLONG:
      return odFormatWide(L"%d", int(value.resval.rlong)).c_str();
    case kRtAngle:
    case kRtOrient: {
      wchar_t text[kAnswerSize] = {0};
      hxdbAngToS(value.resval.rreal, -1, -1, text, kAnswerSize);
      return text;
    }
    case RTSTR:
      return odFormatWide(L"\"%s\"", value.resval.rstring ? value.resval.rstring : L"").c_str();
  }
  return OdString();
}

OdString listingLine(const OdString& name, bool wide) {
  resbuf rb{};
  if (hxedGetVar(name.c_str(), &rb) != RTNORM) return OdString();
  OdString value = valueText(name, rb);
  releaseBuffer(rb);
  OdString marker = readOnlyMarker(name);
  if (!wide) return odFormatWide(L"\n%s   %s %s", name.c_str(), value.c_str(), marker.c_str()).c_str();
  if (value.getLength() > 60) value = value.left(60) + L"...";
  return odFormatWide(L"\n%-25s   %-40s %s", name.c_str(), value.c_str(), marker.c_str()).c_str();
}

}  // namespace hxmdsetvar

CLmCmdSetvar::CLmCmdSetvar() : m_state(kAskName), m_skip(false), m_value() { m_value.restype = RTNONE; }

CLmCmdSetvar::~CLmCmdSetvar() { releaseText(); }

void CLmCmdSetvar::releaseText() { releaseBuffer(m_value); }

void CLmCmdSetvar::run() {
  OdString last;
  bool skip = false;
  hxedGetLastVar(last, skip);
  m_skip = skip;
  if (skip) {
    m_name = last;
    m_state = kClassify;
  }
  while (m_state != kLeave && m_state != kEnd) {
    switch (m_state) {
      case kAskName: m_state = askName(); break;
      case kList: m_state = list(); break;
      case kClassify: m_state = classify(); break;
      case kOnOff: m_state = onOff(); break;
      case kShort: m_state = shortInteger(); break;
      case kLong: m_state = longInteger(); break;
      case kDistance: m_state = distance(); break;
      case kLtscale: m_state = ltscale(); break;
      case kAngle: m_state = angle(false); break;
      case kOrientation: m_state = angle(true); break;
      case kText: m_state = text(); break;
      case kTextOrNone: m_state = textOrNone(); break;
      case kBlockName: m_state = blockName(); break;
      case kUcsBase: m_state = ucsBase(); break;
      case kPoint2d: m_state = point2d(); break;
      case kPoint3d: m_state = point3d(); break;
      default: m_state = kLeave;
    }
  }
}

int CLmCmdSetvar::askName() {
  OdString last;
  bool skip = false;
  hxedGetLastVar(last, skip);
  ResText withLast(31902, L"\n输入变量名或 [?] <%s>:"), plain(31901, L"\n输入变量名或 [?]: ");
  OdString prompt = last.isEmpty() ? OdString(plain.load()) : OdString(odFormatWide(withLast.load(), last.c_str()).c_str());
  wchar_t answer[kAnswerSize] = {0};
  if (hxedGetString(0, prompt.c_str(), answer, kAnswerSize) != RTNORM) return kLeave;
  if (!answer[0]) {
    m_name = last;
    return kClassify;
  }
  OdString typed(answer);
  if (typed == L"?" || typed == L"_?") return kList;
  if (!hxedHasVar(answer)) {
    ResText unknown(31903, L"\n变量名未知。键入 SETVAR ? 列出变量。");
    hxutPrintf(L"%s", unknown.load());
    return kEnd;
  }
  m_name = typed.makeUpper();
  hxedSetLastVar(m_name.c_str(), false);
  return kClassify;
}

int CLmCmdSetvar::list() {
  ResText prompt(31904, L"\n输入要列出的变量 <*>: ");
  wchar_t answer[kAnswerSize] = {0};
  if (hxedGetString(0, prompt.load(), answer, kAnswerSize) != RTNORM) return kLeave;
  OdString pattern = answer[0] ? OdString(answer) : OdString(L"*");
  ResText none(31905, L"\n未找到匹配的变量。");
  if (pattern.findOneOf(L"*?~") < 0) {
    if (hxedHasVar(pattern.c_str())) {
      hxedTextScr();
      hxutPrintf(L"%s", hxmdsetvar::listingLine(OdString(pattern).makeUpper(), false).c_str());
    } else {
      hxutPrintf(L"%s", none.load());
    }
    return kEnd;
  }
  OdRxObjectPtr entry = odrxSysRegistry()->getAt(ODDB_SYSVARDICT);
  if (entry.isNull()) return kEnd;
  OdRxDictionaryPtr dict = OdRxDictionary::cast(entry.get());
  if (dict.isNull()) throw OdError(eNotThatKindOfClass);
  hxedTextScr();
  hxedSetPrintfPageMode(true);
  bool matched = false;
  for (OdRxDictionaryIteratorPtr it = dict->newIterator(); !it->done() && !hxedListCancelled(); it->next()) {
    OdString key = it->getKey();
    if (hxutWcMatchEx(key.c_str(), pattern.c_str(), 1) != RTNORM) continue;
    OdString line = hxmdsetvar::listingLine(key, true);
    if (!line.isEmpty()) hxutPrintf(L"%s", line.c_str());
    matched = true;
  }
  if (!matched) hxutPrintf(L"%s", none.load());
  hxedSetPrintfPageMode(false);
  return kEnd;
}

int CLmCmdSetvar::classify() {
  if (m_name.isEmpty()) return kEnd;
  if (lmdbIsReadOnlySysvar(m_name.c_str())) {
    hxutPrintf(L"\n%s = %s %s", m_name.c_str(), currentValueText(m_name).c_str(), readOnlyMarker(m_name).c_str());
    return kEnd;
  }
  resbuf editor{};
  if (hxedGetVar(L"BLOCKEDITOR", &editor) == RTNORM && editor.restype == RTSHORT && editor.resval.rint != 0 &&
      (sameName(m_name, L"CTAB") || sameName(m_name, L"TILEMODE"))) {
    ResText marker(31906, L"(只读)"), message(31940, L"\n编辑块时无法修改 %s。");
    if (hxutPrintf(L"\n%s = %s %s", m_name.c_str(), currentValueText(m_name).c_str(), marker.load()) == RTNORM)
      hxutPrintf(message.load(), m_name.c_str());
    return kEnd;
  }
  releaseBuffer(editor);
  resbuf value{};
  if (hxedGetVar(m_name.c_str(), &value) != RTNORM) return kLeave;
  int next = hxmdsetvar::classifyValue(m_name, value);
  releaseBuffer(value);
  return next;
}

OdString CLmCmdSetvar::valuePrompt() {
  ResText prompt(31909, L"\n输入 %s 的新值 <%s>: ");
  return odFormatWide(prompt.load(), m_name.c_str(), currentValueText(m_name).c_str()).c_str();
}

int CLmCmdSetvar::writeValue(short type) {
  m_value.restype = type;
  if (hxedSetVar(m_name.c_str(), &m_value) != RTNORM) {
    ResText refused(31910, L"\n%s无法设置为该值。\n*无效*");
    hxutPrintf(refused.load(), m_name.c_str());
  }
  return kEnd;
}

int CLmCmdSetvar::onOff() {
  KwlText keywords(10207, L"ON OFF True False Yes No _ON OFF True False Yes No");
  ResText wrong(31911, L"\n仅需要 0 或 1, 或选项关键字。");
  hxedInitGet(RSG_OTHER | RSG_NOLIM, keywords.load());
  int number = 0;
  int r = hxedGetInt(valuePrompt().c_str(), &number);
  if (r == RTKWORD) {
    wchar_t answer[kAnswerSize] = {0};
    hxedGetInput(answer, kAnswerSize);
    OdString word(answer);
    if (sameName(word, L"ON") || sameName(word, L"True") || sameName(word, L"Yes")) {
      number = 1;
    } else if (sameName(word, L"OFF") || sameName(word, L"False") || sameName(word, L"No")) {
      number = 0;
    } else {
      hxutPrintf(L"%s", wrong.load());
      return kOnOff;
    }
  } else if (r != RTNORM) {
    return kLeave;
  }
  m_value.restype = RTSHORT;
  m_value.resval.rint = short(number);
  if (hxedSetVar(m_name.c_str(), &m_value) != RTNORM) {
    hxutPrintf(L"%s", wrong.load());
    return kOnOff;
  }
  return kEnd;
}

int CLmCmdSetvar::shortInteger() {
  hxedInitGet(RSG_NOLIM, nullptr);
  int minimum = 0, maximum = 0;
  bool ranged = hxmdsetvar::shortRange(m_name, minimum, maximum);
  int number = 0;
  int r = ranged ? hxedGetIntInRange(valuePrompt().c_str(), minimum, maximum, &number)
                 : hxedGetInt(valuePrompt().c_str(), &number);
  if (r != RTNORM) return kLeave;
  m_value.restype = RTSHORT;
  m_value.resval.rint = short(number);
  OdString error;
  if (hxedSetVarEx(m_name.c_str(), &m_value, &error, false) == RTNORM) return kEnd;
  int lo = 0, hi = 0;
  if (hxmdsetvar::rangeFromErrorText(error, lo, hi) && lo < hi && (number < lo || number > hi)) {
    if (lo == 0 && hi == 1) {
      ResText zeroOne(31939, L"\n仅需要 0 或 1.");
      hxutPrintf(L"%s", zeroOne.load());
    } else {
      ResText between(31912, L"\n需要 %d 和 %d 之间的整数.");
      hxutPrintf(between.load(), lo, hi);
    }
    hxedEatCommandThroat();
    return kShort;
  }
  ResText refused(31910, L"\n%s无法设置为该值。\n*无效*");
  hxutPrintf(refused.load(), m_name.c_str());
  return kEnd;
}

int CLmCmdSetvar::longInteger() {
  hxedInitGet(RSG_NOLIM, nullptr);
  int number = 0;
  if (hxedGetIntInRange(valuePrompt().c_str(), INT_MIN, INT_MAX, &number) != RTNORM) return kLeave;
  if (number < 0) {
    ResText integer(31913, L"\n需要整数值.");
    hxutPrintf(L"%s", integer.load());
    return kLong;
  }
  m_value.resval.rlong = number;
  return writeValue(RTLONG);
}

int CLmCmdSetvar::distance() {
  hxedInitGet(RSG_NOLIM, nullptr);
  ads_real value = 0;
  if (hxedGetDist(nullptr, valuePrompt().c_str(), &value) != RTNORM) return kLeave;
  m_value.restype = RTREAL;
  m_value.resval.rreal = value;
  if (hxedSetVar(m_name.c_str(), &m_value) != RTNORM) {
    if (sameName(m_name, L"PERSPECTIVECLIP")) {
      ResText percentage(31941, L"\nValue is a percentage, between %s and %s.");
      hxutPrintf(percentage.load(), L"0.01", L"10.0");
    }
    ResText refused(31910, L"\n%s无法设置为该值。\n*无效*");
    hxutPrintf(refused.load(), m_name.c_str());
  }
  return kEnd;
}

int CLmCmdSetvar::ltscale() {
  hxedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  ads_real value = 0;
  if (hxedGetReal(valuePrompt().c_str(), &value) != RTNORM) return kLeave;
  m_value.resval.rreal = value;
  return writeValue(RTREAL);
}

int CLmCmdSetvar::angle(bool orientation) {
  hxedInitGet(RSG_NOLIM, nullptr);
  ads_real value = 0;
  int r = orientation ? hxedGetOrient(nullptr, valuePrompt().c_str(), &value)
                      : hxedGetAngle(nullptr, valuePrompt().c_str(), &value);
  if (r != RTNORM) return kLeave;
  m_value.resval.rreal = value;
  return writeValue(RTREAL);
}

int CLmCmdSetvar::text() {
  // Colours and transparencies are single words; other texts may hold
  // blanks.
  bool oneWord = sameName(m_name, L"CECOLOR") || sameName(m_name, L"CETRANSPARENCY");
  wchar_t answer[kAnswerSize] = {0};
  if (hxedGetString(oneWord ? 0 : 1, valuePrompt().c_str(), answer, kAnswerSize) != RTNORM || !answer[0])
    return kLeave;
  releaseText();
  m_value.restype = RTSTR;
  m_value.resval.rstring = odutNewString(answer);
  if (hxedSetVar(m_name.c_str(), &m_value) == RTNORM) return kEnd;
  if (sameName(m_name, L"CETRANSPARENCY")) {
    ResText transparency(31942, L"\nRequires an integer between 0 and 90 or ByLayer/ByBlock.");
    hxutPrintf(L"%s", transparency.load());
    return kText;
  }
  ResText refused(31910, L"\n%s无法设置为该值。\n*无效*");
  hxutPrintf(refused.load(), m_name.c_str());
  return kEnd;
}

int CLmCmdSetvar::textOrNone() {
  ResText prompt(31914, L"\n输入 %s 的新值，或输入 . 表示无 <%s>:");
  OdString shown = odFormatWide(prompt.load(), m_name.c_str(), currentValueText(m_name).c_str()).c_str();
  wchar_t answer[kAnswerSize] = {0};
  if (hxedGetString(1, shown.c_str(), answer, kAnswerSize) != RTNORM || !answer[0]) return kLeave;
  if (OdString(answer) == L"." && !inList(m_name, kDotKeptNames)) answer[0] = 0;
  releaseText();
  m_value.resval.rstring = odutNewString(answer);
  return writeValue(RTSTR);
}

int CLmCmdSetvar::blockName() {
  ResText prompt(31915, L"\n输入 %s 的新值，或输入“.”表示默认值 <%s>:");
  OdString shown = odFormatWide(prompt.load(), m_name.c_str(), currentValueText(m_name).c_str()).c_str();
  wchar_t answer[kAnswerSize] = {0};
  if (hxedGetString(1, shown.c_str(), answer, kAnswerSize) != RTNORM || !answer[0]) return kLeave;
  releaseText();
  m_value.restype = RTSTR;
  m_value.resval.rstring = odutNewString(answer);
  if (hxedSetVar(m_name.c_str(), &m_value) != RTNORM) {
    ResText undefined(31937, L"\n块“%s”尚未定义"), refused(31910, L"\n%s无法设置为该值。\n*无效*");
    hxutPrintf(undefined.load(), answer);
    hxutPrintf(refused.load(), m_name.c_str());
  }
  return kEnd;
}

int CLmCmdSetvar::ucsBase() {
  ResText prompt(31916, L"\n输入 %s 的新值，或输入“.”表示世界坐标系 <%s>:"), world(31938, L"\"*世界*\"");
  OdString current = currentValueText(m_name);
  if (current == L"\"\"") current = world.load();
  OdString shown = odFormatWide(prompt.load(), m_name.c_str(), current.c_str()).c_str();
  wchar_t answer[kAnswerSize] = {0};
  if (hxedGetString(1, shown.c_str(), answer, kAnswerSize) != RTNORM || !answer[0]) return kLeave;
  releaseText();
  m_value.resval.rstring = odutNewString(answer);
  return writeValue(RTSTR);
}

int CLmCmdSetvar::point2d() {
  SetvarPointJig jig;
  jig.setDispPrompt(L"%s", valuePrompt().c_str());
  jig.setUserInputControls(HxEdJig::kNullResponseAccepted | HxEdJig::kNoDwgLimitsChecking);
  if (jig.drag() != HxEdJig::kNormal) return kLeave;
  double wcs[3] = {jig.m_point.x, jig.m_point.y, jig.m_point.z}, ucs[3] = {0, 0, 0};
  hxdbWcs2Ucs(wcs, ucs, false);
  m_value.resval.rpoint[0] = ucs[0];
  m_value.resval.rpoint[1] = ucs[1];
  m_value.resval.rpoint[2] = 0;
  return writeValue(RTPOINT);
}

int CLmCmdSetvar::point3d() {
  hxedInitGet(RSG_NOLIM, nullptr);
  // Reading a point moves the drawing's last point; LASTPOINT itself takes
  // the point entered, every other variable leaves the last point as it was.
  resbuf last{};
  bool keepLast = hxedGetVar(L"LASTPOINT", &last) == RTNORM;
  ads_point point = {0, 0, 0};
  int r = hxedGetPoint(nullptr, valuePrompt().c_str(), point);
  if (keepLast) hxedSetVarEx(L"LASTPOINT", &last, true);
  if (r != RTNORM) return kLeave;
  for (int i = 0; i < 3; ++i) m_value.resval.rpoint[i] = point[i];
  return writeValue(RT3DPOINT);
}

void hxmdCmdSetvar() {
  CLmCmdSetvar setvar;
  setvar.run();
}
