// Output on the command line, reading text as expressions, loading files.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LispInterp.h"
#include "OdString.h"
#include "hxed.h"

namespace hxlisp {

namespace {

Ref fPrinc(Interp& in, Args& a) {
  if (a.size() == 0) return in.voidValue();
  in.out(toText(a[0], false));
  return a[0];
}

Ref fPrin1(Interp& in, Args& a) {
  if (a.size() == 0) return in.voidValue();
  in.out(toText(a[0], true));
  return a[0];
}

Ref fPrint(Interp& in, Args& a) {
  if (a.size() == 0) return in.voidValue();
  in.out(L"\n" + toText(a[0], true) + L" ");
  return a[0];
}

Ref fPrompt(Interp& in, Args& a) {
  in.out(a.string(0));
  return Ref();
}

Ref fTerpri(Interp& in, Args&) {
  in.out(L"\n");
  return Ref();
}

Ref fRead(Interp& in, Args& a) {
  if (a.size() == 0) return Ref();
  return in.readFirst(a.string(0));
}

bool readFile(const std::string& path, std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::stringstream ss;
  ss << f.rdbuf();
  text = ss.str();
  return !f.bad();
}

Ref fLoad(Interp& in, Args& a) {
  std::wstring name = a.string(0);
  std::string text;
  bool found = false;
  for (const std::wstring& candidate : {name, name + L".lsp"}) {
    if (candidate.empty()) continue;
    if (readFile(odToUtf8(candidate), text)) {
      found = true;
      break;
    }
  }
  // Then along the host's support folders.
  for (const std::wstring& candidate : {name, name + L".lsp"}) {
    if (found || candidate.empty()) break;
    wchar_t path[1024] = {0};
    if (hxedFindFile(candidate.c_str(), path, 1024) == RTNORM) {
      path[1023] = 0;
      found = readFile(odToUtf8(path), text);
    }
  }
  if (!found) {
    if (a.has(1)) return a[1];
    fail(L"LOAD failed: " + toText(a[0], true));
  }
  // A byte-order mark is not part of the program.
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return in.evalText(odFromUtf8(text));
}

const Builtin kIo[] = {
    {L"PRINC", fPrinc, 0, 2},   {L"PRIN1", fPrin1, 0, 2}, {L"PRINT", fPrint, 0, 2},
    {L"PROMPT", fPrompt, 1, 1}, {L"TERPRI", fTerpri, 0, 0}, {L"READ", fRead, 0, 1},
    {L"LOAD", fLoad, 1, 2},
};

}  // namespace

void addIoBuiltins(Interp& in) { in.addBuiltins(kIo, sizeof kIo / sizeof kIo[0]); }

}  // namespace hxlisp
