// The framework's collections: CArray and the typed arrays, CList and the
// typed lists, CMap and the typed maps. Index access outside the array
// throws CInvalidArgException, as the framework does.
#pragma once

#include <iterator>
#include <list>
#include <map>
#include <vector>

#include "AfxCore.h"

struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  INT_PTR GetSize() const { return INT_PTR(m_v.size()); }
  INT_PTR GetCount() const { return INT_PTR(m_v.size()); }
  BOOL IsEmpty() const { return m_v.empty(); }
  INT_PTR GetUpperBound() const { return INT_PTR(m_v.size()) - 1; }
  void SetSize(INT_PTR n, INT_PTR = -1) {
    if (n < 0) AfxThrowInvalidArgException();
    m_v.resize(size_t(n));
  }
  void FreeExtra() { m_v.shrink_to_fit(); }
  void RemoveAll() { m_v.clear(); }
  const TYPE& GetAt(INT_PTR i) const { return m_v[check(i)]; }
  TYPE& GetAt(INT_PTR i) { return m_v[check(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE e) { m_v[check(i)] = e; }
  const TYPE& ElementAt(INT_PTR i) const { return m_v[check(i)]; }
  TYPE& ElementAt(INT_PTR i) { return m_v[check(i)]; }
  const TYPE* GetData() const { return m_v.data(); }
  TYPE* GetData() { return m_v.data(); }
  void SetAtGrow(INT_PTR i, ARG_TYPE e) {
    if (i < 0) AfxThrowInvalidArgException();
    if (size_t(i) >= m_v.size()) m_v.resize(size_t(i) + 1);
    m_v[size_t(i)] = e;
  }
  INT_PTR Add(ARG_TYPE e) {
    m_v.push_back(e);
    return INT_PTR(m_v.size()) - 1;
  }
  INT_PTR Append(const CArray& src) {
    INT_PTR old = GetSize();
    m_v.insert(m_v.end(), src.m_v.begin(), src.m_v.end());
    return old;
  }
  void Copy(const CArray& src) { m_v = src.m_v; }
  void InsertAt(INT_PTR i, ARG_TYPE e, INT_PTR count = 1) {
    if (i < 0 || count < 0) AfxThrowInvalidArgException();
    if (size_t(i) > m_v.size()) m_v.resize(size_t(i));
    m_v.insert(m_v.begin() + i, size_t(count), e);
  }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    if (i < 0 || count < 0 || size_t(i + count) > m_v.size()) AfxThrowInvalidArgException();
    m_v.erase(m_v.begin() + i, m_v.begin() + i + count);
  }
  const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
  TYPE& operator[](INT_PTR i) { return ElementAt(i); }
  // Iteration for range-for in new code.
  auto begin() { return m_v.begin(); }
  auto end() { return m_v.end(); }
  auto begin() const { return m_v.begin(); }
  auto end() const { return m_v.end(); }

 private:
  size_t check(INT_PTR i) const {
    if (i < 0 || size_t(i) >= m_v.size()) AfxThrowInvalidArgException();
    return size_t(i);
  }
  std::vector<TYPE> m_v;
};

class CStringArray : public CArray<CString, LPCWSTR> {
 public:
  INT_PTR Add(LPCWSTR s) { return CArray<CString, LPCWSTR>::Add(s); }
  INT_PTR Add(const CString& s) { return CArray<CString, LPCWSTR>::Add(s.GetString()); }
};
typedef CArray<void*, void*> CPtrArray;
typedef CArray<UINT, UINT> CUIntArray;
typedef CArray<DWORD, DWORD> CDWordArray;
typedef CArray<WORD, WORD> CWordArray;
typedef CArray<BYTE, BYTE> CByteArray;
typedef CArray<CObject*, CObject*> CObArray;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
  using L = std::list<TYPE>;
  struct Node : __POSITION {
    typename L::iterator it;
  };

 public:
  CList() = default;
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;
  ~CList() override { RemoveAll(); }
  INT_PTR GetCount() const { return INT_PTR(m_l.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  BOOL IsEmpty() const { return m_l.empty(); }
  TYPE& GetHead() { return m_l.front(); }
  const TYPE& GetHead() const { return m_l.front(); }
  TYPE& GetTail() { return m_l.back(); }
  const TYPE& GetTail() const { return m_l.back(); }
  TYPE RemoveHead() {
    TYPE v = m_l.front();
    RemoveAt(pos(m_l.begin()));
    return v;
  }
  TYPE RemoveTail() {
    TYPE v = m_l.back();
    RemoveAt(pos(std::prev(m_l.end())));
    return v;
  }
  POSITION AddHead(ARG_TYPE v) { return pos(m_l.insert(m_l.begin(), v)); }
  POSITION AddTail(ARG_TYPE v) { return pos(m_l.insert(m_l.end(), v)); }
  void RemoveAll() {
    for (auto& [k, n] : m_nodes) delete n;
    m_nodes.clear();
    m_l.clear();
  }
  POSITION GetHeadPosition() const { return m_l.empty() ? nullptr : pos(const_cast<L&>(m_l).begin()); }
  POSITION GetTailPosition() const { return m_l.empty() ? nullptr : pos(std::prev(const_cast<L&>(m_l).end())); }
  TYPE& GetNext(POSITION& p) {
    auto it = iter(p);
    auto next = std::next(it);
    p = next == m_l.end() ? nullptr : pos(next);
    return *it;
  }
  TYPE& GetPrev(POSITION& p) {
    auto it = iter(p);
    p = it == m_l.begin() ? nullptr : pos(std::prev(it));
    return *it;
  }
  TYPE& GetAt(POSITION p) { return *iter(p); }
  void SetAt(POSITION p, ARG_TYPE v) { *iter(p) = v; }
  void RemoveAt(POSITION p) {
    auto it = iter(p);
    auto n = m_nodes.find(&*it);
    if (n != m_nodes.end()) {
      delete n->second;
      m_nodes.erase(n);
    }
    m_l.erase(it);
  }
  POSITION InsertBefore(POSITION p, ARG_TYPE v) { return p ? pos(m_l.insert(iter(p), v)) : AddHead(v); }
  POSITION InsertAfter(POSITION p, ARG_TYPE v) { return p ? pos(m_l.insert(std::next(iter(p)), v)) : AddTail(v); }
  POSITION Find(ARG_TYPE v, POSITION after = nullptr) const {
    auto& l = const_cast<L&>(m_l);
    auto it = after ? std::next(const_cast<CList*>(this)->iter(after)) : l.begin();
    for (; it != l.end(); ++it)
      if (*it == v) return pos(it);
    return nullptr;
  }
  POSITION FindIndex(INT_PTR i) const {
    if (i < 0 || i >= GetCount()) return nullptr;
    return pos(std::next(const_cast<L&>(m_l).begin(), i));
  }

 private:
  POSITION pos(typename L::iterator it) const {
    auto& nodes = const_cast<std::map<const TYPE*, Node*>&>(m_nodes);
    auto f = nodes.find(&*it);
    if (f != nodes.end()) return f->second;
    Node* n = new Node;
    n->it = it;
    nodes[&*it] = n;
    return n;
  }
  typename L::iterator iter(POSITION p) {
    if (!p) AfxThrowInvalidArgException();
    return static_cast<Node*>(p)->it;
  }
  L m_l;
  std::map<const TYPE*, Node*> m_nodes;
};

typedef CList<CString, LPCWSTR> CStringList;
typedef CList<void*, void*> CPtrList;
typedef CList<CObject*, CObject*> CObList;

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
  using M = std::map<KEY, VALUE>;
  struct Node : __POSITION {
    typename M::iterator it;
  };

 public:
  CMap() = default;
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;
  ~CMap() override { clearNodes(); }
  INT_PTR GetCount() const { return INT_PTR(m_m.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  BOOL IsEmpty() const { return m_m.empty(); }
  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    auto it = m_m.find(KEY(key));
    if (it == m_m.end()) return FALSE;
    value = it->second;
    return TRUE;
  }
  VALUE& operator[](ARG_KEY key) { return m_m[KEY(key)]; }
  void SetAt(ARG_KEY key, ARG_VALUE value) { m_m[KEY(key)] = value; }
  BOOL RemoveKey(ARG_KEY key) {
    clearNodes();
    return m_m.erase(KEY(key)) ? TRUE : FALSE;
  }
  void RemoveAll() {
    clearNodes();
    m_m.clear();
  }
  POSITION GetStartPosition() const {
    if (m_m.empty()) return nullptr;
    return node(const_cast<M&>(m_m).begin());
  }
  void GetNextAssoc(POSITION& p, KEY& key, VALUE& value) const {
    if (!p) AfxThrowInvalidArgException();
    auto it = static_cast<Node*>(p)->it;
    key = it->first;
    value = it->second;
    auto next = std::next(it);
    p = next == const_cast<M&>(m_m).end() ? nullptr : node(next);
  }

 private:
  POSITION node(typename M::iterator it) const {
    Node* n = new Node;
    n->it = it;
    const_cast<std::vector<Node*>&>(m_nodes).push_back(n);
    return n;
  }
  void clearNodes() {
    for (Node* n : m_nodes) delete n;
    m_nodes.clear();
  }
  M m_m;
  std::vector<Node*> m_nodes;
};

typedef CMap<CString, LPCWSTR, void*, void*> CMapStringToPtr;
typedef CMap<CString, LPCWSTR, CString, LPCWSTR> CMapStringToString;
typedef CMap<void*, void*, void*, void*> CMapPtrToPtr;
typedef CMap<WORD, WORD, void*, void*> CMapWordToPtr;
typedef CMap<CString, LPCWSTR, CObject*, CObject*> CMapStringToOb;
