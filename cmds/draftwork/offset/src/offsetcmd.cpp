#include "offsetcmd.h"

#include <string>

#include "CommandTable.h"
#include "DbDatabase.h"
#include "GePlane.h"
#include "ModuleRegistry.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxed.h"
#include "hxui.h"
#include "lmutadsFormat.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(hxadOffsetCmd, L"OFFSETCMD")

namespace {

// The options live for the session.
bool g_eraseSource = false;
bool g_layerCurrent = false;

// The trial offset that tells whether a straight curve can be offset in the
// current view.
const double kTrialDistance = 67.0;
// ERRNO after an empty pick.
const int kErrnoEmptyInput = 52;

bool isWord(const wchar_t* text, const wchar_t* word) { return OdString(text).iCompare(word) == 0; }

double offsetDist() {
  resbuf rb{};
  if (hxedGetVar(L"OFFSETDIST", &rb) != RTNORM || rb.restype != RTREAL) return -1.0;
  return rb.resval.rreal;
}

void setOffsetDist(double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  hxedSetVar(L"OFFSETDIST", &rb);
}

std::wstring keywordInput() {
  wchar_t word[256] = {0};
  hxedGetInput(word, 256);
  return word;
}

std::wstring yesNo(bool on) { return on ? ResText(25990, L"是").load() : ResText(25991, L"否").load(); }
std::wstring currentSource(bool current) {
  return current ? ResText(25992, L"当前").load() : ResText(25993, L"源").load();
}

// The plane message: on the command line from a script or a program, else
// in a message box.
void notPlanarMessage() {
  ResText text(25984, L"无法偏移选定的对象。\n\n对象上的所有点均位于同一平面上时，才能偏移该对象。");
  text.load();
  if (lmutads::isCalledLispOrArx())
    hxedPromptF(L"%s", text.text());
  else
    HxUiMessageBox(ResText(25985, L"偏移 - 对象不是平面").load(), text.text(), 0x30);
}

}  // namespace

bool offsetEraseSource() { return g_eraseSource; }
void setOffsetEraseSource(bool on) { g_eraseSource = on; }
bool offsetLayerCurrent() { return g_layerCurrent; }
void setOffsetLayerCurrent(bool on) { g_layerCurrent = on; }

void hxadOffsetCmd::markUndoStep() {
  RxCommand::markUndoStep();
  ++m_offsetUndoCount;
}

void hxadOffsetCmd::undoOffsetStep() {
  if (m_offsetUndoCount == 0) {
    hxutPrintf(L"%s", ResText(25975, L"\n命令已全部放弃。").load());
    return;
  }
  undoStep();
  --m_offsetUndoCount;
}

int hxadOffsetCmd::execute() {
  const int cmdecho = hxedGetVarI(L"CMDECHO", 1);
  if (!(lmutads::isCalledLispOrArx() && cmdecho != 1)) {
    const int gapType = hxedGetVarI(L"OFFSETGAPTYPE", 0);
    std::wstring erase = yesNo(g_eraseSource);
    std::wstring layer = currentSource(g_layerCurrent);
    hxutPrintf(ResText(25970, L"\n当前设置: 删除源=%s  图层=%s  OFFSETGAPTYPE=%d").load(), erase.c_str(), layer.c_str(),
               gapType);
  }
  {
    RxSelectSet implied;
    if (implied.impliedSelect(nullptr) == RxSelectSet::kSelSetNormal && implied.length() == 1) {
      OdDbObjectId id;
      if (implied.objectIdAt(0, id)) oddbGetAdsName(m_pickfirst, id);
    }
  }
  beginUndoBlock(nullptr);
  int r = selectAndOffset();
  endUndoBlock();
  return r;
}

int hxadOffsetCmd::selectAndOffset() {
  // The distance prompt.
  for (;;) {
    const double current = offsetDist();
    std::wstring shown;
    if (current < 0.0) {
      shown = ResText(25994, L"通过").load();
    } else {
      wchar_t buffer[128] = {0};
      lmutads::FormatReal(current, buffer, 128);
      shown = buffer;
    }
    ResText format(25971, L"\n指定偏移距离或 [通过(T)/删除(E)/图层(L)] <%s>:  ");
    format.load();
    std::wstring prompt = odFormatWide(format.text(), shown.c_str());
    bool ask = true;
    while (ask) {
      hxedInitGet(6, ResKeyword(30044, L"Through Thru Erase Layer _Through Thru Erase Layer").load());
      double distance = 0.0;
      int r = hxedGetDist(nullptr, prompt.c_str(), &distance);
      if (r == RTCAN) return RTCAN;
      if (r == RTNONE) {
        // A default of 0 (no distance given yet) would lay copies on top of
        // their sources: it is refused like a typed 0.
        if (offsetDist() == 0.0) {
          hxutPrintf(L"%s", ResText(25983, L"\n无法偏移该对象。").load());
          continue;
        }
        ask = false;
        break;
      }
      if (r == RTNORM) {
        setOffsetDist(distance);
        ask = false;
        break;
      }
      if (r != RTKWORD) continue;
      std::wstring word = keywordInput();
      if (isWord(word.c_str(), L"Through") || isWord(word.c_str(), L"Thru")) {
        setOffsetDist(-1.0);
        ask = false;
        break;
      }
      const bool eraseOption = isWord(word.c_str(), L"Erase");
      if (!eraseOption && !isWord(word.c_str(), L"Layer")) continue;
      ResText optionFormat = eraseOption ? ResText(25972, L"\n要在偏移后删除源对象吗？[是(Y)/否(N)] <%s>: ")
                                         : ResText(25973, L"\n输入偏移对象的图层选项 [当前(C)/源(S)] <%s>: ");
      optionFormat.load();
      std::wstring optionDefault = eraseOption ? yesNo(g_eraseSource) : currentSource(g_layerCurrent);
      std::wstring optionPrompt = odFormatWide(optionFormat.text(), optionDefault.c_str());
      hxedInitGet(0, eraseOption ? ResKeyword(10001, L"Yes No _Yes No").load()
                                 : ResKeyword(30050, L"Source Current _Source Current").load());
      wchar_t answer[256] = {0};
      int k = hxedGetKword(optionPrompt.c_str(), answer, 256);
      if (k == RTCAN) return RTCAN;
      if (k == RTNORM) {
        if (eraseOption) {
          if (isWord(answer, L"Yes")) g_eraseSource = true;
          if (isWord(answer, L"No")) g_eraseSource = false;
        } else {
          if (isWord(answer, L"Current")) g_layerCurrent = true;
          if (isWord(answer, L"Source")) g_layerCurrent = false;
        }
      }
    }
    if (!ask) break;
  }

  // The object loop.
  bool multiple = false;
  for (;;) {
    ads_name name = {0, 0};
    bool fromPickfirst = false;
    if (m_pickfirst[0] != 0 || m_pickfirst[1] != 0) {
      name[0] = m_pickfirst[0];
      name[1] = m_pickfirst[1];
      m_pickfirst[0] = m_pickfirst[1] = 0;
      fromPickfirst = true;
    } else {
      hxedInitGet(136, ResKeyword(30045, L"Undo Exit _Undo Exit").load());
      ads_point pick = {0.0, 0.0, 0.0};
      int r = hxedEntSel(ResText(25974, L"\n选择要偏移的对象，或 [退出(E)/放弃(U)] <退出>: ").load(), name, pick);
      if (r == RTNONE) return RTNONE;
      if (r == RTCAN) return RTCAN;
      if (r == RTERROR) {
        if (hxedGetVarI(L"ERRNO", 0) == kErrnoEmptyInput) return RTNONE;
        continue;
      }
      if (r == RTKWORD) {
        std::wstring word = keywordInput();
        if (isWord(word.c_str(), L"Exit")) return RTNORM;
        if (isWord(word.c_str(), L"Undo")) undoOffsetStep();
        continue;
      }
      if (r != RTNORM) continue;
    }

    OdDbObjectId id;
    OdDbObjectPtr obj;
    if (oddbGetObjectId(id, name) != eOk || id.openObject(obj, OdDb::kForRead) != eOk) return RTERROR;
    if (lmutads::isObjLocked(obj.get(), 1)) {
      obj->close();
      hxutPrintf(L"%s", ResText(25982, L"\n该对象在锁定的图层上。").load());
      if (fromPickfirst && hxedGetVarI(L"OFFSETGAPTYPE", 1) == 0) return RTNONE;
      continue;
    }
    if (lmutads::isRefEditting() && !lmutads::isObjInWorkset(obj.get(), 0)) {
      hxutPrintf(L"%s", ResText(254661, L"\n此对象不在工作集中。").load());
      obj->close();
      continue;
    }
    OdDbCurve* curve = OdDbCurve::cast(obj.get()).get();
    if (!curve) {
      obj->close();
      hxutPrintf(L"%s", ResText(25983, L"\n无法偏移该对象。").load());
      continue;
    }
    OdGePlane plane;
    OdDb::Planarity planarity = OdDb::kNonPlanar;
    if (curve->getPlane(plane, planarity) != eOk) {
      obj->close();
      notPlanarMessage();
      return RTERROR;
    }
    if (planarity == OdDb::kNonPlanar) {
      obj->close();
      notPlanarMessage();
      continue;
    }
    if (planarity == OdDb::kLinear) {
      OdRxObjectPtrArray trial;
      if (curve->getOffsetCurves(kTrialDistance, trial) != eOk || trial.isEmpty()) {
        hxutPrintf(L"%s", ResText(25986, L"\n无法在当前视图方向偏移该对象。。").load());
        obj->close();
        continue;
      }
    }

    hxedRedraw(name, 3);
    int result = multiple ? offsetRepeatedly(curve) : offsetOnce(curve, multiple);
    hxedRedraw(name, 4);
    obj->close();
    if (result == RTNORM && g_eraseSource) {
      // Opened again for write: the offsets were added while it was open
      // for read.
      OdDbObjectPtr source;
      if (id.openObject(source, OdDb::kForWrite) == eOk && source->erase(true) == eOk)
        source->close();
      else
        result = RTERROR;
    }
    if (result == RTERROR) {
      hxutPrintf(L"%s", ResText(25983, L"\n无法偏移该对象。").load());
      return RTERROR;
    }
    if (result == RTCAN) return RTCAN;
  }
}

int hxadOffsetCmd::offsetOnce(OdDbCurve* curve, bool& multiple) {
  const bool through = offsetDist() < 0.0;
  if (through)
    hxedInitGet(0, ResKeyword(30046, L"Exit Multiple Undo _Exit Multiple Undo").load());
  else
    hxedInitGet(0, ResKeyword(30047, L"Exit Multiple Undo Both _Exit Multiple Undo Both").load());
  ResText prompt = through ? ResText(25978, L"\n指定通过点或 [退出(E)/多个(M)/放弃(U)] <退出>: ")
                           : ResText(25976, L"\n指定要偏移的那一侧上的点，或 [两边(B)/退出(E)/多个(M)/放弃(U)] <退出>: ");
  prompt.load();
  ads_point p = {0.0, 0.0, 0.0};
  int r = hxedGetPoint(nullptr, prompt.text(), p);
  if (r == RTNORM) {
    OdUInt32 positive = 0, negative = 0;
    return offsetByPick(curve, OdGePoint3d(p[0], p[1], p[2]), positive, negative);
  }
  if (r == RTNONE) return RTCAN;
  if (r == RTKWORD) {
    std::wstring word = keywordInput();
    if (isWord(word.c_str(), L"Exit")) return RTCAN;
    if (isWord(word.c_str(), L"Multiple")) {
      multiple = true;
      return offsetRepeatedly(curve);
    }
    if (isWord(word.c_str(), L"Undo")) {
      undoOffsetStep();
      return RTNONE;
    }
    if (isWord(word.c_str(), L"Both")) return offsetBothSides(offsetDist(), curve);
    return RTNORM;
  }
  if (r == RTCAN || r == RTERROR) return r;
  return RTNORM;
}

int hxadOffsetCmd::offsetRepeatedly(OdDbCurve* curve) {
  OdUInt32 positive = 0, negative = 0;
  bool added = false;
  for (;;) {
    const bool through = offsetDist() < 0.0;
    if (through)
      hxedInitGet(0, ResKeyword(30048, L"Exit Undo _Exit Undo").load());
    else
      hxedInitGet(0, ResKeyword(30049, L"Exit Undo Both _Exit Undo Both").load());
    ResText prompt = through ? ResText(25979, L"\n指定通过点或 [退出(E)/放弃(U)] <下一个对象>: ")
                             : ResText(25977, L"\n指定要偏移的那一侧上的点，或 [两边(B)/退出(E)/放弃(U)] <下一个对象>: ");
    prompt.load();
    ads_point p = {0.0, 0.0, 0.0};
    int r = hxedGetPoint(nullptr, prompt.text(), p);
    if (r == RTNORM) {
      int made = offsetByPick(curve, OdGePoint3d(p[0], p[1], p[2]), positive, negative);
      if (made == RTNORM) {
        added = true;
        continue;
      }
      if (made == -5003 && added) return RTNORM;
      return made;
    }
    if (r == RTKWORD) {
      std::wstring word = keywordInput();
      if (isWord(word.c_str(), L"Exit")) return RTCAN;
      if (isWord(word.c_str(), L"Undo")) {
        if (positive == 0 && negative == 0) return RTNONE;
        undoOffsetStep();
        return RTNONE;
      }
      if (isWord(word.c_str(), L"Both")) return offsetBothSides(offsetDist(), curve);
      continue;
    }
    if (r == RTNONE) {
      markUndoStep();
      return added ? RTNORM : RTNONE;
    }
    return r;
  }
}
