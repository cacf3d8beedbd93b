#include "ReaderCheck.h"

#include <map>

#include "LispReader.h"
#include "OdString.h"

using namespace hxlisp;

namespace {

// A symbol table of its own, so that checking never touches the
// interpreter's symbols.
class Symbols {
 public:
  ~Symbols() {
    for (auto& s : table_) s.second.as<SymObj>()->value.reset();
  }
  Ref operator()(const std::wstring& name) {
    auto it = table_.find(name);
    if (it != table_.end()) return it->second;
    Ref s(new SymObj(name));
    table_.emplace(name, s);
    return s;
  }

 private:
  std::map<std::wstring, Ref> table_;
};

}  // namespace

std::string hxlispCheckReader(const uint8_t* data, size_t size) {
  std::wstring text = odFromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  // The command line's completeness scan reads the same text.
  InputState state = scanInput(text);
  if (state != InputState::Complete && state != InputState::Incomplete && state != InputState::ExtraParen)
    return "input state out of range";
  Symbols symbols;
  Interner intern = [&symbols](const std::wstring& n) { return symbols(n); };
  Reader reader(text, intern);
  for (int count = 0; count < 10000; ++count) {
    Ref v;
    try {
      if (!reader.next(v)) return std::string();
    } catch (const LispError&) {
      return std::string();  // malformed input is refused, which is fine
    }
    std::wstring printed;
    try {
      StackScope scope;
      printed = toText(v, true);
    } catch (const LispError&) {
      continue;  // too deep to print within the stack budget
    }
    Reader again(printed, intern);
    Ref w;
    try {
      if (!again.next(w)) return "printed form reads as nothing: " + odToUtf8(printed);
    } catch (const LispError& e) {
      return "printed form does not read back: " + odToUtf8(printed) + " (" + odToUtf8(e.message()) + ")";
    }
    std::wstring reprinted;
    try {
      StackScope scope;
      reprinted = toText(w, true);
    } catch (const LispError&) {
      return "printed form reads back deeper than it was: " + odToUtf8(printed.substr(0, 80));
    }
    if (reprinted != printed) return "printed form changes: " + odToUtf8(printed) + " -> " + odToUtf8(reprinted);
    Ref extra;
    if (again.next(extra)) return "printed form reads as more than one value: " + odToUtf8(printed);
  }
  return std::string();
}
