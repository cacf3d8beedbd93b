#include "hxedSSFilter.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "OdString.h"
#include "hxut.h"

namespace {

struct Node {
  enum Kind { kItem, kAnd, kOr, kXor, kNot, kXdata } kind = kItem;
  const resbuf* item = nullptr;
  std::wstring op;  // relational operator of an item
  std::vector<Node> children;
  std::vector<std::wstring> apps;  // kXdata
};

std::wstring upper(const wchar_t* s) { return OdString(s ? s : L"").makeUpper().str(); }

// Group 0 travels as RTDXF0 in lists built from pairs ended by 0.
int codeOf(const resbuf* rb) { return rb->restype == RTDXF0 ? 0 : rb->restype; }
OdResBufValueKind kindOf(const resbuf* rb) { return codeOf(rb) == 0 ? kRbString : odutRbValueKind(rb->restype); }

bool validOp(const std::wstring& op) {
  static const wchar_t* kOps[] = {L"*", L"=", L"!=", L"/=", L"<>", L"<", L"<=", L">", L">=", L"&", L"&="};
  for (const wchar_t* k : kOps)
    if (op == k) return true;
  return false;
}

// Parses items until the closing text (empty: the end of the list).
bool parse(const resbuf*& rb, const std::wstring& closing, std::vector<Node>& out) {
  std::wstring pendingOp;
  while (rb) {
    if (rb->restype == -4) {
      std::wstring t = upper(rb->resval.rstring);
      rb = rb->rbnext;
      if (t == L"<AND" || t == L"<OR" || t == L"<XOR" || t == L"<NOT") {
        Node g;
        g.kind = t == L"<AND" ? Node::kAnd : t == L"<OR" ? Node::kOr : t == L"<XOR" ? Node::kXor : Node::kNot;
        if (!parse(rb, t.substr(1) + L">", g.children)) return false;
        if (g.kind == Node::kNot && g.children.size() != 1) return false;
        if (g.kind == Node::kXor && g.children.size() != 2) return false;
        if (g.children.empty()) return false;
        out.push_back(std::move(g));
        continue;
      }
      if (!t.empty() && t.back() == L'>' && t.size() > 1 && t != L">" && t != L"<>" && t != L">=") {
        return t == closing;
      }
      // A relational operator; points carry one per coordinate.
      size_t start = 0;
      for (;;) {
        size_t comma = t.find(L',', start);
        std::wstring part = t.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
        if (!validOp(part)) return false;
        if (comma == std::wstring::npos) break;
        start = comma + 1;
      }
      pendingOp = t;
      continue;
    }
    if (rb->restype == -3) {
      Node x;
      x.kind = Node::kXdata;
      rb = rb->rbnext;
      while (rb && rb->restype == 1001) {
        x.apps.push_back(rb->resval.rstring ? rb->resval.rstring : L"");
        rb = rb->rbnext;
      }
      out.push_back(std::move(x));
      continue;
    }
    Node n;
    n.item = rb;
    n.op = pendingOp.empty() ? L"=" : pendingOp;
    pendingOp.clear();
    out.push_back(std::move(n));
    rb = rb->rbnext;
  }
  return closing.empty();
}

bool compareNum(double a, const std::wstring& op, double b) {
  if (op == L"*") return true;
  if (op == L"=") return a == b;
  if (op == L"!=" || op == L"/=" || op == L"<>") return a != b;
  if (op == L"<") return a < b;
  if (op == L"<=") return a <= b;
  if (op == L">") return a > b;
  if (op == L">=") return a >= b;
  long long ia = (long long)a, ib = (long long)b;
  if (op == L"&") return (ia & ib) != 0;
  if (op == L"&=") return (ia & ib) == ib;
  return false;
}

double numberOf(const resbuf* rb) {
  switch (kindOf(rb)) {
    case kRbReal: return rb->resval.rreal;
    case kRbInt16: return rb->resval.rint;
    case kRbInt32: return rb->resval.rlong;
    case kRbInt64: return double(rb->resval.mnInt64);
    case kRbBool: return rb->resval.rint;
    default: return 0;
  }
}

std::vector<std::wstring> splitOps(const std::wstring& op) {
  std::vector<std::wstring> v;
  size_t start = 0;
  for (;;) {
    size_t comma = op.find(L',', start);
    v.push_back(op.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  return v;
}

bool itemMatches(const resbuf* want, const std::wstring& op, const resbuf* have) {
  switch (kindOf(want)) {
    case kRbString:
    case kRbHandle: {
      const wchar_t* w = want->resval.rstring ? want->resval.rstring : L"";
      const wchar_t* h = have->resval.rstring ? have->resval.rstring : L"";
      bool m = hxutWcMatchEx(h, w, 1) == RTNORM;
      if (op == L"!=" || op == L"/=" || op == L"<>") return !m;
      if (op == L"*") return true;
      return m;
    }
    case kRbPoint: {
      std::vector<std::wstring> ops = splitOps(op);
      for (int k = 0; k < 3; ++k) {
        const std::wstring& o = ops.size() == 1 ? ops[0] : (size_t(k) < ops.size() ? ops[size_t(k)] : L"*");
        if (!compareNum(have->resval.rpoint[k], o, want->resval.rpoint[k])) return false;
      }
      return true;
    }
    case kRbReal:
    case kRbInt16:
    case kRbInt32:
    case kRbInt64:
    case kRbBool: return compareNum(numberOf(have), op, numberOf(want));
    default: return false;
  }
}

// Values an object has without writing them.
resbuf* defaultFor(int code) {
  resbuf* rb = nullptr;
  switch (code) {
    case 62: rb = odutNewRb(62); rb->resval.rint = 256; break;
    case 6: rb = odutNewRb(6); rb->resval.rstring = odutNewString(L"BYLAYER"); break;
    case 67: rb = odutNewRb(67); rb->resval.rint = 0; break;
    case 370: rb = odutNewRb(370); rb->resval.rint = -1; break;
    case 48: rb = odutNewRb(48); rb->resval.rreal = 1.0; break;
    case 39: rb = odutNewRb(39); rb->resval.rreal = 0.0; break;
    case 60: rb = odutNewRb(60); rb->resval.rint = 0; break;
    default: break;
  }
  return rb;
}

bool eval(const Node& n, const resbuf* data) {
  switch (n.kind) {
    case Node::kAnd:
      for (const auto& c : n.children)
        if (!eval(c, data)) return false;
      return true;
    case Node::kOr:
      for (const auto& c : n.children)
        if (eval(c, data)) return true;
      return false;
    case Node::kXor: return eval(n.children[0], data) != eval(n.children[1], data);
    case Node::kNot: return !eval(n.children[0], data);
    case Node::kXdata: {
      for (const auto& app : n.apps) {
        bool found = false;
        for (const resbuf* d = data; d; d = d->rbnext)
          if (d->restype == 1001 && hxutWcMatchEx(d->resval.rstring ? d->resval.rstring : L"", app.c_str(), 1) == RTNORM)
            found = true;
        if (!found) return false;
      }
      return true;
    }
    case Node::kItem: {
      if (n.op == L"*") return true;
      bool seen = false;
      for (const resbuf* d = data; d; d = d->rbnext) {
        if (codeOf(d) != codeOf(n.item)) continue;
        seen = true;
        if (itemMatches(n.item, n.op, d)) return true;
      }
      if (!seen) {
        std::unique_ptr<resbuf, void (*)(resbuf*)> dflt(defaultFor(n.item->restype), odutRelRb);
        if (dflt) return itemMatches(n.item, n.op, dflt.get());
      }
      return false;
    }
  }
  return false;
}

}  // namespace

bool hxFilterIsValid(const resbuf* filter) {
  std::vector<Node> nodes;
  const resbuf* rb = filter;
  return parse(rb, L"", nodes);
}

bool hxFilterMatches(const resbuf* filter, const resbuf* data) {
  if (!filter) return true;
  std::vector<Node> nodes;
  const resbuf* rb = filter;
  if (!parse(rb, L"", nodes)) return false;
  for (const auto& n : nodes)
    if (!eval(n, data)) return false;
  return true;
}
