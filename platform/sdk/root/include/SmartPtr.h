// Reference-counting smart pointers of the SDK.
#pragma once

#include <type_traits>
#include <utility>

#include "OdError.h"
#include "RxObject.h"

// Smart pointer to any OdRxObject, without a class check.
class OdBaseObjectPtr {
 protected:
  OdRxObject* m_pObject = nullptr;
  OdBaseObjectPtr() = default;
  explicit OdBaseObjectPtr(OdRxObject* p) : m_pObject(p) {}

 public:
  OdRxObject* get() const { return m_pObject; }
  bool isNull() const { return m_pObject == nullptr; }
};

template <class T>
class OdSmartPtr : public OdBaseObjectPtr {
 public:
  OdSmartPtr() = default;
  OdSmartPtr(std::nullptr_t) {}
  OdSmartPtr(const T* p) : OdBaseObjectPtr(const_cast<T*>(p)) { addRef(); }
  OdSmartPtr(const T* p, OdRxObjMod) : OdBaseObjectPtr(const_cast<T*>(p)) {}
  OdSmartPtr(const OdSmartPtr& other) : OdBaseObjectPtr(other.m_pObject) { addRef(); }
  OdSmartPtr(OdSmartPtr&& other) noexcept : OdBaseObjectPtr(other.m_pObject) { other.m_pObject = nullptr; }
  // From a pointer of another class: the object is asked for class T and
  // OdError(eNotThatKindOfClass) is thrown when it is not one.
  template <class U, class = std::enable_if_t<!std::is_base_of_v<T, U>>, class = void>
  OdSmartPtr(const U* p) { assignChecked(p); }
  OdSmartPtr(const OdBaseObjectPtr& other) { assignChecked(other.get()); }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  OdSmartPtr(const OdSmartPtr<U>& other) : OdBaseObjectPtr(static_cast<T*>(other.get())) { addRef(); }
  ~OdSmartPtr() { release(); }

  OdSmartPtr& operator=(const OdSmartPtr& other) {
    if (other.m_pObject != m_pObject) {
      OdRxObject* old = m_pObject;
      m_pObject = other.m_pObject;
      addRef();
      if (old) old->release();
    }
    return *this;
  }
  OdSmartPtr& operator=(OdSmartPtr&& other) noexcept {
    if (this != &other) {
      release();
      m_pObject = other.m_pObject;
      other.m_pObject = nullptr;
    }
    return *this;
  }
  OdSmartPtr& operator=(const T* p) {
    if (p != get()) {
      OdRxObject* old = m_pObject;
      m_pObject = const_cast<T*>(p);
      addRef();
      if (old) old->release();
    }
    return *this;
  }
  OdSmartPtr& operator=(std::nullptr_t) { release(); return *this; }
  OdSmartPtr& operator=(const OdBaseObjectPtr& other) {
    OdSmartPtr tmp(other);
    return *this = std::move(tmp);
  }

  void attach(const T* p) { release(); m_pObject = const_cast<T*>(p); }
  T* detach() { T* p = get(); m_pObject = nullptr; return p; }
  void release() {
    if (m_pObject) {
      OdRxObject* p = m_pObject;
      m_pObject = nullptr;
      p->release();
    }
  }

  T* get() const { return static_cast<T*>(m_pObject); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  bool isNull() const { return m_pObject == nullptr; }
  explicit operator bool() const { return m_pObject != nullptr; }
  bool operator!() const { return m_pObject == nullptr; }

 private:
  void addRef() { if (m_pObject) m_pObject->addRef(); }
  void assignChecked(const OdRxObject* p) {
    m_pObject = nullptr;
    if (!p) return;
    OdRxObject* q = p->queryX(T::desc());
    if (!q) throw OdError_NotThatKindOfClass();
    m_pObject = static_cast<T*>(q);
  }
};

template <class T>
bool operator==(const OdSmartPtr<T>& a, const OdSmartPtr<T>& b) { return a.get() == b.get(); }
template <class T>
bool operator!=(const OdSmartPtr<T>& a, const OdSmartPtr<T>& b) { return a.get() != b.get(); }
