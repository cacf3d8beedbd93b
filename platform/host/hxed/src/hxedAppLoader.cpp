// The host's application loader: modules through the dynamic linker, LISP
// files through the interpreter's load; the LISP files stay loaded for the
// session.
#include <algorithm>
#include <cwctype>

#include "CLmSystem.h"
#include "HxEdCommandLine.h"
#include "RxModule.h"
#include "hxed.h"
#include "hxedInternal.h"

namespace {

bool isLispFile(const std::wstring& path) {
  size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos) return false;
  std::wstring ext = path.substr(dot);
  for (auto& c : ext) c = wchar_t(std::towlower(c));
  return ext == L".lsp" || ext == L".ile" || ext == L".vlx" || ext == L".mnl" || ext == L".fas";
}

std::wstring lispQuoted(const std::wstring& text) {
  std::wstring q = L"\"";
  for (wchar_t c : text) {
    if (c == L'"' || c == L'\\') q += L'\\';
    q += c;
  }
  return q + L"\"";
}

class HostAppLoader : public CLmAppLoader {
 public:
  void loadApps(std::vector<std::wstring>& files) override {
    std::vector<std::wstring> loaded;
    for (const std::wstring& f : files) {
      bool ok = false;
      if (isLispFile(f)) {
        ok = evaluateLisp((L"(load " + lispQuoted(f) + L")").c_str());
        if (ok && std::find(m_lisp.begin(), m_lisp.end(), f) == m_lisp.end()) m_lisp.push_back(f);
      } else {
        ok = hxedArxLoad(f.c_str()) == RTNORM;
      }
      if (ok) loaded.push_back(f);
    }
    files = loaded;
  }
  void unloadApps(std::vector<std::wstring>& files) override {
    std::vector<std::wstring> unloaded;
    for (const std::wstring& f : files)
      if (!isLispFile(f) && odrxDynamicLinker()->unloadModule(OdString(f.c_str()))) unloaded.push_back(f);
    files = unloaded;
  }
  std::vector<std::wstring> appNames() const override {
    std::vector<std::wstring> names;
    OdRxDynamicLinker* linker = odrxDynamicLinker();
    for (OdUInt32 i = 0; i < linker->getModuleCount(); ++i) {
      OdRxModulePtr m = linker->getModuleAt(i);
      if (!m.isNull()) names.push_back(m->moduleName().c_str());
    }
    return names;
  }
  bool appRecord(const std::wstring& name, CLmAppRecord& record) const override {
    OdRxModulePtr m = odrxDynamicLinker()->getModule(OdString(name.c_str()));
    if (m.isNull()) return false;
    record.path = m->moduleName().c_str();
    record.loaded = true;
    record.kind = 0;
    return true;
  }
  int lispFileCount() const override { return int(m_lisp.size()); }
  std::wstring lispFileAt(int index) const override {
    return index >= 0 && index < int(m_lisp.size()) ? m_lisp[size_t(index)] : std::wstring();
  }
  bool evaluateLisp(const wchar_t* text) override {
    HxLispEvaluator lisp = hxedSetLispEvaluator(nullptr);
    hxedSetLispEvaluator(lisp);
    return lisp && text && lisp(text) == RTNORM;
  }

 private:
  std::vector<std::wstring> m_lisp;
};

}  // namespace

CLmAppLoader* hxedHostAppLoader() {
  static HostAppLoader loader;
  return &loader;
}
