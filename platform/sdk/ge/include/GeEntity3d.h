// Base of geometric entities in space. Entities are plain copyable values
// with virtual protocol; copy() makes a heap copy the caller deletes.
#pragma once

#include <cstddef>

#include "Ge.h"
#include "GePoint3d.h"

class OdGeMatrix3d;
class OdGePlane;

class OdGeEntity3d {
 public:
  virtual ~OdGeEntity3d() = default;

  // Heap entities may be released by the caller with the SDK's allocator
  // functions as well as with delete: both end in the C heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}

  virtual OdGe::EntityId type() const = 0;
  // Whether the entity is of the kind or of a kind derived from it.
  virtual bool isKindOf(OdGe::EntityId entType) const;
  virtual OdGeEntity3d* copy() const = 0;
  virtual bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const;
  virtual OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) = 0;
  virtual bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const = 0;

  OdGeEntity3d& translateBy(const OdGeVector3d& v);
  OdGeEntity3d& rotateBy(double angle, const OdGeVector3d& axis, const OdGePoint3d& wrtPoint = OdGePoint3d::kOrigin);
  OdGeEntity3d& mirror(const OdGePlane& plane);
  OdGeEntity3d& scaleBy(double factor, const OdGePoint3d& wrtPoint = OdGePoint3d::kOrigin);

  bool operator==(const OdGeEntity3d& other) const { return isEqualTo(other); }
  bool operator!=(const OdGeEntity3d& other) const { return !isEqualTo(other); }

 protected:
  OdGeEntity3d() = default;
  OdGeEntity3d(const OdGeEntity3d&) = default;
  OdGeEntity3d& operator=(const OdGeEntity3d&) = default;
};
