// -BHATCH and -HATCH: the main prompt and its options, the creation of the
// hatches and the properties every new hatch gets.
#include "BHatchCmd.h"

#include <cmath>
#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <string>

#include "CommandLineGradient.h"
#include "CommandTable.h"
#include "CornerJig.h"
#include "Db2dPolyline.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "DbPolyline.h"
#include "EdVarHelpers.h"
#include "EntityHelpers.h"
#include "HxApDocManager.h"
#include "PatternEnum.h"
#include "PromptHelpers.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(CHxBHatchCmd, L"-BHATCHCMD")
DW_DEFINE_COMMAND_ENTRY(CHxSubHatchCmd, L"-HATCHCMD")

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


OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

std::wstring upper(std::wstring s) {
  for (wchar_t& c : s) c = wchar_t(std::towupper(c));
  return s;
}

std::wstring readHpName() {
  wchar_t name[260] = {0};
  if (edGetVarText(L"HPNAME", name, 260) != RTNORM) return L"";
  return name;
}

// The pattern name without its leading "*" and "_" marks and its style
// suffix.
std::wstring bareName(const std::wstring& name) {
  size_t a = 0;
  while (a < name.size() && (name[a] == L'*' || name[a] == L'_')) ++a;
  std::wstring s = name.substr(a);
  size_t comma = s.find(L',');
  return comma == std::wstring::npos ? s : s.substr(0, comma);
}

std::wstring realText(double v) {
  wchar_t buf[260] = {0};
  edRealToString(&v, buf, 260, 2, -1);
  return buf;
}

std::wstring angleText(double v) {
  wchar_t buf[260] = {0};
  edAngleToString(&v, buf, 260, -1, -1);
  return buf;
}

void setHpName(const std::wstring& name) {
  resbuf rb{};
  rb.restype = RTSTR;
  std::wstring bounded = name.substr(0, 259);
  rb.resval.rstring = const_cast<wchar_t*>(bounded.c_str());
  hxedSetVar(L"HPNAME", &rb);
}

// A distance question that repeats on typed text.
int askDistance(const wchar_t* prompt, double& value) {
  for (;;) {
    hxedInitGet(134, nullptr);
    double d = 0;
    int r = hxedGetDist(nullptr, prompt, &d);
    if (r == RTKWORD) {
      hxutPrintf(L"%s", ResText(20827, L"\n需要距离 (或数字 X)。").load());
      hxedTerminalLsp(0);
      continue;
    }
    if (r == RTNORM) value = d;
    return r;
  }
}

// The points of one drawn boundary (UCS): a start point, then straight
// segments with Close and Undo, until Enter or Close. RTNORM with the
// points, other statuses as they come at the start point.
int inputBoundaryPoints(const wchar_t* startPrompt, OdGePoint3dArray& pts) {
  hxedInitGet(512, nullptr);
  ads_point p = {0, 0, 0};
  int r = hxedGetPoint(nullptr, startPrompt ? startPrompt : ResText(20873, L"\n指定起点: ").load(), p);
  if (r != RTNORM) return r;
  pts.append(OdGePoint3d(p[0], p[1], p[2]));
  for (;;) {
    bool few = pts.size() < 2;
    hxedInitGet(0, few ? ResKeyword(40010, L"Arc dummy dummy Length LIne Undo dummy _Arc dummy dummy Length LIne Undo dummy").load()
                       : ResKeyword(40009, L"Arc Close dummy Length LIne Undo dummy _Arc Close dummy Length LIne Undo dummy").load());
    ads_point base = {pts.last().x, pts.last().y, pts.last().z}, q = {0, 0, 0};
    int rq = hxedGetPoint(base, few ? ResText(20875, L"\n指定下一个点或 [圆弧(A)/长度(L)/放弃(U)]: ").load()
                                    : ResText(20876, L"\n指定下一个点或 [圆弧(A)/闭合(C)/长度(L)/放弃(U)]: ").load(),
                          q);
    if (rq == RTNORM) {
      pts.append(OdGePoint3d(q[0], q[1], q[2]));
      continue;
    }
    if (rq == RTKWORD) {
      wchar_t kw[64] = {0};
      hxedGetInput(kw, 64);
      if (OdString(kw).iCompare(L"Close") == 0) return RTNORM;
      if (OdString(kw).iCompare(L"Undo") == 0) {
        if (pts.size() < 2) {
          hxutPrintf(L"%s", ResText(20872, L"\n已经放弃所有线段。").load());
          hxedTerminalLsp(0);
        } else {
          pts.removeLast();
        }
      }
      // Arcs and lengths are not offered in this boundary input.
      continue;
    }
    if (rq == RTCAN) return RTCAN;
    return RTNORM;  // Enter ends the boundary
  }
}

}  // namespace

std::wstring patternNameWithStyle(const std::wstring& name, int style) {
  size_t comma = name.find(L',');
  std::wstring base = comma == std::wstring::npos ? name : name.substr(0, comma);
  const wchar_t* suffix = style == 1 ? L",_O" : style == 2 ? L",_I" : L"";
  // The setting holds 259 characters: the name gives way to the suffix.
  size_t room = 259 - std::wcslen(suffix);
  if (base.size() > room) base.resize(room);
  return base + suffix;
}

bool parseTransparencyAnswer(const std::wstring& answerIn, OdCmTransparency& out, std::wstring& stored) {
  std::wstring answer = upper(answerIn);
  if (answer.size() > 1 && answer[0] == L'_') answer.erase(0, 1);
  if (answer.empty()) return false;
  if (std::wstring(L"BYBLOCK").compare(0, answer.size(), answer) == 0) {
    out = OdCmTransparency(OdCmTransparency::kByBlock);
    stored = L"ByBlock";
    return true;
  }
  if (std::wstring(L"BYLAYER").compare(0, answer.size(), answer) == 0) {
    out = OdCmTransparency(OdCmTransparency::kByLayer);
    stored = L"ByLayer";
    return true;
  }
  // Digits only, and few enough of them to be a number at all.
  if (answer.size() > 3) return false;
  for (wchar_t c : answer)
    if (c < L'0' || c > L'9') return false;
  int value = std::stoi(answer);
  if (value > 90) return false;
  out = OdCmTransparency(OdUInt8(int((100.0 - value) / 100.0 * 255.0)));
  stored = answer;
  return true;
}

bool BSubHatchCommandListener::confirmCurveCount(int count) {
  if (count < 1000) return true;
  hxutPrintf(ResText(208703, L"\n选择%d个，\n").load(), count);
  for (;;) {
    wchar_t answer[260] = {0};
    int r = hxedGetString(0, ResText(208704, L"是否确实要执行此操作？<N>").load(), answer, 260);
    if (r != RTNORM) return false;
    std::wstring a = upper(answer);
    if (a.empty() || std::wstring(L"NO").compare(0, a.size(), a) == 0) return false;
    if (std::wstring(L"YES").compare(0, a.size(), a) == 0) return true;
    hxutPrintf(L"%s", ResText(208705, L"请回答“是”或“否”。\n").load());
  }
}

CHxBHatchCmd::CHxBHatchCmd() : m_loopBuilder(false) {}

CHxBHatchCmd::~CHxBHatchCmd() = default;

int CHxSubHatchCmd::execute() {
  m_command.execute();
  return RTNORM;
}

int CHxBHatchCmd::execute() {
  OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir());
  m_loopBuilder.setPostEntityCall(this, &CHxBHatchCmd::appendBoundaryEntity);
  m_sysVars.load();
  short detect = 1;
  if (edGetVarShort(L"HPISLANDDETECTIONMODE", detect) != RTNORM) detect = 1;
  if (detect == 1) m_loopBuilder.setIslandDetection();
  else m_loopBuilder.setRayCastingNearest();
  short osmode = 0, pickstyle = 1;
  edGetVarShort(L"OSMODE", osmode);
  if (edGetVarShort(L"PICKSTYLE", pickstyle) != RTNORM) pickstyle = 1;
  edSetVarShort(L"OSMODE", 0);
  edSetVarShort(L"PICKSTYLE", 0);
  if (OdDbDatabase* db = currentDatabase()) m_transparency = db->getCETRANSPARENCY();

  int status = RTNORM;
  for (;;) {
    hxutPrintf(ResText(20815, L"\n当前填充图案:  %s").load(), readHpName().c_str());
    InvokerImp<CHxBHatchCmd, bool, OdDbHatch*> preview(this, &CHxBHatchCmd::onHatchCreated);
    OdGePoint3d point;
    int r = m_loopBuilder.acquireInternalPoint(
        &preview,
        ResText(20816, L"\n指定内部点或 [特性(P)/选择对象(S)/绘图边界(W)/删除边界(B)/高级(A)/绘图次序(DR)/原点(O)/注释性(AN)/透明度(T)]: ").load(),
        ResKeyword(20200, L"Properties Select draW Boundaries Advanced Undo DRaw Origin Remove ANnotative Transparency _Properties Select draW Boundaries Advanced Undo DRaw Origin Remove ANnotative Transparency").load(),
        true, point);
    status = r;
    if (r == RTNORM) {
      BSubHatchCommandListener listener;
      m_loopBuilder.m_pickListener = &listener;
      OdDbObjectIdArray ids;
      int pick = m_loopBuilder.pickBoundaryAtPoint(normal, ids, true, point);
      m_loopBuilder.m_pickListener = nullptr;
      status = pick == kPickCancelled ? RTCAN : RTNORM;
    } else if (r == RTNONE) {
      if (m_loopBuilder.boundaryCount() > 0) {
        int locked = 0;
        edUnlockCurrentLayer(locked);
        createHatches();
        edRelockCurrentLayer(locked);
      }
      break;
    } else if (r == RTCAN || r < 0) {
      status = RTCAN;
    } else {
      switch (r) {
        case 1: status = promptPatternProperties(); break;
        case 2: {
          m_loopBuilder.clearSelectedObjects();
          short ps = 0;
          edGetVarShort(L"PICKSTYLE", ps);
          edSetVarShort(L"PICKSTYLE", 0);
          ads_name ss = {0, 0};
          status = hxedSSGet(L":C:P", nullptr, nullptr, nullptr, ss);
          edSetVarShort(L"PICKSTYLE", ps);
          if (status == RTNORM) {
            OdDbObjectIdArray ids;
            hxedGetCurrentSelectionSet(ids);
            m_loopBuilder.addBoundaryObjects(ids);
            hxedSSFree(ss);
          }
          // An empty selection ends the option only.
          if (status != RTCAN) status = RTNORM;
          break;
        }
        case 3:
          edSetVarShort(L"PICKSTYLE", pickstyle);
          status = drawBoundaries();
          edSetVarShort(L"PICKSTYLE", 0);
          break;
        case 4:
        case 9: status = removeBoundaries(); break;
        case 5: status = promptAdvanced(); break;
        case 6:
          if (m_loopBuilder.undoLastAdd() == 0) hxutPrintf(L"%s", ResText(20833, L"\n无边界可放弃。").load());
          status = RTNONE;
          break;
        case 7: status = promptDrawOrder(); break;
        case 8: status = promptOrigin(); break;
        case 10: {
          _BHatchSysVar e = m_sysVars.getEntry(kHpAnnotative);
          int answer = e.value ? 1 : 0;
          status = edGetYesNo(ResText(20817, L"创建注释性图案填充 ").load(), e.value != 0, &answer, true);
          if (status == RTNORM) {
            e.value = short(answer);
            m_sysVars.setEntry(kHpAnnotative, e, true);
          }
          break;
        }
        case 11: status = promptTransparency(); break;
        default: break;
      }
    }
    if (status == RTCAN) {
      m_retainDrawnPolyline = 0;
      m_sysVars.commit();
      break;
    }
  }
  m_sysVars.commit();
  edSetVarShort(L"OSMODE", osmode);
  edSetVarShort(L"PICKSTYLE", pickstyle);
  if (m_currentLayerUnlocked) edRelockCurrentLayer(m_currentLayerUnlocked);
  return status;
}

int CHxBHatchCmd::promptPatternProperties() {
  CHxPatternEnum patterns;
  patterns.loadAll();
  std::wstring current = readHpName();
  m_gradientChosen = false;
  for (;;) {
    wchar_t prompt[512];
    formatInto(prompt, 512, ResText(20819, L"\nEnter name of pattern of [?/Solid/User defined/Gradient] <%s>: ").load(),
                  current.c_str());
    hxedInitGet(128, ResKeyword(20201, L"? Solid User Gradient _? Solid User Gradient").load());
    wchar_t answerBuf[260] = {0};
    int r = hxedGetString(0, prompt, answerBuf, 260);
    if (r != RTNORM && r != RTNONE) return r;
    std::wstring answer = answerBuf;
    if (answer.empty()) answer = current;
    if (answer == L"*" || answer == L"_" || answer == L"_*" || answer == L"*_") {
      hxutPrintf(L"%s", ResText(20824, L"\n未知的图案名。").load());
      continue;
    }
    if (answer == L"?" || answer == L"_?") {
      wchar_t which[260] = {0};
      if (hxedGetString(0, ResText(20820, L"\n输入要列出的图案 <*>: ").load(), which, 260) == RTNORM) {
        patterns.listPatterns(which[0] ? which : nullptr);
        hxedTextScr();
      }
      return RTNORM;
    }
    std::wstring name;
    int status = RTNORM;
    bool star = answer[0] == L'*';
    if (matchesPatternKeyword(answer.c_str(), L"Solid") == 0) {
      name = star ? L"*SOLID" : L"_SOLID";
    } else if (matchesPatternKeyword(answer.c_str(), L"User") == 0) {
      name = star ? L"*_USER" : L"_USER";
      status = promptUserPattern();
    } else if (matchesPatternKeyword(answer.c_str(), L"Gradient") == 0) {
      CommandLineGradient gradient;
      gradient.loadFromVariables();
      status = gradient.prompt();
      if (status == RTCAN) hxedGraphScr();
      else gradient.storeToVariables();
      m_gradientChosen = true;
      name = current;
    } else if (isPatternNameIn(patterns.m_predefined, answer.c_str()) ||
               isPatternNameIn(patterns.m_custom, answer.c_str())) {
      bool custom = !isPatternNameIn(patterns.m_predefined, answer.c_str());
      name = upper(answer);
      status = promptPatternScaleAngle();
      if (status == RTNORM || status == RTNONE) {
        _BHatchSysVar t = m_sysVars.getEntry(kHpType);
        t.value = custom ? 2 : 1;
        m_sysVars.setEntry(kHpType, t, true);
      }
    } else {
      hxutPrintf(L"%s", ResText(20824, L"\n未知的图案名。").load());
      continue;
    }
    if (status != RTCAN) {
      setHpName(name);
      _BHatchSysVar n = m_sysVars.getEntry(kHpName);
      std::wcsncpy(n.text, name.c_str(), 259);
      n.text[259] = 0;
      m_sysVars.setEntry(kHpName, n, false);
    }
    return status;
  }
}

int CHxBHatchCmd::promptPatternScaleAngle() {
  _BHatchSysVar scale = m_sysVars.getEntry(kHpScale), angle = m_sysVars.getEntry(kHpAng);
  wchar_t prompt[512];
  formatInto(prompt, 512, ResText(20825, L"\n指定图案缩放比例 <%s>: ").load(), realText(scale.real).c_str());
  double s = scale.real;
  int rs = askDistance(prompt, s);
  if (rs != RTNORM && rs != RTNONE) return rs;
  formatInto(prompt, 512, ResText(20826, L"\n指定图案角度 <%s>: ").load(), angleText(angle.real).c_str());
  hxedInitGet(0, nullptr);
  double a = angle.real;
  int ra = hxedGetAngle(nullptr, prompt, &a);
  if (ra != RTNORM && ra != RTNONE) return ra;
  if (ra == RTNORM) {
    angle.real = a;
    m_sysVars.setEntry(kHpAng, angle, true);
  }
  if (rs == RTNORM) {
    scale.real = s;
    m_sysVars.setEntry(kHpScale, scale, true);
  }
  return ra;
}

int CHxBHatchCmd::promptUserPattern() {
  _BHatchSysVar angle = m_sysVars.getEntry(kHpAng), space = m_sysVars.getEntry(kHpSpace),
                dbl = m_sysVars.getEntry(kHpDouble);
  wchar_t prompt[512];
  formatInto(prompt, 512, ResText(20821, L"\n指定十字光标线的角度 <%s>: ").load(), angleText(angle.real).c_str());
  hxedInitGet(0, nullptr);
  double a = angle.real;
  int ra = hxedGetAngle(nullptr, prompt, &a);
  if (ra != RTNORM && ra != RTNONE) return ra;
  formatInto(prompt, 512, ResText(20822, L"\n指定行距 <%s>: ").load(), realText(space.real).c_str());
  double s = space.real;
  int rs = askDistance(prompt, s);
  if (rs != RTNORM && rs != RTNONE) return rs;
  int answer = dbl.value ? 1 : 0;
  int rd = edGetYesNo(ResText(20823, L"\n是否双向填充区域？").load(), dbl.value != 0, &answer, true);
  if (rd == RTCAN) return rd;
  if (rd == RTNORM) {
    dbl.value = short(answer);
    m_sysVars.setEntry(kHpDouble, dbl, true);
  }
  if (ra == RTNORM) {
    angle.real = a;
    m_sysVars.setEntry(kHpAng, angle, true);
  }
  if (rs == RTNORM) {
    space.real = s;
    m_sysVars.setEntry(kHpSpace, space, true);
  }
  return rd;
}

int CHxBHatchCmd::drawBoundaries() {
  if (m_retainDrawnPolyline == -1) {
    int answer = 0;
    int r = edGetYesNo(ResText(20828, L"\n是否保留多段线边界？").load(), false, &answer, true);
    if (r == RTCAN) return RTCAN;
    m_retainDrawnPolyline = r == RTNORM ? answer : 0;
  }
  int locked = 0;
  edUnlockCurrentLayer(locked);
  // Each boundary is a closed polyline of picked points; Enter at the
  // first point of a new one accepts those drawn.
  OdDbObjectIdArray drawn;
  int result = RTNORM;
  for (;;) {
    OdGePoint3dArray pts;
    int r = inputBoundaryPoints(drawn.isEmpty() ? nullptr : ResText(20829, L"\n指定新边界的起点或 <接受>: ").load(), pts);
    if (r == RTNONE && !drawn.isEmpty()) {
      m_loopBuilder.clearSelectedObjects();
      m_loopBuilder.addDrawnBoundaries(drawn, m_retainDrawnPolyline == 1);
      break;
    }
    if (r != RTNORM) {
      if (!drawn.isEmpty()) m_loopBuilder.addDrawnBoundaries(drawn, false);
      result = r == RTNONE ? RTNONE : RTCAN;
      break;
    }
    if (pts.size() < 3) continue;
    OdDbPolylinePtr pl = OdDbPolyline::createObject();
    OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir()).normal();
    pl->setNormal(normal);
    OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
    for (unsigned i = 0; i < pts.size(); ++i) {
      OdGePoint3d w = pts[i];
      double in[3] = {w.x, w.y, w.z}, out[3];
      hxdbUcs2Wcs(in, out, false);
      OdGePoint3d e = toPlane * OdGePoint3d(out[0], out[1], out[2]);
      pl->addVertexAt(i, OdGePoint2d(e.x, e.y));
      if (i == 0) pl->setElevation(e.z);
    }
    pl->setClosed(true);
    OdDbObjectId id = appendBoundaryEntity(pl.detach());
    if (!id.isNull()) drawn.append(id);
  }
  edRelockCurrentLayer(locked);
  return result;
}

int CHxBHatchCmd::removeBoundaries() {
  if (m_loopBuilder.boundaryCount() < 1) {
    hxutPrintf(L"%s", ResText(20834, L"\n未创建可删除的边界。").load());
    return RTNONE;
  }
  bool cancelled = false;
  for (;;) {
    bool none = m_loopBuilder.removeCount() == 0;
    hxedInitGet(0, none ? ResKeyword(20206, L"Add _Add").load() : ResKeyword(20205, L"Add Undo _Add Undo").load());
    ads_name picked = {0, 0};
    ads_point at = {0, 0, 0};
    int r = hxedEntSel(none ? ResText(20830, L"\n选择对象或 [添加边界(A)]: ").load()
                            : ResText(20831, L"\n选择对象或 [添加边界(A)/放弃(U)]: ").load(),
                       picked, at);
    if (r == RTNORM) {
      OdDbObjectId id;
      oddbGetObjectId(id, picked);
      if (m_loopBuilder.highlightBoundary(id, false)) m_loopBuilder.removeBoundary(id);
      else hxutPrintf(L"%s", ResText(20832, L"\n所选对象不是导出的孤岛。").load());
      continue;
    }
    if (r == RTKWORD) {
      wchar_t kw[64] = {0};
      hxedGetInput(kw, 64);
      if (OdString(kw).iCompare(L"Add") == 0) break;
      if (OdString(kw).iCompare(L"Undo") == 0) m_loopBuilder.undoLastRemove();
      continue;
    }
    if (r == RTCAN) {
      cancelled = true;
      break;
    }
    if (r == RTERROR && edLastErrorIs7()) continue;
    break;
  }
  if (cancelled) {
    m_loopBuilder.undoAllRemoves();
    return RTCAN;
  }
  m_loopBuilder.discardRemoves();
  return RTNONE;
}

int CHxBHatchCmd::promptDrawOrder() {
  _BHatchSysVar e = m_sysVars.getEntry(kHpDrawOrder);
  const std::wstring labels[] = {ResText(20866, L"不指定").load(), ResText(20867, L"后置").load(),
                             ResText(20868, L"前置").load(), ResText(20869, L"置于边界之后").load(),
                             ResText(20870, L"置于边界之前").load()};
  std::wstring label = e.value >= 0 && e.value <= 4 ? labels[e.value] : labels[0];
  wchar_t prompt[512];
  formatInto(prompt, 512,
                ResText(20818, L"\n输入绘图次序 [不指定(N)/后置(B)/前置(F)/置于边界之后(H)/置于边界之前(D)] <%s>: ").load(),
                label.c_str());
  hxedInitGet(0, ResKeyword(20202, L"Not Back Front beHind bounDary _Not Back Front beHind bounDary").load());
  wchar_t kw[64] = {0};
  int r = hxedGetKword(prompt, kw, 64);
  if (r != RTNORM) return r;
  const wchar_t* words[] = {L"Not", L"Back", L"Front", L"beHind", L"bounDary"};
  for (short i = 0; i < 5; ++i)
    if (OdString(kw).iCompare(words[i]) == 0) e.value = i;
  m_sysVars.setEntry(kHpDrawOrder, e, false);
  return r;
}

int CHxBHatchCmd::promptOrigin() {
  _BHatchSysVar mode = m_sysVars.getEntry(kHpOriginMode);
  wchar_t prompt[512];
  formatInto(prompt, 512, ResText(20835, L"\n[使用当前原点(U)/设置新原点(S)/默认为边界范围(D)] <%s>: ").load(),
                mode.value == 0 ? ResText(28024, L"使用当前原点").load() : ResText(28023, L"默认为边界范围").load());
  hxedInitGet(0, ResKeyword(20203, L"Use Set Default _Use Set Default").load());
  wchar_t kw[64] = {0};
  int r = hxedGetKword(prompt, kw, 64);
  if (r == RTNONE) return mode.value != 0 ? promptOriginCorner() : RTNONE;
  if (r != RTNORM) return r;
  if (OdString(kw).iCompare(L"Use") == 0) {
    mode.value = 0;
    m_sysVars.setEntry(kHpOriginMode, mode, false);
    return RTNORM;
  }
  if (OdString(kw).iCompare(L"Set") == 0) {
    OdGePoint3d p;
    for (;;) {
      int rp = edGetPointWithJig(nullptr, ResText(21683, L"\n指定原点:").load(), nullptr, p, true);
      if (rp == RTNONE) {
        hxutPrintf(L"%s", ResText(20853, L"\n二维点无效。").load());
        hxedTerminalLsp(0);
        continue;
      }
      if (rp != RTNORM) return rp;
      break;
    }
    int answer = 0;
    int rs = promptStoreDefaultOrigin(answer);
    // The point is the origin of this run's hatches; stored as the
    // default it becomes HPORIGIN as well.
    m_runOrigin = OdGePoint2d(p.x, p.y);
    m_hasRunOrigin = true;
    if (rs == RTNORM && answer == 1) lmutads::setVar(L"HPORIGIN", m_runOrigin, true);
    mode = m_sysVars.getEntry(kHpOriginMode);
    mode.value = 0;
    m_sysVars.setEntry(kHpOriginMode, mode, false);
    return rs == RTCAN ? RTCAN : RTNORM;
  }
  if (mode.value == 0) {
    mode.value = 1;
    m_sysVars.setEntry(kHpOriginMode, mode, false);
  }
  return promptOriginCorner();
}

int CHxBHatchCmd::promptOriginCorner() {
  _BHatchSysVar mode = m_sysVars.getEntry(kHpOriginMode);
  const std::wstring labels[] = {ResText(20857, L"左下").load(), ResText(20857, L"左下").load(),
                             ResText(20858, L"右下").load(), ResText(20859, L"右上").load(),
                             ResText(20860, L"左上").load(), ResText(20861, L"中心").load()};
  std::wstring label = mode.value >= 0 && mode.value <= 5 ? labels[mode.value] : labels[0];
  wchar_t prompt[512];
  formatInto(prompt, 512, ResText(20836, L"\n[左下(L)/右下(R)/右上(I)/左上(E)/中心(C)] <%s>: ").load(), label.c_str());
  hxedInitGet(0, ResKeyword(20209, L"Left Right rIght lEft Center _Left Right rIght lEft Center").load());
  wchar_t kw[64] = {0};
  int r = hxedGetKword(prompt, kw, 64);
  if (r != RTNORM && r != RTNONE) return r;
  if (r == RTNORM) {
    const wchar_t* words[] = {L"Left", L"Right", L"rIght", L"lEft", L"Center"};
    for (short i = 0; i < 5; ++i)
      if (OdString(kw).iCompare(words[i]) == 0 && std::wcscmp(kw, words[i]) == 0) mode.value = short(i + 1);
    // Keywords differ only in case (Right, rIght): the host answers the
    // global form as written in the list.
    if (mode.value < 1 || mode.value > 5)
      for (short i = 0; i < 5; ++i)
        if (OdString(kw).iCompare(words[i]) == 0) mode.value = short(i + 1);
    m_sysVars.setEntry(kHpOriginMode, mode, false);
  }
  int answer = 0;
  return promptStoreDefaultOrigin(answer);
}

int CHxBHatchCmd::promptStoreDefaultOrigin(int& answer) {
  answer = 0;
  int r = edGetYesNo(ResText(20837, L"\n要存储为默认原点吗？").load(), false, &answer, true);
  if (r == RTNORM || r == RTNONE) {
    if (r == RTNONE) answer = 0;
    _BHatchSysVar e = m_sysVars.getEntry(kHpChangePnt);
    e.value = short(answer);
    m_sysVars.setEntry(kHpChangePnt, e, true);
  }
  return r;
}

int CHxBHatchCmd::promptTransparency() {
  const std::wstring useCurrent = ResText(43125, L"使用当前项").load();
  std::wstring label;
  {
    wchar_t value[260] = {0};
    if (edGetVarText(L"HPTRANSPARENCY", value, 260) == RTNORM) {
      label = value;
      if (OdString(value).iCompare(L"ByLayer") == 0) label = L"ByLayer";
      else if (OdString(value).iCompare(L"ByBlock") == 0) label = L"ByBlock";
    } else {
      label = useCurrent;
    }
  }
  wchar_t prompt[512];
  formatInto(prompt, 512, ResText(216087, L"\n指定透明度值(0-90)或 [. (使用当前设置)] <%s>:").load(), label.c_str());
  for (;;) {
    hxedInitGet(4, nullptr);
    wchar_t answerBuf[512] = {0};
    int r = hxedGetString(0, prompt, answerBuf, 512);
    if (r == RTCAN || r == RTNONE) return r;
    if (r != RTNORM) return r;
    std::wstring answer = answerBuf;
    if (answer.empty()) answer = label == useCurrent ? L"." : label;
    std::wstring stored;
    if (!answer.empty() && answer[0] == L'.') {
      if (OdDbDatabase* db = currentDatabase()) m_transparency = db->getCETRANSPARENCY();
      stored = useCurrent;
    } else if (!parseTransparencyAnswer(answer, m_transparency, stored)) {
      hxutPrintf(L"%s", ResText(216088, L"\n需要一个介于 0 和 90 之间的整数或 ByLayer/ByBlock。").load());
      continue;
    }
    resbuf rb{};
    rb.restype = RTSTR;
    rb.resval.rstring = const_cast<wchar_t*>(stored.c_str());
    hxedSetVar(L"HPTRANSPARENCY", &rb);
    return RTNORM;
  }
}

void CHxBHatchCmd::createHatches() {
  HatchCreateOptions o;
  o.separate = m_sysVars.getEntry(kHpSeparate).value == 1;
  short retain = 0;
  edGetVarShort(L"HPBOUNDRETAIN", retain);
  o.retainMode = retain;
  o.associative = m_sysVars.getEntry(kHpAssoc).value == 1 && m_retainDrawnPolyline != 0;
  o.originMode = m_sysVars.getEntry(kHpOriginMode).value;
  OdGePoint2d origin;
  lmutads::getVar(L"HPORIGIN", origin, true);
  if (m_hasRunOrigin && o.originMode == 0) origin = m_runOrigin;
  o.origin = &origin;
  o.drawOrder = m_sysVars.getEntry(kHpDrawOrder).value;
  o.annotative = m_sysVars.getEntry(kHpAnnotative).value == 1;
  std::wstring name = readHpName();
  if ((name.size() > 0 && name[0] == L'*') || (name.size() > 1 && name[1] == L'*')) m_explodeHatch = true;
  if (upper(bareName(name)) == L"SOLID" && m_explodeHatch) {
    m_explodeHatch = false;
    hxutPrintf(L"%s", ResText(49035, L"\n无法分解 HATCH").load());
  }
  o.explode = m_explodeHatch;
  o.transparency = &m_transparency;
  m_loopBuilder.setHatchSettingsCall(this, &CHxBHatchCmd::onHatchCreated);
  if (!m_loopBuilder.createHatch(o)) hxutPrintf(L"%s", ResText(43122, L"\n无法用实体填充边界。").load());
  m_sysVars.commit();
}

bool CHxBHatchCmd::onHatchCreated(OdDbHatch* hatch) {
  if (!hatch) return true;
  if (m_gradientChosen) {
    // GFCLRSTATE counts as one colour when it cannot be read.
    CommandLineGradient gradient;
    gradient.oneColor = 1;
    gradient.loadFromVariables();
    gradient.applyToHatch(hatch);
    return true;
  }
  hatch->setPatternAngle(m_sysVars.getEntry(kHpAng).real);
  std::wstring name = bareName(readHpName());
  try {
    if (upper(name) != L"USER") {
      if (m_sysVars.getEntry(kHpType).value == 2) {
        hatch->setPattern(OdDbHatch::kCustomDefined, name.c_str());
      } else {
        try {
          hatch->setPattern(OdDbHatch::kPreDefined, name.c_str());
        } catch (const OdError&) {
          hatch->setPattern(OdDbHatch::kCustomDefined, name.c_str());
        }
      }
      double scale = m_sysVars.getEntry(kHpScale).real;
      if (scale > 0) hatch->setPatternScale(scale);
    } else {
      hatch->setPattern(OdDbHatch::kUserDefined, name.c_str());
      double space = m_sysVars.getEntry(kHpSpace).real;
      if (space > 0) hatch->setPatternSpace(space);
      hatch->setPatternDouble(m_sysVars.getEntry(kHpDouble).value != 0);
    }
  } catch (const OdError&) {
    // A pattern that cannot be found leaves the hatch as it was made.
  }
  short style = 0;
  edGetVarShort(L"HPISLANDDETECTION", style);
  hatch->setHatchStyle(OdDbHatch::HatchStyle(style));
  return true;
}

OdDbObjectId CHxBHatchCmd::appendBoundaryEntity(OdDbEntity* entity) {
  // The builder hands the entity over with its reference.
  OdDbEntityPtr e(entity, kOdRxObjAttach);
  OdDbObjectId id = appendToCurrentSpace(e, currentDatabase(), true);
  if (id.isNull()) return id;
  short plinetype = 2;
  lmutads::getVar(L"PLINETYPE", plinetype, true);
  if (plinetype == 0) {
    OdDbPolylinePtr pl = OdDbPolyline::cast(id.openObject(OdDb::kForWrite));
    if (!pl.isNull()) {
      OdDb2dPolylinePtr heavy;
      if (pl->convertTo(heavy, true) != eOk)
        hxutPrintf(L"\n   --- convert Polyline To 2dPolyline Failed, create Ent as Polyline.");
    }
  } else if (plinetype > 0) {
    OdDb2dPolylinePtr old = OdDb2dPolyline::cast(id.openObject(OdDb::kForWrite));
    if (!old.isNull()) {
      OdDbPolylinePtr light = OdDbPolyline::createObject();
      OdDbEntity* source = old.get();
      if (light->convertFrom(source, true) != eOk)
        hxutPrintf(L"\n   --- convert 2dPolyline To Polyline Failed, create Ent as 2dPolyline.");
    }
  }
  return id;
}
