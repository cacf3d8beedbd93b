#include "LispValue.h"

namespace hxlisp {

namespace {
size_t g_liveBytes = 0;
size_t g_limit = size_t(512) << 20;
PicksetFreeFn g_picksetFree = nullptr;

// Kept for the whole process: values still die after static destruction
// has begun (the interpreter itself is a static).
std::vector<Obj*>& pendingList() {
  static std::vector<Obj*>* v = new std::vector<Obj*>;
  return *v;
}
bool g_releasing = false;

// Objects count themselves when made; this only refuses what would exceed
// the budget.
void checkBudget(size_t bytes) {
  if (g_liveBytes + bytes > g_limit) throw LispError(L"insufficient memory");
}

void pushChild(Ref& r, std::vector<Obj*>& pending) {
  Obj* c = r.detach();
  if (c && --c->refs == 0) pending.push_back(c);
}
}  // namespace

size_t liveBytes() { return g_liveBytes; }
void checkMemory(size_t bytes) { checkBudget(bytes); }
void setMemoryLimit(size_t bytes) { g_limit = bytes; }
size_t memoryLimit() { return g_limit; }
void setPicksetFree(PicksetFreeFn fn) { g_picksetFree = fn; }

Obj::Obj(Type t) : type(t) { g_liveBytes += 48; }
Obj::~Obj() { g_liveBytes -= 48; }
void Obj::detachChildren(std::vector<Obj*>&) {}

StrObj::StrObj(std::wstring v) : Obj(Type::Str), value(std::move(v)) { g_liveBytes += value.size() * sizeof(wchar_t); }
StrObj::~StrObj() { g_liveBytes -= value.size() * sizeof(wchar_t); }

void SymObj::detachChildren(std::vector<Obj*>& pending) { pushChild(value, pending); }

void ConsObj::detachChildren(std::vector<Obj*>& pending) {
  pushChild(car, pending);
  pushChild(cdr, pending);
}

void UsubrObj::detachChildren(std::vector<Obj*>& pending) {
  for (auto& p : params) pushChild(p, pending);
  for (auto& p : locals) pushChild(p, pending);
  pushChild(body, pending);
}

NameObj::~NameObj() {
  if (type == Type::Pickset && g_picksetFree) g_picksetFree(name);
}

void destroyObject(Obj* o) {
  std::vector<Obj*>& pending = pendingList();
  pending.push_back(o);
  if (g_releasing) return;
  g_releasing = true;
  while (!pending.empty()) {
    Obj* x = pending.back();
    pending.pop_back();
    x->detachChildren(pending);
    delete x;
  }
  g_releasing = false;
}

Ref mkInt(int32_t v) {
  checkBudget(48);
  return Ref(new IntObj(v));
}

Ref mkReal(double v) {
  checkBudget(48);
  return Ref(new RealObj(v));
}

Ref mkStr(std::wstring v) {
  checkBudget(v.size() * sizeof(wchar_t) + 48);
  return Ref(new StrObj(std::move(v)));
}

Ref cons(Ref a, Ref d) {
  checkBudget(48);
  return Ref(new ConsObj(std::move(a), std::move(d)));
}

Ref mkName(Type t, const int32_t name[2]) {
  checkBudget(48);
  return Ref(new NameObj(t, name[0], name[1]));
}

void ListBuilder::add(Ref v) {
  Ref cell = cons(std::move(v), Ref());
  ConsObj* c = cell.as<ConsObj>();
  if (!last_) head_ = std::move(cell);
  else last_->cdr = std::move(cell);
  last_ = c;
}

void ListBuilder::setTail(Ref v) {
  if (last_) last_->cdr = std::move(v);
}

Ref ListBuilder::take() {
  last_ = nullptr;
  return std::move(head_);
}

}  // namespace hxlisp
