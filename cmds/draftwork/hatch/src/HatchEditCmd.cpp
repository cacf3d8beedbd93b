// -HATCHEDIT: the hatch selection, the option prompt and the options.
#include "HatchEditCmd.h"

#include <cmath>
#include <cstdarg>
#include <cwchar>
#include <cwctype>

#include "CommandLineGradient.h"
#include "CommandTable.h"
#include "CornerJig.h"
#include "DbAnnotationScale.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "GeMatrix3d.h"
#include "EdVarHelpers.h"
#include "HxApDocManager.h"
#include "PatternEnum.h"
#include "PromptHelpers.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(CHxSubHatchEditcmd, L"-HATCHEDITCMD")

namespace {

std::wstring upper(std::wstring s) {
  for (wchar_t& c : s) c = wchar_t(std::towupper(c));
  return s;
}

std::wstring format(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::wstring text = odFormatWideV(fmt, args);
  va_end(args);
  return text;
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

bool isPrefixOf(const std::wstring& answer, const wchar_t* word) {
  std::wstring a = upper(answer), w = upper(word);
  return !a.empty() && a.size() <= w.size() && w.compare(0, a.size(), a) == 0;
}

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

bool isAnnotative(OdDbHatch* hatch, bool& on) {
  OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(hatch->queryX(OdDbAnnotativeObjectPE::desc()));
  if (pe.isNull()) return false;
  on = pe->annotative(hatch);
  return true;
}

// The objects of a set scanned for one hatch and its boundary objects: 1
// when the set is one hatch (with, at most, its own boundary objects), 0
// when it holds no hatch, -1 when the hatch comes with other objects, -2
// when a gradient was refused.
int scanForHatch(const ads_name set, bool allowGradient, OdDbObjectId& hatchId) {
  OdInt32 n = 0;
  hxedSSLength(set, &n);
  OdDbObjectIdArray assoc, others;
  hatchId = OdDbObjectId();
  for (OdInt32 i = 0; i < n; ++i) {
    ads_name e;
    if (hxedSSName(set, i, e) != RTNORM) continue;
    OdDbObjectId id;
    oddbGetObjectId(id, e);
    OdDbHatchPtr h = OdDbHatch::cast(id.openObject());
    if (!h.isNull() && hatchId.isNull()) {
      if (!allowGradient && h->hatchObjectType() == OdDbHatch::kGradientObject) {
        hxutPrintf(L"%s", ResText(41362, L"\n使用“图案填充编辑”对话框来修改渐变色。").load());
        return -2;
      }
      hatchId = id;
      h->getAssocObjIds(assoc);
    } else {
      others.append(id);
    }
  }
  if (hatchId.isNull()) return 0;
  for (const OdDbObjectId& o : others)
    if (!assoc.contains(o)) return -1;
  return 1;
}

}  // namespace

int selectHatchForEdit(OdDbHatch*& hatch, OdDbObjectId& id, bool allowGradient) {
  hatch = nullptr;
  ads_name first = {0, 0};
  if (hxedSSGet(L"I", nullptr, nullptr, nullptr, first) == RTNORM) {
    int found = scanForHatch(first, allowGradient, id);
    hxedSSSetFirst(nullptr, nullptr);
    hxedSSFree(first);
    if (found == 1) {
      OdDbHatchPtr h = OdDbHatch::cast(id.openObject(OdDb::kForWrite));
      if (!h.isNull()) {
        hatch = h.detach();
        return RTNORM;
      }
    }
  }
  for (;;) {
    ads_name set = {0, 0};
    ResText prompt(21644, L"\n选择图案填充对象: ");
    const wchar_t* prompts[2] = {prompt.load(), nullptr};
    prompts[1] = prompts[0];
    int r = hxedSSGet(L":S:C-M-P-G:$", prompts, nullptr, nullptr, set);
    if (r == RTCAN || r == RTNONE) return r;
    if (r != RTNORM) {
      short err = 0;
      if (edGetVarShort(L"ERRNO", err) == RTNORM && err != 0) return RTNONE;
      continue;
    }
    int found = scanForHatch(set, allowGradient, id);
    hxedSSFree(set);
    if (found == 1) {
      OdDbHatchPtr h = OdDbHatch::cast(id.openObject(OdDb::kForWrite));
      if (h.isNull()) {
        hxutPrintf(L"%s", ResText(21646, L"\n该对象在锁定的图层上。").load());
        continue;
      }
      hatch = h.detach();
      return RTNORM;
    }
    if (found == -1)
      hxutPrintf(L"%s", ResText(21645, L"\n所选对象必须为填充对象或者关联填充块。\nHATCHEDIT 不支持旧格式的非关联填充块。").load());
  }
}

bool parseEditTransparency(const std::wstring& answerIn, OdCmTransparency& out) {
  std::wstring answer = upper(answerIn);
  if (answer.empty()) return false;
  if (std::wstring(L"BYBLOCK").find(answer) != std::wstring::npos) {
    out = OdCmTransparency(OdCmTransparency::kByBlock);
    return true;
  }
  if (std::wstring(L"BYLAYER").find(answer) != std::wstring::npos) {
    out = OdCmTransparency(OdCmTransparency::kByLayer);
    return true;
  }
  if (answer.size() > 3) return false;
  for (wchar_t c : answer)
    if (c < L'0' || c > L'9') return false;
  int value = std::stoi(answer);
  if (value > 90) return false;
  out = OdCmTransparency(OdUInt8(int((100.0 - value) / 100.0 * 255.0)));
  return true;
}

CHxSubHatchEditcmd::CHxSubHatchEditcmd() : m_loopBuilder(false) {}

CHxSubHatchEditcmd::~CHxSubHatchEditcmd() {
  if (m_hatch) {
    m_hatch->release();
    m_hatch = nullptr;
  }
}

int CHxSubHatchEditcmd::execute() {
  if (selectHatchForEdit(m_hatch, m_hatchId, false) != RTNORM) return RTCAN;
  m_color = m_hatch->color();
  m_hatch->highlight();
  hxedInitGet(0, ResKeyword(25016, L"DIsassociate Style Properties DRaw ADd Remove Boundary ASsociate Hatches Origin ANnotative Transparency _DIsassociate Style Properties DRaw ADd Remove Boundary ASsociate Hatches Origin ANnotative Transparency").load());
  wchar_t kw[64] = {0};
  int status = hxedGetKword(
      ResText(21613, L"\n输入图案填充选项\n[非关联(DI)/样式(S)/特性(P)/绘图次序(DR)/添加边界(AD)/删除边界(R)/重新创建边界(B)/关联(AS)/独立的图案填充(H)/原点(O)/注释性(AN)/透明度(T)] <特性>: ").load(),
      kw, 64);
  OdString k(kw);
  if (status == RTNONE) {
    promptProperties();
  } else if (status == RTNORM) {
    if (k.iCompare(L"DIsassociate") == 0) {
      if (m_hatch->associative()) {
        m_hatch->setAssociative(false);
        bool annotative = false;
        if (isAnnotative(m_hatch, annotative) && annotative)
          hxutPrintf(L"%s", ResText(51168, L"\n已删除图案填充边界关联性 - 可能不再添加比例。").load());
        else
          hxutPrintf(L"%s", ResText(21614, L"\n已删除填充边界关联性。").load());
      }
    } else if (k.iCompare(L"Style") == 0) {
      promptStyle();
    } else if (k.iCompare(L"Properties") == 0) {
      promptProperties();
    } else if (k.iCompare(L"DRaw") == 0) {
      promptDrawOrder();
    } else if (k.iCompare(L"ADd") == 0) {
      OdDbObjectIdArray shown;
      m_loopBuilder.loadHatchLoops(shown, m_hatch, false, m_hatch->elevation());
      m_hatch->unhighlight();
      pickOrSelectBoundaries(false);
    } else if (k.iCompare(L"Remove") == 0) {
      removeBoundaries();
    } else if (k.iCompare(L"ASsociate") == 0) {
      m_hatch->unhighlight();
      if (m_hatch->associative()) {
        hxutPrintf(L"%s", ResText(21627, L"\n已关联图案填充。").load());
      } else {
        m_reassociate = true;
        pickOrSelectBoundaries(true);
        m_reassociate = false;
      }
    } else if (k.iCompare(L"Hatches") == 0) {
      separateHatches();
    } else if (k.iCompare(L"Origin") == 0) {
      if (!promptOrigin()) status = RTNONE;
    } else if (k.iCompare(L"ANnotative") == 0) {
      promptAnnotative();
    } else if (k.iCompare(L"Transparency") == 0) {
      promptTransparency();
    } else if (k.iCompare(L"Boundary") == 0) {
      recreateBoundary();
    }
  }
  if (m_hatch) {
    m_hatch->unhighlight();
    m_hatch->release();
    m_hatch = nullptr;
  }
  return status;
}

void CHxSubHatchEditcmd::refreshSettings() {
  m_separate = 0;
  m_associative = m_hatch->associative();
  m_origin = m_hatch->originPoint();
  edGetVarShort(L"HPORIGINMODE", m_originMode);
  edGetVarShort(L"HPDRAWORDER", m_drawOrder);
  lmutads::getVar(L"HPBOUNDRETAIN", m_boundaryRetain, true);
  bool annotative = false;
  if (isAnnotative(m_hatch, annotative)) m_annotative = annotative;
}

bool CHxSubHatchEditcmd::rebuildHatch() {
  m_loopBuilder.setHatchSettingsCall(this, &CHxSubHatchEditcmd::onHatchRebuilt);
  if (m_reassociate) removeAllHatchLoops(m_hatch);
  HatchCreateOptions o;
  o.hatch = m_hatch;
  o.separate = m_separate != 0;
  o.retainMode = m_boundaryRetain;
  o.associative = m_associative;
  o.originMode = m_originMode;
  o.origin = &m_origin;
  o.drawOrder = m_drawOrder;
  o.annotative = m_annotative;
  bool ok = m_loopBuilder.createHatch(o);
  if (!ok) hxedPrompt(ResText(20907, L"\n无法对边界进行图案填充。").load());
  return ok;
}

bool CHxSubHatchEditcmd::onHatchRebuilt(OdDbHatch* h) {
  if (!h || !m_hatch) return true;
  h->setColor(m_color, true);
  if (h == m_hatch) {
    h->setOriginPoint(m_origin);
    return true;
  }
  h->setHatchObjectType(m_hatch->hatchObjectType());
  h->setHatchStyle(m_hatch->hatchStyle());
  h->setPatternAngle(m_hatch->patternAngle());
  try {
    h->setPattern(m_hatch->patternType(), m_hatch->patternName());
    if (m_hatch->patternType() == OdDbHatch::kUserDefined) {
      h->setPatternSpace(m_hatch->patternSpace());
      h->setPatternDouble(m_hatch->patternDouble());
    } else {
      h->setPatternScale(m_hatch->patternScale());
    }
  } catch (const OdError&) {
  }
  h->setOriginPoint(m_origin);
  return true;
}

int CHxSubHatchEditcmd::pickOrSelectBoundaries(bool associate) {
  OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir());
  bool found = false, selected = false;
  for (;;) {
    OdGePoint3d p;
    int r = m_loopBuilder.acquireInternalPoint(nullptr, ResText(21623, L"\n指定内部点或 [选择对象(S)]: ").load(),
                                               ResKeyword(40002, L"Select Undo _Select Undo").load(), false, p);
    if (r == RTCAN) return RTCAN;
    if (r == RTNONE) break;
    if (r == RTKWORD) {
      wchar_t kw[64] = {0};
      hxedGetInput(kw, 64);
      if (OdString(kw).iCompare(L"Select") == 0) {
        ads_name set = {0, 0};
        int s = hxedSSGet(L":C:P:R", nullptr, nullptr, nullptr, set);
        if (s == RTCAN) return RTCAN;
        if (s == RTNORM) {
          OdDbObjectIdArray ids;
          hxedGetCurrentSelectionSet(ids);
          hxedSSSetFirst(nullptr, nullptr);
          hxedSSFree(set);
          if (m_loopBuilder.addBoundaryObjects(ids)) selected = true;
        }
      } else if (OdString(kw).iCompare(L"Undo") == 0) {
        if (m_loopBuilder.undoLastAdd() == 0) hxutPrintf(L"%s", ResText(20833, L"\n无边界可放弃。").load());
      } else {
        hxutPrintf(L"%s", ResText(21624, L"\n需要二维角点或选项关键字。").load());
        hxedTerminalLsp(0);
      }
      continue;
    }
    if (r != RTNORM) continue;
    // The picked point is a point of the drawing: converted as a point, so
    // that a UCS with its origin away from the world's keeps it.
    OdDbObjectIdArray ids;
    found = m_loopBuilder.pickBoundaryAtPoint(normal, ids, true, p) == kPickFound;
  }
  if (!found && !selected) return RTNONE;
  refreshSettings();
  if (associate) m_associative = true;
  rebuildHatch();
  return RTNONE;
}

bool CHxSubHatchEditcmd::promptStyle() {
  int style = int(m_hatch->hatchStyle());
  std::wstring prompt;
  if (style >= 0 && style <= 2) {
    const std::wstring labels[] = {ResText(21617, L"普通(N)").load(), ResText(21618, L"外部(O)").load(),
                                   ResText(21619, L"忽略(I)").load()};
    prompt = format(ResText(21616, L"\n输入填充样式 [忽略(I)/外部(O)/普通(N)] <%s>: ").load(), labels[style].c_str());
  } else {
    prompt = ResText(21615, L"\n输入填充样式 [忽略(I)/外部(O)/普通(N)] <普通(N)>: ").load();
  }
  hxedInitGet(0, ResKeyword(25017, L"Normal Outer Ignore _Normal Outer Ignore").load());
  wchar_t kw[64] = {0};
  int r = hxedGetKword(prompt.c_str(), kw, 64);
  if (r == RTCAN) return false;
  if (r == RTNORM) {
    OdString k(kw);
    style = k.iCompare(L"Outer") == 0 ? 1 : k.iCompare(L"Ignore") == 0 ? 2 : 0;
  }
  m_hatch->setHatchStyle(OdDbHatch::HatchStyle(style));
  m_hatch->evaluateHatch();
  return true;
}

bool CHxSubHatchEditcmd::promptProperties() {
  CHxPatternEnum patterns;
  patterns.loadAll();
  const std::wstring current = m_hatch->patternName().c_str();
  for (;;) {
    std::wstring prompt = format(ResText(20819, L"\nEnter name of pattern of [?/Solid/User defined/Gradient] <%s>: ").load(),
                                 current.c_str());
    hxedInitGet(128, ResKeyword(25018, L"? Solid User _? Solid User").load());
    wchar_t buf[260] = {0};
    int r = hxedGetString(0, prompt.c_str(), buf, 260);
    if (r == RTCAN) {
      hxedGraphScr();
      return false;
    }
    if (r != RTNORM && r != RTNONE) return false;
    std::wstring answer = buf;
    if (answer.empty()) answer = current;
    m_explodeAfter = (answer.size() > 0 && answer[0] == L'*') || (answer.size() > 1 && answer[1] == L'*');
    if (answer == L"?" || answer == L"_?") {
      wchar_t which[260] = {0};
      if (hxedGetString(0, ResText(20820, L"\n输入要列出的图案 <*>: ").load(), which, 260) == RTNORM) {
        patterns.listPatterns(which[0] ? which : nullptr);
        hxedTextScr();
      }
      continue;
    }
    size_t a = 0;
    while (a < answer.size() && (answer[a] == L'_' || answer[a] == L'*')) ++a;
    answer = answer.substr(a);
    size_t comma = answer.find(L',');
    if (comma != std::wstring::npos) {
      std::wstring style = upper(answer.substr(comma + 1));
      answer = answer.substr(0, comma);
      if (style != L"N" && style != L"O" && style != L"I") {
        hxutPrintf(L"%s", ResText(51166, L"\n填充样式错误。必须为:\n   N = 普通 (在奇数区反转)\n   O = 填充最外部区域\n   I = 填充整个内部结构").load());
        hxedTextScr();
        continue;
      }
    }
    if (answer.empty()) {
      hxutPrintf(L"%s", ResText(20824, L"\n未知的图案名。").load());
      continue;
    }
    if (isPrefixOf(answer, L"Solid")) {
      m_explodeAfter = false;
      m_hatch->setHatchObjectType(OdDbHatch::kHatchObject);
      m_hatch->setPattern(OdDbHatch::kPreDefined, L"SOLID");
      m_hatch->evaluateHatch();
      return true;
    }
    if (isPrefixOf(answer, L"Gradient")) {
      CommandLineGradient gradient;
      gradient.loadFromVariables();
      gradient.loadFromHatch(m_hatch);
      if (gradient.prompt() == RTCAN) return false;
      gradient.applyToHatch(m_hatch);
      gradient.storeToVariables();
      return true;
    }
    if (isPrefixOf(answer, L"User")) {
      m_hatch->setHatchObjectType(OdDbHatch::kHatchObject);
      return promptUserPattern(answer) == RTNORM;
    }
    m_patternName = answer;
    bool predefined = isPatternNameIn(patterns.m_predefined, answer.c_str());
    bool custom = !predefined && isPatternNameIn(patterns.m_custom, answer.c_str());
    if (!predefined && !custom) {
      hxutPrintf(L"%s", ResText(20824, L"\n未知的图案名。").load());
      continue;
    }
    return promptPatternScaleAngle(custom ? 2 : 1) == RTNORM;
  }
}

int CHxSubHatchEditcmd::promptUserPattern(const std::wstring& name) {
  double angle = m_hatch->patternAngle();
  std::wstring prompt = format(ResText(20821, L"\n指定十字光标线的角度 <%s>: ").load(), angleText(angle).c_str());
  hxedInitGet(0, nullptr);
  double a = angle;
  int r = hxedGetAngle(nullptr, prompt.c_str(), &a);
  if (r != RTNORM && r != RTNONE) return r;
  if (r == RTNORM) angle = a;
  double space = m_hatch->patternSpace();
  if (space == 0) space = 1;
  prompt = format(ResText(20822, L"\n指定行距 <%s>: ").load(), realText(space).c_str());
  hxedInitGet(6, nullptr);
  double s = space;
  r = hxedGetDist(nullptr, prompt.c_str(), &s);
  if (r != RTNORM && r != RTNONE) return r;
  if (r == RTNORM) space = s;
  int answer = m_hatch->patternDouble() ? 1 : 0;
  r = edGetYesNo(ResText(21620, L"\n是否双向填充区域？").load(), answer != 0, &answer, true);
  if (r == RTCAN) return r;
  (void)name;
  m_hatch->setPattern(OdDbHatch::kUserDefined, L"_USER");
  m_hatch->setPatternDouble(answer != 0);
  edSetVarShort(L"HPDOUBLE", short(answer != 0));
  m_hatch->setPatternAngle(angle);
  edSetVarReal(L"HPANG", angle);
  m_hatch->setPatternSpace(space);
  edSetVarReal(L"HPSPACE", space);
  m_hatch->evaluateHatch();
  return RTNORM;
}

int CHxSubHatchEditcmd::promptPatternScaleAngle(int type) {
  double scale = m_hatch->patternScale();
  if (scale == 0) scale = 1;
  std::wstring prompt = format(ResText(20825, L"\n指定图案缩放比例 <%s>: ").load(), realText(scale).c_str());
  int r;
  for (;;) {
    hxedInitGet(134, nullptr);
    double s = scale;
    r = hxedGetDist(nullptr, prompt.c_str(), &s);
    if (r == RTKWORD) {
      hxutPrintf(L"%s", ResText(20827, L"\n需要距离 (或数字 X)。").load());
      hxedTerminalLsp(0);
      continue;
    }
    if (r != RTNORM && r != RTNONE) return r;
    if (r == RTNORM) scale = s;
    break;
  }
  double angle = m_hatch->patternAngle();
  prompt = format(ResText(20826, L"\n指定图案角度 <%s>: ").load(), angleText(angle).c_str());
  hxedInitGet(0, nullptr);
  double a = angle;
  r = hxedGetAngle(nullptr, prompt.c_str(), &a);
  if (r != RTNORM && r != RTNONE) return r;
  if (r == RTNORM) angle = a;
  try {
    m_hatch->setPattern(type == 2 ? OdDbHatch::kCustomDefined : OdDbHatch::kPreDefined, m_patternName.c_str());
  } catch (const OdError&) {
    hxutPrintf(L"%s", ResText(20824, L"\n未知的图案名。").load());
    return RTERROR;
  }
  m_hatch->setPatternScale(scale);
  m_hatch->setPatternAngle(angle);
  m_hatch->evaluateHatch();
  return RTNORM;
}

bool CHxSubHatchEditcmd::promptDrawOrder() {
  m_associative = m_hatch->associative();
  for (;;) {
    hxedInitGet(0, ResKeyword(25019, L"Not Back Front beHind bounDary _Not Back Front beHind bounDary").load());
    wchar_t kw[64] = {0};
    int r = hxedGetKword(
        ResText(21622, L"\n输入绘图次序 [不修改(N)/后置(B)/前置(F)/置于边界之后(H)/置于边界之前(D)] <不修改(N)>: ").load(), kw, 64);
    if (r == RTNONE) return true;
    if (r != RTNORM) return false;
    OdString k(kw);
    short order = k.iCompare(L"Back") == 0 ? 1 : k.iCompare(L"Front") == 0 ? 2 : k.iCompare(L"beHind") == 0 ? 3
                  : k.iCompare(L"bounDary") == 0 ? 4 : 0;
    if ((order == 3 || order == 4) && !m_associative) {
      hxutPrintf(L"%s", ResText(51167, L"需要边界对象。").load());
      continue;
    }
    refreshSettings();
    m_drawOrder = order;
    return rebuildHatch();
  }
}

bool CHxSubHatchEditcmd::removeBoundaries() {
  m_hatch->unhighlight();
  OdDbObjectIdArray shown;
  m_loopBuilder.loadHatchLoops(shown, m_hatch, false, m_hatch->elevation());
  if (m_loopBuilder.boundaryCount() < 1) {
    hxutPrintf(L"%s", ResText(20834, L"\n未创建可删除的边界。").load());
    return false;
  }
  for (;;) {
    hxedInitGet(0, ResKeyword(25020, L"Add _Add").load());
    ads_name picked = {0, 0};
    ads_point at = {0, 0, 0};
    int r = hxedEntSel(ResText(20830, L"\n选择对象或 [添加边界(A)]: ").load(), picked, at);
    if (r == RTNORM) {
      OdDbObjectId id;
      oddbGetObjectId(id, picked);
      if (!m_loopBuilder.removeBoundary(id)) hxutPrintf(L"%s", ResText(21563, L"\n所选对象不是导出的孤岛。").load());
      continue;
    }
    if (r == RTKWORD) {
      pickOrSelectBoundaries(false);
      return true;
    }
    if (r == RTCAN) return false;
    if (r == RTERROR && edLastErrorIs7()) continue;
    break;
  }
  refreshSettings();
  return rebuildHatch();
}

bool CHxSubHatchEditcmd::recreateBoundary() {
  hxedInitGet(0, ResKeyword(25021, L"Region Polyline _Region Polyline").load());
  wchar_t kw[64] = {0};
  int r = hxedGetKword(ResText(21566, L"\n输入边界对象的类型 [面域(R)/多段线(P)] <多段线>: ").load(), kw, 64);
  if (r != RTNORM && r != RTNONE) return false;
  int answer = 1;
  int y = edGetYesNo(ResText(21625, L"\n要关联图案填充与新边界吗？").load(), true, &answer, true);
  if (y == RTCAN) return false;
  if (y == RTNONE) answer = 1;
  OdDbHatch* h = m_hatch;
  if (r == RTNORM && OdString(kw).iCompare(L"Region") == 0) return m_loopBuilder.createRegionFromHatch(&h, answer != 0);
  OdDbObjectIdArray made;
  return m_loopBuilder.createBoundaryFromHatch(&h, made, answer != 0, false);
}

bool CHxSubHatchEditcmd::separateHatches() {
  refreshSettings();
  m_separate = 1;
  return rebuildHatch();
}

bool CHxSubHatchEditcmd::promptOrigin() {
  short mode = 0;
  if (edGetVarShort(L"HPORIGINMODE", mode) != RTNORM) mode = 0;
  std::wstring prompt = format(ResText(21628, L"\n[使用当前原点(U)/设置新原点(S)/默认为边界范围(D)] <%s>:").load(),
                               mode == 0 ? ResText(21629, L"使用当前原点").load() : ResText(21630, L"默认为边界范围").load());
  hxedInitGet(0, ResKeyword(25022, L"Use Set Default _Use Set Default").load());
  wchar_t kw[64] = {0};
  int r = hxedGetKword(prompt.c_str(), kw, 64);
  if (r == RTNONE) {
    if (mode != 0) promptOriginCorner(mode);
    return true;
  }
  if (r != RTNORM) return false;
  OdString k(kw);
  if (k.iCompare(L"Use") == 0) return true;
  if (k.iCompare(L"Set") == 0) return setNewOrigin();
  return promptOriginCorner(mode == 0 ? 1 : mode);
}

bool CHxSubHatchEditcmd::promptOriginCorner(short mode) {
  const std::wstring labels[] = {ResText(21632, L"左下").load(), ResText(21633, L"右下").load(),
                                 ResText(21634, L"右上").load(), ResText(21635, L"左上").load(),
                                 ResText(21636, L"中心").load()};
  std::wstring label = mode >= 2 && mode <= 5 ? labels[mode - 1] : labels[0];
  std::wstring prompt = format(ResText(21631, L"\n[左下(L)/右下(R)/右上(I)/左上(E)/中心(C)] <%s>:").load(), label.c_str());
  hxedInitGet(0, ResKeyword(25023, L"Left Right rIght lEft Center _Left Right rIght lEft Center").load());
  wchar_t kw[64] = {0};
  int r = hxedGetKword(prompt.c_str(), kw, 64);
  if (r == RTCAN) return false;
  if (r == RTNORM) {
    const wchar_t* words[] = {L"Left", L"Right", L"rIght", L"lEft", L"Center"};
    short chosen = 0;
    for (short i = 0; i < 5 && !chosen; ++i)
      if (std::wcscmp(kw, words[i]) == 0) chosen = short(i + 1);
    for (short i = 0; i < 5 && !chosen; ++i)
      if (OdString(kw).iCompare(words[i]) == 0) chosen = short(i + 1);
    if (chosen) mode = chosen;
  }
  int answer = 0;
  int y = edGetYesNo(ResText(21637, L"\n要存储为默认原点吗？").load(), false, &answer, true);
  if (y == RTCAN) return false;
  refreshSettings();
  m_originMode = mode;
  bool ok = rebuildHatch();
  if (y == RTNORM && answer) {
    lmutads::setVar(L"HPORIGIN", m_origin, true);
    edSetVarShort(L"HPORIGINMODE", m_originMode);
  }
  return ok;
}

bool CHxSubHatchEditcmd::setNewOrigin() {
  OdGePoint3d p;
  for (;;) {
    int r = edGetPointWithJig(nullptr, ResText(21640, L"\n选择点:").load(), nullptr, p, true);
    if (r == RTNONE) {
      hxutPrintf(L"%s", ResText(20853, L"\n二维点无效。").load());
      hxedTerminalLsp(0);
      continue;
    }
    if (r != RTNORM) return false;
    break;
  }
  // The jig answers a world point: the origin is that point in the hatch
  // plane, and the stored default is it in the current UCS.
  OdGePoint3d inPlane = OdGeMatrix3d::worldToPlane(m_hatch->normal()) * p;
  OdGePoint2d origin(inPlane.x, inPlane.y);
  double wcs[3] = {p.x, p.y, p.z}, ucs[3];
  hxdbWcs2Ucs(wcs, ucs, false);
  int answer = 0;
  int y = edGetYesNo(ResText(21641, L"\n要存储为默认原点吗？").load(), false, &answer, true);
  if (y == RTNORM && answer) {
    OdGePoint2d stored(ucs[0], ucs[1]);
    lmutads::setVar(L"HPORIGIN", stored, true);
    edSetVarShort(L"HPORIGINMODE", 0);
  }
  refreshSettings();
  m_origin = origin;
  m_originMode = 0;
  if (!rebuildHatch()) {
    m_hatch->setOriginPoint(origin);
    m_hatch->evaluateHatch();
  }
  return true;
}

bool CHxSubHatchEditcmd::promptAnnotative() {
  bool on = false;
  bool has = isAnnotative(m_hatch, on);
  int answer = on ? 1 : 0;
  int r = edGetYesNo(ResText(21643, L"\n使图案填充为注释性的 ").load(), on, &answer, true);
  if (r != RTNORM || !has) return r == RTNORM;
  OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(m_hatch->queryX(OdDbAnnotativeObjectPE::desc()));
  return !pe.isNull() && pe->setAnnotative(m_hatch, answer != 0) == eOk;
}

bool CHxSubHatchEditcmd::promptTransparency() {
  OdCmTransparency t = m_hatch->transparency();
  std::wstring label;
  if (t.isByLayer()) {
    label = L"ByLayer";
  } else if (t.isByBlock()) {
    label = L"ByBlock";
  } else {
    int alpha = t.isByAlpha() ? t.alpha() : 255;
    label = std::to_wstring(100 - int(alpha / 255.0 * 100 + 0.5));
  }
  std::wstring prompt = format(ResText(216087, L"\n指定透明度值(0-90)或 [. (使用当前设置)] <%s>:").load(), label.c_str());
  for (;;) {
    hxedInitGet(4, nullptr);
    wchar_t buf[512] = {0};
    int r = hxedGetString(0, prompt.c_str(), buf, 512);
    if (r == RTCAN) return false;
    if (r != RTNORM || !buf[0]) return true;
    std::wstring answer = upper(buf);
    OdCmTransparency chosen;
    if (answer[0] == L'.') {
      if (OdDbDatabase* db = currentDatabase()) chosen = db->getCETRANSPARENCY();
    } else if (!parseEditTransparency(answer, chosen)) {
      hxutPrintf(L"%s", ResText(216088, L"\n需要一个介于 0 和 90 之间的整数或 ByLayer/ByBlock。").load());
      continue;
    }
    m_hatch->setTransparency(chosen, true);
    return true;
  }
}
