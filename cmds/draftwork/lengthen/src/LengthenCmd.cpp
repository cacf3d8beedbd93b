// LENGTHEN: the prompts, the options with their stored defaults, the
// selection loops and undo.
#include "LengthenCmd.h"

#include <cmath>
#include <cwchar>

#include "CommandTable.h"
#include "DbArc.h"
#include "DbCurve.h"
#include "DbEllipse.h"
#include "DbLeader.h"
#include "DbRay.h"
#include "DbXline.h"
#include "HxGlobalVarManager.h"
#include "ResText.h"
#include "RxCmdManager.h"
#include "RxSelectSet.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "lmutadsCurve.h"
#include "lmutadsDb.h"
#include "lmutadsFormat.h"
#include "lmutadsObject.h"
#include "lmutadsPick.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"

DW_DEFINE_COMMAND_ENTRY(CHxLengthenCmd, L"LENGTHENCMD")

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

bool same(const wchar_t* a, const wchar_t* b) { return a && b && OdString(a).iCompare(b) == 0; }

double storedValue(const wchar_t* key, double fallback) {
  HxGlobalVarManager* gv = HxGlobalVarManager::instance();
  double v = fallback;
  if (!gv || gv->get(CString(key), v) != 0) return fallback;
  return v;
}

void storeValue(const wchar_t* key, double value) {
  HxGlobalVarManager* gv = HxGlobalVarManager::instance();
  if (!gv) return;
  if (gv->getMode(CString(key)) == 0) gv->reg(2, CString(key));
  gv->set(CString(key), value);
}

OdString linearText(double v) {
  wchar_t buf[128] = {0};
  lmutads::FormatReal(v, buf, 128);
  return OdString(buf);
}

// An angle default in the drawing's angular units; a full turn in degree
// units shows as 0.
OdString angleDefaultText(double a) {
  short aunits = 0, auprec = 0;
  if (getSysVarShort(L"AUNITS", aunits) != RTNORM) aunits = 0;
  if (getSysVarShort(L"AUPREC", auprec) != RTNORM) auprec = 0;
  if ((aunits == 0 || aunits == 1 || aunits == 4) && std::fabs(std::fabs(a) - kTwoPi) < 1e-10) a = 0;
  wchar_t buf[128] = {0};
  lmutads::angleF2S(a, aunits == 4 ? 1 : aunits, auprec, buf, 128);
  return OdString(buf);
}

OdString formatted(const wchar_t* format, const OdString& value) {
  OdString s;
  s.format(format, value.c_str());
  return s;
}

// The command object running in the current document when it is LENGTHEN.
CHxLengthenCmd* runningLengthen() {
  RxCmdManager* m = RxCmdManager::instance();
  RxCommand* cmd = m ? m->currentCommand() : nullptr;
  if (!cmd || OdString(cmd->idString()).iCompare(L"LengthenCmd") != 0) return nullptr;
  return static_cast<CHxLengthenCmd*>(cmd);
}

// Ends the selection with ERRNO 2.
resbuf* endSelection(int type) {
  resbuf* rb = odutNewRb(type);
  if (type == RTENAME) rb->resval.rlname[0] = rb->resval.rlname[1] = 0;
  return rb;
}

}  // namespace

// ---------------------------------------------------------------------------

CHxLengthenCmd::~CHxLengthenCmd() { freeTypedKeyword(); }

void CHxLengthenCmd::setTypedKeyword(const wchar_t* keyword) {
  freeTypedKeyword();
  if (!keyword) return;
  size_t n = std::wcslen(keyword);
  typedKeyword = new wchar_t[n + 1];
  std::wmemcpy(typedKeyword, keyword, n + 1);
}

void CHxLengthenCmd::freeTypedKeyword() {
  delete[] typedKeyword;
  typedKeyword = nullptr;
}

resbuf* lengthenKeywordCallback(const wchar_t* keyword) {
  CHxLengthenCmd* cmd = runningLengthen();
  if (!cmd) return endSelection(RTERROR);
  cmd->setTypedKeyword(keyword);
  return endSelection(RTENAME);
}

resbuf* lengthenUndoKeywordCallback(const wchar_t* keyword) {
  CHxLengthenCmd* cmd = runningLengthen();
  if (!cmd || !same(keyword, L"Undo")) return endSelection(RTERROR);
  cmd->setTypedKeyword(keyword);
  return endSelection(RTENAME);
}

void CHxLengthenCmd::undoStep() {
  const wchar_t* allUndone = ResText(25855, L"\n命令已完全放弃。").load();
  if (undoSteps() == 0) {
    hxutPrintf(L"%s", allUndone);
    return;
  }
  RxCommand::undoStep();
  if (undoSteps() == 0) hxutPrintf(L"%s", ResText(25855, L"\n命令已完全放弃。").load());
}

int CHxLengthenCmd::execute() {
  HxSSCallback saved = nullptr;
  hxedSSGetKwordCallbackPtr(&saved);
  hxedSSSetKwordCallbackPtr(&lengthenKeywordCallback);
  int status = RTNORM;
  for (;;) {
    freeTypedKeyword();
    OdString prompt(ResText(25854, L"\n选择对象或 [增量(DE)/百分数(P)/全部(T)/动态(DY)]: ").load());
    const wchar_t* prompts[2] = {prompt.c_str(), prompt.c_str()};
    OdString keywords(ResKeyword(25120, L"DElta Percent Total DYnamic _DElta Percent Total DYnamic").load());
    ads_name ss = {0, 0};
    int r = hxedSSGet(L":$:K:N:S:L:R-W-C-A-CP-G-M", prompts, keywords.c_str(), nullptr, ss);
    if (r == RTNONE || r == RTCAN) {
      status = r;
      break;
    }
    if (r == RTERROR) {
      short err = 0;
      getSysVarShort(L"ERRNO", err);
      if (err == 2 && typedKeyword) {
        OdString keyword(typedKeyword);
        beginUndoBlock(nullptr);
        status = runOption(keyword.c_str());
        endUndoBlock();
        break;
      }
      if (err == 2 || err == 0) continue;
      status = RTNONE;
      break;
    }
    if (r != RTNORM) continue;
    long n = 0;
    ads_name last;
    if (hxedSSLength(ss, &n) == RTNORM && n > 0 && hxedSSName(ss, OdInt32(n - 1), last) == RTNORM) {
      OdString text;
      if (reportLength(last, text) == RTNORM) hxutPrintf(L"%s", text.c_str());
    }
    hxedSSFree(ss);
  }
  hxedSSSetKwordCallbackPtr(saved);
  return status;
}

int CHxLengthenCmd::reportLength(const ads_name entity, OdString& text) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, entity) != eOk) return RTERROR;
  OdDbObjectPtr obj = id.openObject();
  OdDbCurve* curve = obj.isNull() ? nullptr : OdDbCurve::cast(obj.get()).get();
  if (!curve || curve->isKindOf(OdDbLeader::desc()) || curve->isKindOf(OdDbRay::desc()) ||
      curve->isKindOf(OdDbXline::desc())) {
    text = ResText(25870, L"\n此对象无长度定义。").load();
    return RTNORM;
  }
  double length = 0;
  if (lmutads::getCurveLength(curve, length) != eOk) return RTERROR;
  wchar_t lengthText[128] = {0};
  lmutads::FormatReal(length, lengthText, 128);
  resbuf rb;
  rb.restype = RTREAL;
  rb.resval.rreal = length;
  rb.rbnext = nullptr;
  hxedSetVarEx(L"PERIMETER", &rb, true);
  double angle = 0;
  if (curve->isKindOf(OdDbArc::desc()) && includedAngle(curve, angle)) {
    short angdir = 0;
    getSysVarShort(L"ANGDIR", angdir);
    double angbase = 0;
    getSysVarReal(L"ANGBASE", angbase);
    setSysVarReal(L"ANGBASE", 0.0);
    wchar_t angleText[128] = {0};
    lmutads::FormatAngle(angdir == 1 ? kTwoPi - angle : angle, angleText, 128);
    setSysVarReal(L"ANGBASE", angbase);
    text.format(ResText(25871, L"\n当前长度: %s，包含角: %s").load(), lengthText, angleText);
  } else {
    text.format(ResText(25872, L"\n当前长度: %s").load(), lengthText);
  }
  return RTNORM;
}

int CHxLengthenCmd::runOption(const wchar_t* keyword) {
  if (same(keyword, L"DElta")) return promptDelta();
  if (same(keyword, L"Percent")) return promptPercent();
  if (same(keyword, L"Total")) return promptTotal();
  if (same(keyword, L"DYnamic")) return modifyLoop(2, nullptr, &CHxLengthenCmd::lengthenDynamically);
  return RTNORM;
}

int CHxLengthenCmd::promptDelta() {
  double dist = storedValue(L"DEALTA_DIST", 0.0);
  OdString prompt = formatted(ResText(25861, L"\n输入长度增量或 [角度(A)] <%s>: ").load(), linearText(dist));
  hxedInitGet(0, ResKeyword(25086, L"Angle _Angle").load());
  ads_real value = dist;
  int r = hxedGetDist(nullptr, prompt.c_str(), &value);
  if (r == RTCAN) return RTCAN;
  if (r == RTKWORD) {
    double angle = storedValue(L"DEALTA_ANGLE", 0.0);
    OdString anglePrompt = formatted(ResText(25862, L"\n输入角度增量 <%s>: ").load(), angleDefaultText(angle));
    double a = angle;
    int ra = lmutads::getAngle(anglePrompt.c_str(), a);
    if (ra == RTCAN) return RTCAN;
    if (ra == RTNORM) {
      angle = a;
      storeValue(L"DEALTA_ANGLE", angle);
    }
    return modifyLoop(1, &angle, &CHxLengthenCmd::lengthenByAngle);
  }
  if (r == RTNORM) {
    dist = value;
    storeValue(L"DEALTA_DIST", dist);
  } else if (r != RTNONE) {
    return r;
  }
  return modifyLoop(0, &dist, &CHxLengthenCmd::lengthenByDelta);
}

int CHxLengthenCmd::promptPercent() {
  double percent = storedValue(L"PERCENT", 100.0);
  wchar_t shown[128] = {0};
  if (percent >= 1e16) {
    hxdbRToS(percent, 1, -1, shown, 128);
  } else {
    short luprec = 4;
    if (getSysVarShort(L"LUPREC", luprec) != RTNORM) luprec = 4;
    std::swprintf(shown, 128, L"%0.*f", int(luprec), percent);
  }
  OdString prompt = formatted(ResText(25865, L"\n输入长度百分数 <%s>: ").load(), OdString(shown));
  hxedInitGet(6, nullptr);
  ads_real value = percent;
  int r = hxedGetReal(prompt.c_str(), &value);
  if (r == RTCAN) return RTCAN;
  if (r == RTNORM) {
    percent = value;
    storeValue(L"PERCENT", percent);
  } else if (r != RTNONE) {
    return r;
  }
  return modifyLoop(0, &percent, &CHxLengthenCmd::lengthenByPercent);
}

int CHxLengthenCmd::promptTotal() {
  double total = storedValue(L"TOTAL_DIST", 1.0);
  OdString prompt = formatted(ResText(25866, L"\n指定总长度或 [角度(A)] <%s>: ").load(), linearText(total));
  hxedInitGet(6, ResKeyword(25086, L"Angle _Angle").load());
  ads_real value = total;
  int r = hxedGetDist(nullptr, prompt.c_str(), &value);
  if (r == RTCAN) return RTCAN;
  if (r == RTKWORD) {
    double angle = storedValue(L"TOTAL_ANGLE", 1.0);
    OdString shown = angleDefaultText(angle);
    OdString anglePrompt = formatted(ResText(25867, L"\n指定总角度 <%s>: ").load(), shown);
    for (;;) {
      double a = 0;
      int ra = lmutads::getAngle(anglePrompt.c_str(), a);
      if (ra == RTCAN) return RTCAN;
      if (ra == RTNONE) {
        // The default as shown: a full turn shown as 0 is taken as 0.
        if (std::fabs(std::fabs(angle) - kTwoPi) < 1e-10) {
          short aunits = 0;
          getSysVarShort(L"AUNITS", aunits);
          if (aunits == 0 || aunits == 1 || aunits == 4) angle = 0;
        }
        break;
      }
      if (ra == RTNORM && a > 0 && a < kTwoPi * (1 - 1e-12)) {
        angle = a;
        storeValue(L"TOTAL_ANGLE", angle);
        break;
      }
      hxutPrintf(L"%s", ResText(25868, L"\n值必须大于 0 且小于 360。").load());
    }
    return modifyLoop(1, &angle, &CHxLengthenCmd::lengthenToTotalAngle);
  }
  if (r == RTNORM) {
    total = value;
    storeValue(L"TOTAL_DIST", total);
  } else if (r != RTNONE) {
    return r;
  }
  return modifyLoop(0, &total, &CHxLengthenCmd::lengthenToTotal);
}

int CHxLengthenCmd::modifyLoop(int kind, double* value, ChangeOperation change) {
  HxSSCallback saved = nullptr;
  hxedSSGetKwordCallbackPtr(&saved);
  hxedSSSetKwordCallbackPtr(&lengthenUndoKeywordCallback);
  OdGeVector3d direction = OdGeVector3d::kZAxis;
  lmutads::getCurViewDirection(direction);
  OdGePoint3d lastPick;
  int result = RTNORM;
  bool done = false;
  while (!done) {
    freeTypedKeyword();
    OdString prompt(ResText(25856, L"\n选择要修改的对象或 [放弃(U)]: ").load());
    const wchar_t* prompts[2] = {prompt.c_str(), prompt.c_str()};
    short pickadd = 0;
    getSysVarShort(L"PICKADD", pickadd);
    setSysVarShort(L"PICKADD", 0);
    ads_name ss = {0, 0};
    int r = hxedSSGet(L":$:K:N:S-W-C-A-CP-G-L-M", prompts, L"Undo _Undo", nullptr, ss);
    setSysVarShort(L"PICKADD", pickadd);
    if (r == RTNONE || r == RTCAN) {
      result = r;
      break;
    }
    if (r == RTERROR) {
      short err = 0;
      getSysVarShort(L"ERRNO", err);
      if (err == 2) {
        if (same(typedKeyword, L"Undo")) undoStep();
        continue;
      }
      if (err == 0) continue;
      result = RTNONE;
      break;
    }
    if (r != RTNORM) continue;
    RxSelectSet set;
    set.attach(ss);
    const long n = set.length();
    for (long i = 0; i < n && !done; ++i) {
      OdDbObjectId id;
      if (!set.objectIdAt(i, id)) continue;
      if (lmutads::isObjLocked(id, 1)) {
        hxutPrintf(L"%s", ResText(25857, L"\n该对象在锁定的图层上。").load());
        continue;
      }
      if (lmutads::isRefEditting() && !lmutads::isObjInWorkset(id, 0)) {
        hxutPrintf(L"%s", ResText(254661, L"\n此对象不在工作集中。").load());
        continue;
      }
      OdDbObjectPtr obj;
      if (oddbOpenObject(obj, id, OdDb::kForWrite) != eOk || obj.isNull()) continue;
      OdGePoint3d pick;
      OdGeVector3d pickDir;
      if (set.pickPointAt(i, pick)) {
        lastPick = pick;
        if (set.pickDirAt(int(i), pickDir) == RTNORM && !pickDir.isZeroLength()) direction = pickDir;
      }
      if (!canLengthen(obj.get(), kind)) continue;
      OdDbCurve* curve = OdDbCurve::cast(obj.get()).get();
      OdGePoint3d onCurve;
      if (!curve || curve->getClosestPointTo(lastPick, direction, onCurve, false) != eOk) continue;
      markUndoStep();
      int s = (this->*change)(curve, onCurve, value);
      // A change that did nothing leaves no step to take back: its empty
      // record goes with the count.
      if (s == RTNONE) RxCommand::undoStep();
      obj.release();
      lmutads::updateObjReactors(id);
      if (s == RTCAN) {
        result = RTCAN;
        done = true;
      }
    }
    set.detach(ss);
    if (ss[0] || ss[1]) hxedSSFree(ss);
  }
  hxedSSSetKwordCallbackPtr(saved);
  return result;
}
