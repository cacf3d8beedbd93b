#include "hxmdUndoCmds.h"

#include <functional>

#include "CLmSystem.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbUndoController.h"
#include "Editor.h"
#include "HxAdApplication.h"
#include "HxApDocManager.h"
#include "hxed.h"
#include "hxmdTexts.h"

namespace {

// Result-buffer type of a 16-bit integer.
const short kRtShort = 5003;
const OdInt16 kBitOn = 1, kBitOne = 2, kBitAuto = 4, kBitGroup = 8, kBitCombine = 16, kBitLayer = 32;
const int kKeywordSize = 256;

// The working database, unless there is none or it is busy (a transaction
// is open in it): then the commands do nothing.
OdDbDatabase* usableDatabase() {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  if (!db || db->numActiveTransactions() >= 1) return nullptr;
  return db;
}

// Each notification reaches every editor reactor still attached, in the
// order of attachment.
void fireEditorReactors(const std::function<void(OdEditorReactor*)>& call) {
  OdEditor* editor = odedEditor();
  if (!editor) return;
  std::vector<OdRxEventReactor*> copy = editor->reactors();
  for (OdRxEventReactor* r : copy) {
    if (!editor->hasReactor(r)) continue;
    if (auto* er = dynamic_cast<OdEditorReactor*>(r)) call(er);
  }
}

// After undo or redo changed the drawing: the graphics screen, and the
// host's user interface of the current document.
void refresh() {
  hxedGraphScr();
  CLmSystem* sys = CLmSystem::instance();
  if (!sys || !hxDocManagerPtr()->curDocument()) return;
  if (auto* app = sys->service<HxAdApplication>(kHxAdApplicationService)) app->refreshView(0);
}

// The kind of the record the next undo takes.
OdDbUndoController::RecordKind nextUndoKind(OdDbDatabase* db) {
  OdDbUndoControllerPtr controller = db->undoController();
  if (controller.isNull()) return OdDbUndoController::kNoRecord;
  OdString name;
  return controller->nextUndoRecordKind(name);
}

}  // namespace

void fireUndoNumber(int count) {
  fireEditorReactors([&](OdEditorReactor* r) { r->undoSubcommandNumber(0, count); });
}

void fireUndoControl(int option) {
  fireEditorReactors([&](OdEditorReactor* r) { r->undoSubcommandControl(4, option); });
}

// ---- U ----------------------------------------------------------------------

void hxmdCmdU() {
  OdDbDatabase* db = usableDatabase();
  if (!db) return;
  if (!(db->getUNDOCTL() & kBitOn)) {
    hxutPrintf(L"%s", ResText(30131, L"\nU 命令已禁用。使用 UNDO 命令将其打开").load());
    return;
  }
  fireUndoNumber(1);
  if (!db->hasUndo()) {
    hxutPrintf(L"%s", ResText(30132, L"\n没有操作可放弃").load());
    return;
  }
  db->undo();
  if (!db->hasUndo()) hxutPrintf(L"%s", ResText(30133, L"\n已放弃所有操作").load());
  refresh();
}

// ---- REDO -------------------------------------------------------------------

void hxmdCmdRedo() {
  OdDbDatabase* db = usableDatabase();
  if (!db) return;
  if (!(db->getUNDOCTL() & kBitOn)) {
    hxutPrintf(L"%s", ResText(30151, L"\nREDO 命令已禁用。使用 UNDO C 将其打开。").load());
    return;
  }
  if (!db->hasRedo()) {
    hxutPrintf(L"%s", ResText(30152, L"\n无操作可重做").load());
    return;
  }
  db->redo();
  if (!db->hasRedo()) hxutPrintf(L"%s", ResText(30153, L"\n所有操作都已重做").load());
  refresh();
}

// ---- MREDO ------------------------------------------------------------------

void CLmCmdMRedo::run() {
  if (!(m_db->getUNDOCTL() & kBitOn)) {
    hxutPrintf(L"%s", ResText(30171, L"\nREDO 和 MREDO 命令被禁用。使用 UNDO C 将其打开。").load());
    return;
  }
  while (m_state == 2) {
    int number = 1;
    hxedInitGet(0, KwlText(10221, L"All Last _All Last").load());
    int r = hxedGetInt(ResText(30172, L"\n输入动作数目或 [全部(A)/上一个(L)]:").load(), &number);
    if (r == RTNORM || r == RTNONE) {
      if (r == RTNONE) number = 1;
      if (number >= 1 && number <= 32767) {
        m_count = number;
        m_state = 1;
      } else {
        hxutPrintf(L"%s", ResText(30173, L"\n需要 1 和 32767 之间的整数, 或选项关键字。").load());
        hxedEatCommandThroat();
      }
    } else if (r == RTKWORD) {
      wchar_t kw[kKeywordSize] = {0};
      hxedGetInput(kw, kKeywordSize);
      if (OdString(kw) == L"All") {
        m_count = -1;
        m_state = 1;
      } else if (OdString(kw) == L"Last") {
        m_count = 1;
        m_last = true;
        m_state = 1;
      } else {
        m_state = 0;
      }
    } else {
      m_state = 0;
    }
  }
  if (m_state != 1) return;
  if (!m_db->hasRedo()) {
    if (m_last)
      hxutPrintf(L"%s", ResText(30174, L"\n上一个 UNDO 操作已经重做。").load());
    else
      hxutPrintf(L"%s", ResText(30175, L"\n无操作可重做").load());
    return;
  }
  while (m_count != 0 && m_db->hasRedo()) {
    m_db->redo();
    if (m_count > 0) --m_count;
  }
  if (!m_db->hasRedo()) hxutPrintf(L"%s", ResText(30176, L"\n所有操作都已重做").load());
  refresh();
}

void hxmdCmdMredo() {
  OdDbDatabase* db = usableDatabase();
  if (!db) return;
  CLmCmdMRedo cmd(db);
  cmd.run();
}

// ---- UNDO -------------------------------------------------------------------

CLmCmdUndo::CLmCmdUndo(OdDbDatabase* db) : m_undoCtl(db->getUNDOCTL()), m_state(kUndoAskNumber), m_db(db) {
  // With undo off, UNDO offers the Control option only.
  if (!(m_undoCtl & kBitOn)) m_state = kUndoAskControl;
}

namespace {
OdString autoText(OdInt16 ctl) {
  return (ctl & kBitAuto) ? OdString(ResText(30102, L"开").load()) : OdString(ResText(30103, L"关").load());
}
OdString yesNoText(bool yes) {
  return yes ? OdString(ResText(30107, L"是").load()) : OdString(ResText(30108, L"否").load());
}
OdString controlText(OdInt16 ctl) {
  if (ctl & kBitOne) return ResText(30104, L"一个").load();
  if (ctl & kBitOn) return ResText(30105, L"全部").load();
  return ResText(30106, L"无").load();
}
}  // namespace

void CLmCmdUndo::showSettings() {
  hxedPromptF(ResText(30101, L"\n当前设置: 自动 = %s，控制 = %s，合并 = %s，图层 = %s").load(), autoText(m_undoCtl).c_str(),
              controlText(m_undoCtl).c_str(), yesNoText(m_undoCtl & kBitCombine).c_str(),
              yesNoText(m_undoCtl & kBitLayer).c_str());
}

void CLmCmdUndo::run() {
  showSettings();
  while (m_state != kUndoLeave && m_state != kUndoFinished) {
    switch (m_state) {
      case kUndoAskNumber: m_state = askStepsOrOption(); break;
      case kUndoAskAuto: m_state = askAutoMode(); break;
      case kUndoAskControl: m_state = askControl(); break;
      case kUndoAskCombine:
        m_state = askYesNo(kBitCombine, ResText(30116, L"\n要合并“缩放”和“平移”操作吗？[是(Y)/否(N)] <是>:").load(),
                           kUndoAskCombine);
        break;
      case kUndoAskLayer:
        m_state = askYesNo(kBitLayer, ResText(30117, L"\n是否合并图层对话框操作？[是(Y)/否(N)] <是>:").load(), kUndoAskLayer);
        break;
      default: m_state = kUndoLeave; break;
    }
  }
}

int CLmCmdUndo::askStepsOrOption() {
  int value = 1;
  int r;
  if (m_undoCtl & kBitOne) {
    hxedInitGet(0, KwlText(10222, L"Control _Control").load());
    r = hxedGetIntInRange(ResText(30110, L"\n输入选项 [控制(C)] <1>:").load(), 1, 0x7FFF, &value);
  } else {
    hxedInitGet(0, KwlText(10223, L"Control Auto Back BEgin End Group Mark _Control Auto Back BEgin End Group Mark").load());
    r = hxedGetIntInRange(ResText(30109, L"\n输入要放弃的操作数目或 [自动(A)/控制(C)/开始(BE)/结束(E)/标记(M)/后退(B)] <1>:").load(), 1, 0x7FFF, &value);
  }
  if (r == RTNORM || r == RTNONE) {
    if (r == RTNONE) value = 1;
    if (value < 1 || value > 0x7FFF) {
      hxutPrintf(L"%s", ResText(30111, L"\n需要 1 和 32767 之间的整数, 或选项关键字。").load());
      hxedEatCommandThroat();
      return kUndoAskNumber;
    }
    return undoNumber(value);
  }
  if (r != RTKWORD) return kUndoLeave;
  wchar_t kw[kKeywordSize] = {0};
  hxedGetInput(kw, kKeywordSize);
  OdString keyword(kw);
  if (keyword == L"Auto") return kUndoAskAuto;
  if (keyword == L"Control") return kUndoAskControl;
  if (keyword == L"BEgin" || keyword == L"Group") {
    if (m_db->isUndoBlockStarted()) m_db->blockUndoRecording(false);
    m_db->startUndoRecord(ResText(30121, L"命令组开始").load());
    m_db->blockUndoRecording(true);
    storeUndoCtl(OdInt16(m_undoCtl | kBitGroup));
    fireEditorReactors([](OdEditorReactor* er) { er->undoSubcommandBegin(0); });
    return kUndoFinished;
  }
  if (keyword == L"End") {
    if (m_db->isUndoBlockStarted()) m_db->blockUndoRecording(false);
    storeUndoCtl(OdInt16(m_undoCtl & ~kBitGroup));
    fireEditorReactors([](OdEditorReactor* er) { er->undoSubcommandEnd(0); });
    return kUndoFinished;
  }
  if (keyword == L"Mark") {
    m_db->startUndoRecord(ResText(30120, L"- 标记 -").load());
    m_db->setUndoMark();
    fireEditorReactors([](OdEditorReactor* er) { er->undoSubcommandMark(0); });
    return kUndoFinished;
  }
  if (keyword == L"Back") return undoBack();
  return kUndoLeave;
}

int CLmCmdUndo::undoNumber(int count) {
  fireUndoNumber(count);
  if (!m_db->hasUndo()) {
    hxutPrintf(L"%s", ResText(30112, L"\n没有操作可放弃").load());
    return kUndoFinished;
  }
  // A mark stops the count: it is undone and the loop ends.
  for (int i = 0; i < count && m_db->hasUndo(); ++i) {
    bool mark = nextUndoKind(m_db) == OdDbUndoController::kMarkRecord;
    m_db->undo();
    if (mark) break;
  }
  refresh();
  if (!m_db->hasUndo()) hxutPrintf(L"%s", ResText(30113, L"\n已放弃所有操作").load());
  return kUndoFinished;
}

int CLmCmdUndo::undoBack() {
  fireEditorReactors([](OdEditorReactor* er) { er->undoSubcommandBack(0); });
  resbuf cmdActive{};
  if (hxedGetVar(L"CMDACTIVE", &cmdActive) == RTNORM && !m_db->hasUndoMark()) {
    for (;;) {
      hxedInitGet(128, KwlText(10001, L"Yes No _Yes No").load());
      wchar_t answer[kKeywordSize] = {0};
      int r = hxedGetKword(ResText(30119, L"\n这将放弃所有操作。确定? <Y>").load(), answer, kKeywordSize);
      if (r == RTCAN) return kUndoLeave;
      if (r == RTNONE || (r == RTNORM && OdString(answer) == L"Yes")) break;
      if (r == RTNORM && OdString(answer) == L"No") return kUndoFinished;
      if (r != RTNORM) return kUndoLeave;
      hxedEatCommandThroat();
      hxutPrintf(L"%s", ResText(30118, L"\n请回答“是”或“否”。").load());
    }
  }
  m_db->undoBack();
  refresh();
  return kUndoFinished;
}

int CLmCmdUndo::askAutoMode() {
  OdString prompt;
  prompt.format(ResText(30114, L"\n输入 UNDO 自动模式 [开(ON)/关(OFF)] <%s>:").load(), autoText(m_undoCtl).c_str());
  hxedInitGet(0, KwlText(10224, L"ON OFf _ON OFf").load());
  wchar_t answer[kKeywordSize] = {0};
  int r = hxedGetKword(prompt.c_str(), answer, kKeywordSize);
  int next = kUndoLeave;
  if (r == RTNORM) {
    OdString keyword(answer);
    if (keyword == L"ON") {
      storeUndoCtl(OdInt16(m_undoCtl | kBitAuto));
      next = kUndoFinished;
    } else if (keyword == L"OFf") {
      storeUndoCtl(OdInt16(m_undoCtl & ~kBitAuto));
      next = kUndoFinished;
    }
  }
  const bool autoOn = (m_undoCtl & kBitAuto) != 0;
  fireEditorReactors([&](OdEditorReactor* er) { er->undoSubcommandAuto(4, autoOn); });
  return next;
}

int CLmCmdUndo::askControl() {
  hxedInitGet(0, KwlText(10225, L"All None One Combine Layer _All None One Combine Layer").load());
  wchar_t answer[kKeywordSize] = {0};
  int r = hxedGetKword(ResText(30115, L"\n输入 UNDO 控制选项 [全部(A)/无(N)/一个(O)/合并(C)/图层(L)] <全部>: ").load(),
                       answer, kKeywordSize);
  if (r != RTNORM && r != RTNONE) return kUndoLeave;
  OdString keyword = r == RTNONE ? OdString(L"All") : OdString(answer);
  int option;
  OdInt16 value = m_undoCtl;
  if (keyword == L"All") {
    value = OdInt16((value | kBitOn | kBitAuto) & ~kBitOne);
    option = 2;
  } else if (keyword == L"None") {
    value = OdInt16(value & ~(kBitOn | kBitOne | kBitAuto));
    option = 0;
  } else if (keyword == L"One") {
    value = OdInt16((value | kBitOn | kBitOne) & ~kBitAuto);
    option = 1;
  } else if (keyword == L"Combine") {
    return kUndoAskCombine;
  } else if (keyword == L"Layer") {
    return kUndoAskLayer;
  } else {
    return kUndoLeave;
  }
  storeUndoCtl(value);
  fireUndoControl(option);
  return kUndoFinished;
}

int CLmCmdUndo::askYesNo(OdInt16 bit, const wchar_t* prompt, int sameState) {
  hxedInitGet(128, KwlText(10001, L"Yes No _Yes No").load());
  wchar_t answer[kKeywordSize] = {0};
  int r = hxedGetKword(prompt, answer, kKeywordSize);
  if (r != RTNORM && r != RTNONE) return kUndoLeave;
  OdString keyword(answer);
  if (r == RTNONE || keyword == L"Yes") {
    storeUndoCtl(OdInt16(m_undoCtl | bit));
  } else if (keyword == L"No") {
    storeUndoCtl(OdInt16(m_undoCtl & ~bit));
  } else {
    hxedEatCommandThroat();
    hxutPrintf(L"%s", ResText(30118, L"\n请回答“是”或“否”。").load());
    return sameState;
  }
  fireUndoControl(2);
  return kUndoFinished;
}

void CLmCmdUndo::storeUndoCtl(OdInt16 value) {
  m_undoCtl = value;
  if (!(value & kBitOn)) m_db->clearUndo();
  // The setting itself is no undo step.
  const bool wasRecording = m_db->undoRecording();
  m_db->disableUndoRecording(true);
  resbuf rb{};
  rb.restype = kRtShort;
  rb.resval.rint = value;
  hxedSetVarEx(L"UNDOCTL", &rb, nullptr, true);
  m_db->disableUndoRecording(!wasRecording);
}

void hxmdCmdUndo() {
  OdDbDatabase* db = usableDatabase();
  if (!db) return;
  CLmCmdUndo cmd(db);
  cmd.run();
}
