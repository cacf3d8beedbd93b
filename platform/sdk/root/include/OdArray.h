// Dynamic array of the SDK, with the SDK's member names. Storage is a
// std::vector; copies are deep (the SDK shares buffers copy-on-write, which
// callers cannot observe).
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "OdaCommon.h"
#include "OdString.h"

template <class T> class OdObjectsAllocator {};

// std::vector<bool> packs bits and cannot hand out bool references; an
// array of bool stores one of these per element instead.
struct OdBoolSlot {
  bool value;
  OdBoolSlot(bool v = false) : value(v) {}
  operator bool() const { return value; }
  bool operator==(const OdBoolSlot& o) const { return value == o.value; }
};
template <class T> struct OdArraySlot { typedef T type; };
template <> struct OdArraySlot<bool> { typedef OdBoolSlot type; };
template <class T> class OdMemoryAllocator {};
template <class T> class OdPlainObjectsAllocator {};

template <class T, class A = OdObjectsAllocator<T>>
class OdArray {
 public:
  typedef unsigned int size_type;
  typedef T value_type;
  typedef T* iterator;
  typedef const T* const_iterator;

  OdArray() = default;
  explicit OdArray(size_type physicalLength, int /*growLength*/ = 8) { m_v.reserve(physicalLength); }
  OdArray(std::initializer_list<T> init) : m_v(init.begin(), init.end()) {}
  OdArray(const std::vector<T>& v) : m_v(v.begin(), v.end()) {}

  // Size
  size_type size() const { return size_type(m_v.size()); }
  size_type length() const { return size(); }
  size_type logicalLength() const { return size(); }
  size_type physicalLength() const { return size_type(m_v.capacity()); }
  bool isEmpty() const { return m_v.empty(); }
  bool empty() const { return m_v.empty(); }
  OdArray& setLogicalLength(size_type n) { m_v.resize(n); return *this; }
  OdArray& setPhysicalLength(size_type n) { if (n < m_v.size()) m_v.resize(n); m_v.reserve(n); return *this; }
  OdArray& setGrowLength(int) { return *this; }
  void resize(size_type n) { m_v.resize(n); }
  void resize(size_type n, const T& value) { m_v.resize(n, value); }
  void reserve(size_type n) { m_v.reserve(n); }
  void clear() { m_v.clear(); }

  // Element access (out-of-range access is a programming error)
  T& operator[](size_type i) { return ref(m_v[i]); }
  const T& operator[](size_type i) const { return ref(m_v[i]); }
  T& at(size_type i) { return ref(m_v.at(i)); }
  const T& at(size_type i) const { return ref(m_v.at(i)); }
  const T& getAt(size_type i) const { return ref(m_v.at(i)); }
  OdArray& setAt(size_type i, const T& value) { m_v.at(i) = value; return *this; }
  T& first() { return ref(m_v.front()); }
  const T& first() const { return ref(m_v.front()); }
  T& last() { return ref(m_v.back()); }
  const T& last() const { return ref(m_v.back()); }
  T* asArrayPtr() { return data(); }
  const T* asArrayPtr() const { return data(); }
  const T* getPtr() const { return data(); }

  iterator begin() { return data(); }
  iterator end() { return data() + m_v.size(); }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + m_v.size(); }

  // Adding
  size_type append(const T& value) { m_v.push_back(value); return size() - 1; }
  iterator append() { m_v.emplace_back(); return end() - 1; }
  OdArray& append(const OdArray& other) { m_v.insert(m_v.end(), other.m_v.begin(), other.m_v.end()); return *this; }
  void push_back(const T& value) { m_v.push_back(value); }
  OdArray& insertAt(size_type i, const T& value) { m_v.insert(m_v.begin() + i, value); return *this; }
  void insert(iterator before, const T& value) { m_v.insert(m_v.begin() + (before - begin()), value); }
  void insert(iterator before, const_iterator first, const_iterator last) {
    m_v.insert(m_v.begin() + (before - begin()), first, last);
  }
  template <class It>
  void insert(iterator before, It first, It last) {
    m_v.insert(m_v.begin() + (before - begin()), first, last);
  }

  // Removing
  OdArray& removeAt(size_type i) { m_v.erase(m_v.begin() + i); return *this; }
  OdArray& removeSubArray(size_type startIndex, size_type endIndex) {
    m_v.erase(m_v.begin() + startIndex, m_v.begin() + endIndex + 1);
    return *this;
  }
  OdArray& removeFirst() { m_v.erase(m_v.begin()); return *this; }
  OdArray& removeLast() { m_v.pop_back(); return *this; }
  bool remove(const T& value, size_type start = 0) {
    size_type i;
    if (!find(value, i, start)) return false;
    removeAt(i);
    return true;
  }
  void erase(iterator first, iterator last) { m_v.erase(m_v.begin() + (first - begin()), m_v.begin() + (last - begin())); }
  iterator erase(iterator where) { auto it = m_v.erase(m_v.begin() + (where - begin())); return begin() + (it - m_v.begin()); }

  // Searching
  bool contains(const T& value, size_type start = 0) const { size_type i; return find(value, i, start); }
  bool find(const T& value, size_type& foundAt, size_type start = 0) const {
    for (size_type i = start; i < size(); ++i)
      if ((*this)[i] == value) { foundAt = i; return true; }
    return false;
  }

  OdArray& reverse() { std::reverse(m_v.begin(), m_v.end()); return *this; }
  OdArray& swap(size_type a, size_type b) { std::swap(m_v.at(a), m_v.at(b)); return *this; }
  void swap(OdArray& other) { m_v.swap(other.m_v); }

  bool operator==(const OdArray& other) const { return m_v == other.m_v; }
  bool operator!=(const OdArray& other) const { return m_v != other.m_v; }

  typedef typename OdArraySlot<T>::type slot_type;
  std::vector<slot_type>& vec() { return m_v; }
  const std::vector<slot_type>& vec() const { return m_v; }

 private:
  static T& ref(slot_type& s) { return reinterpret_cast<T&>(s); }
  static const T& ref(const slot_type& s) { return reinterpret_cast<const T&>(s); }
  T* data() { return reinterpret_cast<T*>(m_v.data()); }
  const T* data() const { return reinterpret_cast<const T*>(m_v.data()); }
  std::vector<slot_type> m_v;
};

typedef OdArray<int, OdMemoryAllocator<int>> OdIntArray;
typedef OdArray<OdInt32, OdMemoryAllocator<OdInt32>> OdInt32Array;
typedef OdArray<OdUInt32, OdMemoryAllocator<OdUInt32>> OdUInt32Array;
typedef OdArray<OdInt16, OdMemoryAllocator<OdInt16>> OdInt16Array;
typedef OdArray<OdUInt8, OdMemoryAllocator<OdUInt8>> OdUInt8Array;
typedef OdArray<OdUInt8, OdMemoryAllocator<OdUInt8>> OdBinaryData;
typedef OdArray<bool, OdMemoryAllocator<bool>> OdBoolArray;
typedef OdArray<double, OdMemoryAllocator<double>> OdDoubleArray;
typedef OdArray<OdString> OdStringArray;
