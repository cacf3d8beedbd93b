#include "arccmd.h"

#include <cmath>

#include "CommandTable.h"
#include "EntityHelpers.h"
#include "ResText.h"
#include "arcjig.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(hxrxArcCmd, L"ARCCMD")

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

int dynMode() {
  short value = 0;
  lmutads::getVar(L"DYNMODE", value);
  return value;
}

void printInvalid(const wchar_t* format) { hxutPrintf(format, ResText(24075, L"*无效*").load()); }

OdDbObjectId runAndDelete(ArxArcJig* jig, OdDbObjectId id) {
  delete jig;
  return id;
}

OdDbObjectId arcStartCenterWith(const OdGePoint3d& centre, const OdGePoint3d& start) {
  ArxArcJig* jig = new ArxArcJig();
  return runAndDelete(jig, jig->runStartCenter(centre, start));
}

// Centre first: the centre, then the start point from it.
OdDbObjectId arcCenterFirst() {
  OdGePoint3d centre;
  for (;;) {
    ads_point p = {0, 0, 0};
    const int status = hxedGetPoint(nullptr, ResText(24077, L"指定圆弧的圆心: ").load(), p);
    if (status == RTCAN) return OdDbObjectId();
    if (status == RTNORM) {
      centre = toWcs(OdGePoint3d(p[0], p[1], p[2]));
      break;
    }
    hxutPrintf(L"%s\n", ResText(24078, L"\n点无效。").load());
  }
  OdGePoint3d start;
  int keyword = 0;
  const int status = acquireArcPoint(centre, ResText(24079, L"\n指定圆弧的起点: ").load(), L"", start, keyword);
  if (status == RTCAN) return OdDbObjectId();
  if (status != RTNORM) {
    printInvalid(L"\n%s");
    return OdDbObjectId();
  }
  return arcStartCenterWith(centre, start);
}

OdDbObjectId arcStartCenter(const OdGePoint3d& start) {
  OdGePoint3d centre;
  int keyword = 0;
  const int status = acquireArcPoint(start, ResText(24077, L"指定圆弧的圆心: ").load(), L"", centre, keyword);
  if (status == RTCAN) return OdDbObjectId();
  if (status != RTNORM) {
    printInvalid(L"\n%s");
    return OdDbObjectId();
  }
  return arcStartCenterWith(centre, start);
}

OdDbObjectId arcStartEnd(const OdGePoint3d& start) {
  OdGePoint3d end;
  int keyword = 0;
  const int status = acquireArcPoint(start, ResText(24080, L"\n指定圆弧的端点: ").load(), L"", end, keyword);
  if (status == RTCAN) return OdDbObjectId();
  if (status != RTNORM) {
    printInvalid(L"\n%s");
    return OdDbObjectId();
  }
  ArxArcJig* jig = new ArxArcJig();
  return runAndDelete(jig, jig->runStartEnd(start, end));
}

// On from the end of the last line or arc, tangent to it.
OdDbObjectId arcContinue() {
  OdGePoint3d point;
  OdGeVector3d direction;
  bool isArc = false;
  if (edGetLastEntityPoint(point, direction, isArc) != RTNORM) {
    hxutPrintf(L"%s", ResText(24081, L"\n没有直线或圆弧可连续。\n").load());
    hxedTerminalLsp(0);
    printInvalid(L"\n%s\n");
    return OdDbObjectId();
  }
  const OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir());
  if (std::fabs(normal.dotProduct(direction)) > 1e-10) {
    hxutPrintf(L"%s", ResText(24082, L"\n连续方向与 UCS 不平行\n").load());
    hxedTerminalLsp(0);
    printInvalid(L"\n%s\n");
    return OdDbObjectId();
  }
  double tangent = ucsXDir().angleTo(direction, normal);
  if (tangent > kPi) tangent -= 2 * kPi;
  ArxArcJig* jig = new ArxArcJig();
  return runAndDelete(jig, jig->runContinue(point, tangent));
}

}  // namespace

// ---------------------------------------------------------------------------

HxArc2rdPntJig::HxArc2rdPntJig() = default;
HxArc2rdPntJig::~HxArc2rdPntJig() = default;

OdDbEntity* HxArc2rdPntJig::entity() const { return m_line.get(); }

HxEdJig::DragStatus HxArc2rdPntJig::sampler() {
  const int dyn = dynMode();
  if (!m_keywords.isEmpty()) setKeywordList(m_keywords.c_str());
  HxEdJig::setUserInputControls(!m_hasBase ? 0x80A9 : dyn > 0 ? 0x8069 : 0xA068);
  OdGePoint3d point;
  const DragStatus status = acquirePoint(point, m_base);
  if (status != kNormal) return status;
  if (!(dyn > 0 && point.isEqualTo(m_current))) m_current = point;
  m_acquired = true;
  return kNormal;
}

bool HxArc2rdPntJig::update() {
  if (!m_acquired) return false;
  m_line->setStartPoint(m_base);
  m_line->setEndPoint(m_current);
  return true;
}

int HxArc2rdPntJig::run(const OdGePoint3d& base, OdGePoint3d& point, int& keyword, const OdString& prompt,
                        const OdString& keywords) {
  m_base = base;
  m_hasBase = true;
  m_keywords = keywords;
  m_prompt = prompt;
  m_line = OdDbLine::createObject();
  m_line->setVisibility(OdDb::kInvisible, true);
  if (!m_prompt.isEmpty()) setDispPrompt(L"%s", m_prompt.c_str());
  setKeywordList(m_keywords.c_str());
  const DragStatus status = dynMode() > 0 ? drag() : sampler();
  if (status == kNormal) {
    OdGePoint3d p = toUcs(m_current);
    p.z = toUcs(m_base).z;
    point = toWcs(p);
    return 0;
  }
  if (status == kCancel) {
    m_line.release();
    return 1;
  }
  if (status >= kKW1 && status <= kKW9) {
    keyword = int(status);
    return 3;
  }
  return status == kNull ? 2 : -1;
}

int acquireArcPoint(const OdGePoint3d& base, const wchar_t* prompt, const wchar_t* keywords, OdGePoint3d& point,
                    int& keyword) {
  HxArc2rdPntJig jig;
  const int result = jig.run(base, point, keyword, OdString(prompt ? prompt : L""), OdString(keywords ? keywords : L""));
  switch (result) {
    case 0: return RTNORM;
    case 1: return RTCAN;
    case 3: return keyword <= 2 ? RTKWORD : RTERROR;
    default: return RTERROR;
  }
}

OdDbObjectId runArcCommand() {
  hxedInitGet(0x200, ResKeyword(20123, L"Ce _Ce").load());
  ads_point p = {0, 0, 0};
  const int status = hxedGetPoint(nullptr, ResText(24074, L"指定圆弧的起点或 [圆心(C))]: ").load(), p);
  if (status == RTCAN) return OdDbObjectId();
  if (status == RTNONE) return arcContinue();
  if (status == RTKWORD) {
    wchar_t text[256] = {0};
    hxedGetInput(text, 256);
    if (OdString(text).iCompare(L"Ce") == 0) return arcCenterFirst();
    printInvalid(L"\n%s");
    return OdDbObjectId();
  }
  if (status != RTNORM) {
    printInvalid(L"\n%s");
    return OdDbObjectId();
  }
  const OdGePoint3d start = toWcs(OdGePoint3d(p[0], p[1], p[2]));
  OdGePoint3d second;
  int keyword = 0;
  const int second_status =
      acquireArcPoint(start, ResText(24076, L"\n指定圆弧的第二个点或 [圆心(C))/端点(E))]: ").load(),
                      ResKeyword(20122, L"Ce En _Ce En").load(), second, keyword);
  if (second_status == RTCAN) return OdDbObjectId();
  if (second_status == RTNORM) {
    ArxArcJig* jig = new ArxArcJig();
    return runAndDelete(jig, jig->runThreePoint(start, second));
  }
  if (second_status == RTKWORD && keyword == 1) return arcStartCenter(start);
  if (second_status == RTKWORD && keyword == 2) return arcStartEnd(start);
  printInvalid(L"\n%s");
  return OdDbObjectId();
}

int hxrxArcCmd::execute() { return runArcCommand().isNull() ? RTERROR : RTNORM; }
