#include "GeEntity3d.h"

#include <cstdlib>
#include <new>

#include "GeMatrix3d.h"
#include "GePlane.h"

void* OdGeEntity3d::operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

void OdGeEntity3d::operator delete(void* p) noexcept { std::free(p); }

bool OdGeEntity3d::isKindOf(OdGe::EntityId entType) const { return entType == OdGe::kEntity3d || entType == type(); }

bool OdGeEntity3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol&) const { return this == &other; }

OdGeEntity3d& OdGeEntity3d::translateBy(const OdGeVector3d& v) { return transformBy(OdGeMatrix3d::translation(v)); }

OdGeEntity3d& OdGeEntity3d::rotateBy(double angle, const OdGeVector3d& axis, const OdGePoint3d& wrtPoint) {
  return transformBy(OdGeMatrix3d::rotation(angle, axis, wrtPoint));
}

OdGeEntity3d& OdGeEntity3d::mirror(const OdGePlane& plane) { return transformBy(OdGeMatrix3d::mirroring(plane)); }

OdGeEntity3d& OdGeEntity3d::scaleBy(double factor, const OdGePoint3d& wrtPoint) {
  return transformBy(OdGeMatrix3d::scaling(factor, wrtPoint));
}
