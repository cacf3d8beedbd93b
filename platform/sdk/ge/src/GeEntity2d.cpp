#include "GeEntity2d.h"

#include <cstdlib>
#include <new>

#include "GeMatrix2d.h"

void* OdGeEntity2d::operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

void OdGeEntity2d::operator delete(void* p) noexcept { std::free(p); }

bool OdGeEntity2d::isKindOf(OdGe::EntityId entType) const { return entType == OdGe::kEntity2d || entType == type(); }

bool OdGeEntity2d::isEqualTo(const OdGeEntity2d& other, const OdGeTol&) const { return this == &other; }

OdGeEntity2d& OdGeEntity2d::translateBy(const OdGeVector2d& v) { return transformBy(OdGeMatrix2d::translation(v)); }

OdGeEntity2d& OdGeEntity2d::rotateBy(double angle, const OdGePoint2d& wrtPoint) {
  return transformBy(OdGeMatrix2d::rotation(angle, wrtPoint));
}

OdGeEntity2d& OdGeEntity2d::mirror(const OdGeLine2d& line) { return transformBy(OdGeMatrix2d::mirroring(line)); }

OdGeEntity2d& OdGeEntity2d::scaleBy(double factor, const OdGePoint2d& wrtPoint) {
  return transformBy(OdGeMatrix2d::scaling(factor, wrtPoint));
}
