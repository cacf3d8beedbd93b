// Base of geometric entities in the plane. Entities are plain copyable
// values with virtual protocol; copy() makes a heap copy the caller deletes.
#pragma once

#include <cstddef>

#include "Ge.h"
#include "GePoint2d.h"

class OdGeMatrix2d;
class OdGeLine2d;

class OdGeEntity2d {
 public:
  virtual ~OdGeEntity2d() = default;

  // Heap entities may be released by the caller with the SDK's allocator
  // functions as well as with delete: both end in the C heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* p) noexcept;
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}

  virtual OdGe::EntityId type() const = 0;
  // Whether the entity is of the kind or of a kind derived from it.
  virtual bool isKindOf(OdGe::EntityId entType) const;
  virtual OdGeEntity2d* copy() const = 0;
  virtual bool isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol = OdGeContext::gTol) const;
  virtual OdGeEntity2d& transformBy(const OdGeMatrix2d& xfm) = 0;
  virtual bool isOn(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const = 0;

  OdGeEntity2d& translateBy(const OdGeVector2d& v);
  OdGeEntity2d& rotateBy(double angle, const OdGePoint2d& wrtPoint = OdGePoint2d::kOrigin);
  OdGeEntity2d& mirror(const OdGeLine2d& line);
  OdGeEntity2d& scaleBy(double factor, const OdGePoint2d& wrtPoint = OdGePoint2d::kOrigin);

  bool operator==(const OdGeEntity2d& other) const { return isEqualTo(other); }
  bool operator!=(const OdGeEntity2d& other) const { return !isEqualTo(other); }

 protected:
  OdGeEntity2d() = default;
  OdGeEntity2d(const OdGeEntity2d&) = default;
  OdGeEntity2d& operator=(const OdGeEntity2d&) = default;
};
