#include "EntityBasePointPE.h"

#include <vector>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbAttribute.h"
#include "DbBlockReference.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "DbText.h"
#include "DbXline.h"
#include "GePoint3dArray.h"
#include "RxClass.h"
#include "hxdbUcs.h"

ODRX_NO_CONS_DEFINE_MEMBERS(CEntityBasePointPE, OdRxObject)

namespace {

bool inUcs(const OdGePoint3d& wcs, OdGePoint3d& out) {
  double in[3] = {wcs.x, wcs.y, wcs.z}, u[3] = {wcs.x, wcs.y, wcs.z};
  hxdbWcs2Ucs(in, u, false);
  out.set(u[0], u[1], u[2]);
  return true;
}

// One override per class: the entity taken as that class first.
template <class Entity, OdGePoint3d (*Point)(const Entity*)>
class CVZBasePoint : public CEntityBasePointPE {
 public:
  bool getBasePoint(const OdDbEntity* entity, OdGePoint3d& point) const override {
    if (!entity || !entity->isKindOf(Entity::desc())) return false;
    return inUcs(Point(static_cast<const Entity*>(entity)), point);
  }
};

template <class Curve>
OdGePoint3d curveStart(const Curve* c) {
  OdGePoint3d p;
  c->getStartPoint(p);
  return p;
}
template <class Round>
OdGePoint3d centreOf(const Round* e) {
  return e->center();
}
template <class Positioned>
OdGePoint3d positionOf(const Positioned* e) {
  return e->position();
}
OdGePoint3d mtextLocation(const OdDbMText* t) { return t->location(); }
OdGePoint3d xlineBase(const OdDbXline* x) { return x->basePoint(); }
OdGePoint3d rayBase(const OdDbRay* r) { return r->basePoint(); }
OdGePoint3d lineStart(const OdDbLine* l) { return l->startPoint(); }

typedef CVZBasePoint<OdDb2dPolyline, &curveStart<OdDb2dPolyline>> CVZ2dPolyline;
typedef CVZBasePoint<OdDb3dPolyline, &curveStart<OdDb3dPolyline>> CVZ3dPolyline;
typedef CVZBasePoint<OdDbArc, &centreOf<OdDbArc>> CVZArc;
typedef CVZBasePoint<OdDbAttribute, &positionOf<OdDbAttribute>> CVZAttribute;
typedef CVZBasePoint<OdDbCircle, &centreOf<OdDbCircle>> CVZCircle;
typedef CVZBasePoint<OdDbBlockReference, &positionOf<OdDbBlockReference>> CVZInsert;
typedef CVZBasePoint<OdDbMInsertBlock, &positionOf<OdDbMInsertBlock>> CVZMInsert;
typedef CVZBasePoint<OdDbPolyline, &curveStart<OdDbPolyline>> CVZLwPolyline;
typedef CVZBasePoint<OdDbMText, &mtextLocation> CVZMText;
typedef CVZBasePoint<OdDbText, &positionOf<OdDbText>> CVZText;
typedef CVZBasePoint<OdDbXline, &xlineBase> CVZXline;
typedef CVZBasePoint<OdDbLine, &lineStart> CVZLine;
typedef CVZBasePoint<OdDbEllipse, &centreOf<OdDbEllipse>> CVZEllipse;
typedef CVZBasePoint<OdDbSpline, &curveStart<OdDbSpline>> CVZSpline;
typedef CVZBasePoint<OdDbRay, &rayBase> CVZRay;

struct Registered {
  OdRxClass* cls;
  CEntityBasePointPE* object;
};

// In the order of registration: OdDbEntity first, then the fifteen classes.
std::vector<Registered>& registered() {
  static std::vector<Registered> s;
  return s;
}

}  // namespace

bool CEntityBasePointPE::getBasePoint(const OdDbEntity* entity, OdGePoint3d& point) const {
  if (!entity) return false;
  OdGePoint3dArray grips;
  if (entity->getGripPoints(grips) != eOk || grips.isEmpty()) return false;
  return inUcs(grips[0], point);
}

void registerEntityBasePointPE() {
  CEntityBasePointPE::rxInit();
  odrxBuildClassHierarchy();
  auto add = [](OdRxClass* cls, CEntityBasePointPE* object) {
    cls->addX(CEntityBasePointPE::desc(), object);
    registered().push_back({cls, object});
  };
  add(OdDbEntity::desc(), new CEntityBasePointPE());
  add(OdDb2dPolyline::desc(), new CVZ2dPolyline());
  add(OdDb3dPolyline::desc(), new CVZ3dPolyline());
  add(OdDbArc::desc(), new CVZArc());
  add(OdDbAttribute::desc(), new CVZAttribute());
  add(OdDbCircle::desc(), new CVZCircle());
  add(OdDbBlockReference::desc(), new CVZInsert());
  add(OdDbMInsertBlock::desc(), new CVZMInsert());
  add(OdDbPolyline::desc(), new CVZLwPolyline());
  add(OdDbMText::desc(), new CVZMText());
  add(OdDbText::desc(), new CVZText());
  add(OdDbXline::desc(), new CVZXline());
  add(OdDbLine::desc(), new CVZLine());
  add(OdDbEllipse::desc(), new CVZEllipse());
  add(OdDbSpline::desc(), new CVZSpline());
  add(OdDbRay::desc(), new CVZRay());
}

void unregisterEntityBasePointPE() {
  for (const Registered& r : registered()) {
    if (CEntityBasePointPE::desc() && r.cls->getX(CEntityBasePointPE::desc()).get() == r.object)
      r.cls->delX(CEntityBasePointPE::desc());
    delete r.object;
  }
  registered().clear();
  CEntityBasePointPE::rxUninit();
}
