#include "RxCmdManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "OdAlloc.h"
#include "OdError.h"
#include "ResText.h"
#include "RxCommand.h"
#include "hxed.h"

RxCmdManager* RxCmdManager::s_pInstance = nullptr;

RxCmdManager::RxCmdManager() { s_pInstance = this; }

RxCmdManager::~RxCmdManager() {
  if (dwHostMainWindowAlive()) {
    for (const auto& n : m_names) {
      OdEdCommandStackPtr stack = odedRegCmds();
      if (!stack.isNull()) stack->removeCmd(n.first, n.second);
    }
  }
  // Command objects still filed (their commands never returned, the host
  // is going down) belong to the manager: destroy them, newest first.
  std::vector<RxCommand*> left;
  for (auto& e : m_running)
    for (RxCommand* c : e.second) left.push_back(c);
  m_running.clear();
  for (auto it = left.rbegin(); it != left.rend(); ++it) delete *it;
  m_names.clear();
  if (s_pInstance == this) s_pInstance = nullptr;
}

void* RxCmdManager::operator new(size_t size) {
  void* p = odrxAlloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}

void RxCmdManager::operator delete(void* p) { odrxFree(p); }

OdResult RxCmdManager::addCommand(RxCommandFactory factory, OdEdCommandFunction entry, const wchar_t* group,
                                  const wchar_t* globalName, const wchar_t* localName, OdUInt32 flags) {
  if (!factory) return eInvalidInput;
  OdEdCommandStackPtr stack = odedRegCmds();
  if (stack.isNull()) return eNullPtr;
  OdResult r = stack->addCommand(group, globalName, localName, flags, entry, nullptr, 0, loadDraftworkRes(), nullptr);
  if (r != eOk) return r;
  m_names.emplace_back(OdString(group), OdString(globalName));
  return eOk;
}

void RxCmdManager::pushCommand(RxCommand* command) {
  if (!command) return;
  m_running[hxDocManagerPtr()->curDocument()].push_back(command);
}

void RxCmdManager::popCommand(RxCommand* command) {
  if (!command) return;
  for (auto it = m_running.begin(); it != m_running.end(); ++it) {
    auto& v = it->second;
    auto pos = std::find(v.begin(), v.end(), command);
    if (pos == v.end()) continue;
    v.erase(pos);
    if (v.empty()) m_running.erase(it);
    return;
  }
}

void RxCmdManager::runCommand(RxCommandFactory factory) {
  RxCmdManager* m = s_pInstance;
  if (!m || !factory) return;
  // What a command throws stays in this module: the command object is
  // taken off its list and destroyed, and the host is told that the
  // command failed, as it reports a failure of its own commands.
  RxCommand* command = nullptr;
  std::wstring failure;
  bool failed = false;
  try {
    command = factory();
    if (!command) return;
    m->pushCommand(command);
    command->execute();
  } catch (const OdError& e) {
    failed = true;
    failure = e.description().c_str();
  } catch (const std::exception& e) {
    failed = true;
    failure = OdString(e.what()).c_str();
  } catch (...) {
    failed = true;
  }
  if (command) {
    m->popCommand(command);
    delete command;
  }
  if (failed) hxedCommandFailed(failure.c_str());
}

RxCommand* RxCmdManager::currentCommand() const {
  if (m_running.empty()) return nullptr;
  auto it = m_running.find(hxDocManagerPtr()->curDocument());
  if (it == m_running.end() || it->second.empty()) return nullptr;
  return it->second.back();
}

size_t RxCmdManager::runningCount() const {
  size_t n = 0;
  for (const auto& e : m_running) n += e.second.size();
  return n;
}
