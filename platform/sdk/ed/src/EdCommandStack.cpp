#include "EdCommandStack.h"

#include <vector>

#include "OdError.h"
#include "RxClass.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdEdCommand, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdEdCommandIterator, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdEdCommandStack, OdRxObject)

namespace {

class EdCommandImpl : public OdEdCommand {
 public:
  const OdString& groupName() const override { return m_group; }
  const OdString& globalName() const override { return m_global; }
  const OdString& localName() const override { return m_local; }
  OdUInt32 flags() const override { return m_flags; }
  OdEdCommandFunction function() const override { return m_function; }
  void* uiContext() const override { return m_uiContext; }
  int functionCode() const override { return m_functionCode; }
  void* resourceModule() const override { return m_resourceModule; }
  void execute() override {
    if (m_function) m_function();
  }

  OdString m_group, m_global, m_local;
  OdUInt32 m_flags = 0;
  OdEdCommandFunction m_function = nullptr;
  void* m_uiContext = nullptr;
  int m_functionCode = -1;
  void* m_resourceModule = nullptr;
};

class EdCommandIteratorImpl : public OdEdCommandIterator {
 public:
  bool done() const override { return m_pos >= m_items.size(); }
  void next() override {
    if (m_pos < m_items.size()) ++m_pos;
  }
  OdEdCommandPtr command() const override { return done() ? OdEdCommandPtr() : m_items[m_pos]; }
  std::vector<OdEdCommandPtr> m_items;
  size_t m_pos = 0;
};

bool sameName(const OdString& a, const OdString& b) { return a.compareNoCase(b) == 0; }

class EdCommandStackImpl : public OdEdCommandStack {
 public:
  OdResult addCommand(const OdChar* groupName, const OdChar* globalName, const OdChar* localName, OdUInt32 flags,
                      OdEdCommandFunction function, void* uiContext, int functionCode, void* resourceModule,
                      OdEdCommand** ppCommand) override {
    if (ppCommand) *ppCommand = nullptr;
    if (!groupName || !*groupName || !globalName || !*globalName) return eInvalidInput;
    OdString global(globalName);
    OdString local(localName && *localName ? localName : globalName);
    for (const auto& c : m_commands) {
      if (sameName(c->globalName(), global) || sameName(c->localName(), local)) return eDuplicateKey;
    }
    auto cmd = OdRxObjectImpl<EdCommandImpl>::createObject();
    cmd->m_group = groupName;
    cmd->m_global = global;
    cmd->m_local = local;
    cmd->m_flags = flags;
    cmd->m_function = function;
    cmd->m_uiContext = uiContext;
    cmd->m_functionCode = functionCode;
    cmd->m_resourceModule = resourceModule;
    m_commands.push_back(OdEdCommandPtr(cmd.get()));
    if (ppCommand) *ppCommand = cmd.get();
    for (auto* r : std::vector<OdEdCommandStackReactor*>(m_reactors)) r->commandAdded(cmd.get());
    return eOk;
  }

  OdResult removeCmd(const OdString& groupName, const OdString& globalName) override {
    for (size_t i = 0; i < m_commands.size(); ++i) {
      if (sameName(m_commands[i]->groupName(), groupName) && sameName(m_commands[i]->globalName(), globalName)) {
        removeAt(i);
        return eOk;
      }
    }
    return eKeyNotFound;
  }

  OdResult removeGroup(const OdString& groupName) override {
    bool any = false;
    for (size_t i = m_commands.size(); i-- > 0;) {
      if (sameName(m_commands[i]->groupName(), groupName)) {
        removeAt(i);
        any = true;
      }
    }
    return any ? eOk : eKeyNotFound;
  }

  OdEdCommandPtr lookupCmd(const OdString& name) const override {
    OdString n = name;
    while (!n.isEmpty() && n[0] == L'.') n = n.mid(1);
    if (!n.isEmpty() && n[0] == L'_') return lookupGlobalCmd(n.mid(1));
    OdEdCommandPtr c = lookupLocalCmd(n);
    return c.isNull() ? lookupGlobalCmd(n) : c;
  }

  OdEdCommandPtr lookupCmd(const OdString& name, const OdString& groupName) const override {
    OdString n = name;
    while (!n.isEmpty() && (n[0] == L'.' || n[0] == L'_')) n = n.mid(1);
    for (const auto& c : m_commands)
      if (sameName(c->groupName(), groupName) && (sameName(c->globalName(), n) || sameName(c->localName(), n)))
        return c;
    return OdEdCommandPtr();
  }

  OdEdCommandPtr lookupGlobalCmd(const OdString& globalName) const override {
    for (const auto& c : m_commands)
      if (sameName(c->globalName(), globalName)) return c;
    return OdEdCommandPtr();
  }

  OdEdCommandPtr lookupLocalCmd(const OdString& localName) const override {
    for (const auto& c : m_commands)
      if (sameName(c->localName(), localName)) return c;
    return OdEdCommandPtr();
  }

  OdEdCommandIteratorPtr newIterator() const override {
    auto it = OdRxObjectImpl<EdCommandIteratorImpl>::createObject();
    it->m_items = m_commands;
    return OdEdCommandIteratorPtr(it.get());
  }

  OdEdCommandIteratorPtr newGroupIterator(const OdString& groupName) const override {
    auto it = OdRxObjectImpl<EdCommandIteratorImpl>::createObject();
    for (const auto& c : m_commands)
      if (sameName(c->groupName(), groupName)) it->m_items.push_back(c);
    return OdEdCommandIteratorPtr(it.get());
  }

  OdUInt32 numCommands() const override { return OdUInt32(m_commands.size()); }

  OdResult executeCommand(const OdString& name) override {
    OdEdCommandPtr cmd = lookupCmd(name);
    if (cmd.isNull()) return eKeyNotFound;
    m_running.push_back(cmd);
    for (auto* r : std::vector<OdEdCommandStackReactor*>(m_reactors)) r->commandWillStart(cmd.get());
    struct Pop {
      EdCommandStackImpl* self;
      OdEdCommand* cmd;
      ~Pop() {
        self->m_running.pop_back();
        for (auto* r : std::vector<OdEdCommandStackReactor*>(self->m_reactors)) r->commandEnded(cmd);
      }
    } pop{this, cmd.get()};
    cmd->execute();
    return eOk;
  }

  OdEdCommand* currentCommand() const override { return m_running.empty() ? nullptr : m_running.back().get(); }

  void addReactor(OdEdCommandStackReactor* pReactor) override {
    if (pReactor) m_reactors.push_back(pReactor);
  }
  void removeReactor(OdEdCommandStackReactor* pReactor) override {
    for (auto it = m_reactors.begin(); it != m_reactors.end(); ++it)
      if (*it == pReactor) {
        m_reactors.erase(it);
        return;
      }
  }

 private:
  void removeAt(size_t i) {
    OdEdCommandPtr c = m_commands[i];
    for (auto* r : std::vector<OdEdCommandStackReactor*>(m_reactors)) r->commandWillBeRemoved(c.get());
    m_commands.erase(m_commands.begin() + long(i));
  }

  std::vector<OdEdCommandPtr> m_commands;
  std::vector<OdEdCommandPtr> m_running;
  std::vector<OdEdCommandStackReactor*> m_reactors;
};

}  // namespace

OdEdCommandStackPtr odedRegCmds() {
  static OdEdCommandStack* s_stack = nullptr;
  if (!s_stack) {
    OdEdCommand::rxInit();
    OdEdCommandIterator::rxInit();
    OdEdCommandStack::rxInit();
    s_stack = new OdStaticRxObject<EdCommandStackImpl>();
  }
  return OdEdCommandStackPtr(s_stack);
}
