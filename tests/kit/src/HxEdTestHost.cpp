#include "HxEdTestHost.h"

#include "CLmSystem.h"
#include "DbDatabase.h"
#include "HxApDocManager.h"
#include "HxEdCommandLine.h"
#include "OdString.h"
#include "RxModule.h"
#include "hxed.h"
#include "hxedAnswers.h"

HxEdTestHost::HxEdTestHost(const wchar_t* drawingPath) {
  odrxInitialize();
  hxrxStartup();
  hxapResetDocuments();
  hxedResetHostSession();
  hxedInstallHostServices();
  m_oldSink = hxedSetOutputSink([this](const std::wstring& t) { m_all += t; });
  CLmSystem::instance()->setMessageBoxHandler([this](const wchar_t*, const wchar_t* text, unsigned int type) {
    m_all += std::wstring(L"[") + text + L"]\n";
    if (m_boxAnswers.empty()) return hxrxDefaultButton(type);
    int a = m_boxAnswers.front();
    m_boxAnswers.erase(m_boxAnswers.begin());
    return a;
  });
  // What libraries of the session need in place (dialog answering ...).
  hxedRunSessionStartHooks();
  HxApDocManager* m = hxDocManagerPtr();
  if (drawingPath && *drawingPath) {
    OdResult r = eOk;
    m_failed = !m->openDocument(drawingPath, HxApDocManager::kOpenNormal, nullptr, &r);
  } else {
    m_failed = m->appContextNewDocument(nullptr) != eOk;
  }
}

HxEdTestHost::~HxEdTestHost() {
  hxedClearInput();
  for (auto it = m_modules.rbegin(); it != m_modules.rend(); ++it) odrxDynamicLinker()->unloadModule(OdString(*it));
  hxapResetDocuments();
  hxedResetHostSession();
  CLmSystem::instance()->setMessageBoxHandler(nullptr);
  hxedSetOutputSink(m_oldSink);
}

HxEdRunResult HxEdTestHost::finish(size_t start) {
  HxEdRunResult r;
  r.transcript = m_all.substr(start);
  r.unreadAnswers = hxedPendingAnswers();
  r.inputRanOut = hxedInputRanOut();
  r.database = database();
  hxedClearInput();
  return r;
}

HxEdRunResult HxEdTestHost::run(const std::wstring& command, const std::vector<std::wstring>& answers) {
  size_t start = m_all.size();
  hxedClearInput();
  hxedQueueAnswer(command);
  for (const auto& a : answers) hxedQueueAnswer(a);
  // Only the command runs: answers it leaves are not taken as commands.
  int r = hxedRunOneCommand();
  HxEdRunResult result = finish(start);
  result.unknownCommands = r == RTREJ ? 1 : 0;
  return result;
}

HxEdRunResult HxEdTestHost::runScript(const std::wstring& text) {
  size_t start = m_all.size();
  hxedClearInput();
  hxedQueueText(text, kHxInputScript);
  int unknown = hxedRunCommandLine();
  HxEdRunResult r = finish(start);
  r.unknownCommands = unknown;
  return r;
}

HxEdRunResult HxEdTestHost::call(const std::function<void()>& code, const std::vector<std::wstring>& answers) {
  size_t start = m_all.size();
  hxedClearInput();
  for (const auto& a : answers) hxedQueueAnswer(a);
  if (code) code();
  return finish(start);
}

OdDbDatabase* HxEdTestHost::database() const {
  HxApDocument* d = document();
  return d ? d->database() : nullptr;
}

HxApDocument* HxEdTestHost::document() const { return hxDocManagerPtr()->curDocument(); }

bool HxEdTestHost::loadModule(const wchar_t* fileName) {
  if (!fileName) return false;
  OdRxModulePtr m = odrxDynamicLinker()->loadModule(OdString(fileName), false);
  if (m.isNull()) return false;
  m_modules.push_back(fileName);
  return true;
}

void HxEdTestHost::answerMessageBoxes(const std::vector<int>& buttons) {
  m_boxAnswers.insert(m_boxAnswers.end(), buttons.begin(), buttons.end());
}
