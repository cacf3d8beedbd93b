// Reference-counted implementation of an OdRxObject class.
#pragma once

#include <atomic>

#include "SmartPtr.h"

template <class T, class TInterface = T>
class OdRxObjectImpl : public T {
 public:
  OdRxObjectImpl() = default;
  template <class... Args>
  explicit OdRxObjectImpl(Args&&... args) : T(std::forward<Args>(args)...) {}

  void addRef() override { ++m_nRefCounter; }
  void release() override {
    if (--m_nRefCounter == 0) delete this;
  }
  long numRefs() const override { return m_nRefCounter; }

  static OdSmartPtr<TInterface> createObject() {
    return OdSmartPtr<TInterface>(static_cast<TInterface*>(new OdRxObjectImpl<T, TInterface>), kOdRxObjAttach);
  }

 private:
  std::atomic<long> m_nRefCounter{1};
};

// An object that is not reference counted: addRef and release do nothing.
// For objects with static or owner-managed lifetime.
template <class T>
class OdStaticRxObject : public T {
 public:
  void addRef() override {}
  void release() override {}
  long numRefs() const override { return 1; }
};
