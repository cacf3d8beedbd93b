// The LIST extension objects, one per slot of the holder, and their
// attachment to the entity classes. Kinds whose own lines are not built
// yet list the common header only; slots of classes this platform does
// not have get their object but are attached nowhere.
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbCircle.h"
#include "DbDimension.h"
#include "DbEllipse.h"
#include "DbFcf.h"
#include "DbHatch.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbPoint.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbProxy.h"
#include "DbRasterImage.h"
#include "DbRay.h"
#include "DbRegion.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbText.h"
#include "DbViewport.h"
#include "DbXline.h"
#include "HxadListKinds.h"
#include "RxClass.h"

namespace {

ListPEHolder* g_holder = nullptr;

template <class C>
OdRxClass* classOf() {
  return C::desc();
}

struct Slot {
  HxadEntityListPE* (*make)();
  OdRxClass* (*cls)();  // null: no such class here
};

template <class PE>
HxadEntityListPE* make() {
  return new PE();
}

// In the holder's order.
const Slot kSlots[ListPEHolder::kSlots] = {
    {&make<HxadEntityListPE>, &classOf<OdDbEntity>},          // custom entity
    {&make<HxadLineListPE>, &classOf<OdDbLine>},
    {&make<HxadArcListPE>, &classOf<OdDbArc>},
    {&make<HxadCircleListPE>, &classOf<OdDbCircle>},
    {&make<HxadEllipseListPE>, &classOf<OdDbEllipse>},
    {&make<HxadEntityListPE>, &classOf<OdDbAttributeDefinition>},
    {&make<HxadEntityListPE>, &classOf<OdDbBlockReference>},
    {&make<HxadEntityListPE>, &classOf<OdDbDimension>},
    {&make<HxadEntityListPE>, &classOf<OdDbLeader>},
    {&make<HxadEntityListPE>, &classOf<OdDbFcf>},
    {&make<HxadEntityListPE>, &classOf<OdDbViewport>},
    {&make<HxadEntityListPE>, nullptr},                       // wipeout
    {&make<HxadEntityListPE>, nullptr},                       // underlay reference
    {&make<HxadTraceListPE>, &classOf<OdDbTrace>},
    {&make<HxadEntityListPE>, &classOf<OdDbText>},
    {&make<HxadEntityListPE>, nullptr},                       // surface
    {&make<HxadEntityListPE>, nullptr},                       // NURBS surface
    {&make<HxadEntityListPE>, nullptr},                       // point cloud
    {&make<HxadEntityListPE>, nullptr},                       // sub-division mesh
    {&make<HxadSolidListPE>, &classOf<OdDbSolid>},
    {&make<HxadEntityListPE>, nullptr},                       // shape
    {&make<HxadEntityListPE>, nullptr},                       // section
    {&make<HxadEntityListPE>, &classOf<OdDbRegion>},
    {&make<HxadEntityListPE>, nullptr},                       // remote text
    {&make<HxadEntityListPE>, &classOf<OdDbProxyEntity>},
    {&make<HxadEntityListPE>, &classOf<OdDbPolygonMesh>},
    {&make<HxadEntityListPE>, &classOf<OdDbPolyFaceMesh>},
    {&make<HxadPointListPE>, &classOf<OdDbPoint>},
    {&make<HxadEntityListPE>, nullptr},                       // arc-aligned text
    {&make<HxadEntityListPE>, &classOf<OdDb3dSolid>},
    {&make<HxadEntityListPE>, nullptr},                       // table
    {&make<HxadEntityListPE>, &classOf<OdDbBody>},
    {&make<HxadEntityListPE>, &classOf<OdDb2dPolyline>},
    {&make<HxadEntityListPE>, &classOf<OdDb3dPolyline>},
    {&make<HxadPolylineListPE>, &classOf<OdDbPolyline>},
    {&make<HxadRayListPE>, &classOf<OdDbRay>},
    {&make<HxadEntityListPE>, &classOf<OdDbSpline>},
    {&make<HxadXlineListPE>, &classOf<OdDbXline>},
    {&make<HxadEntityListPE>, &classOf<OdDbFace>},
    {&make<HxadEntityListPE>, nullptr},                       // OLE frame
    {&make<HxadEntityListPE>, &classOf<OdDbHatch>},
    {&make<HxadEntityListPE>, &classOf<OdDbRasterImage>},
    {&make<HxadEntityListPE>, nullptr},                       // light
    {&make<HxadEntityListPE>, nullptr},                       // multileader
    {&make<HxadEntityListPE>, &classOf<OdDbMline>},
    {&make<HxadEntityListPE>, nullptr},                       // multi-polygon
    {&make<HxadEntityListPE>, &classOf<OdDbMText>},
    {&make<HxadEntityListPE>, nullptr},                       // helix
};

// The slots in the order the classes are attached.
const int kAttachOrder[ListPEHolder::kSlots] = {0,  1,  2,  3,  5,  6,  7,  8,  9,  4,  10, 11, 12, 13, 14, 15,
                                               16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                               32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};

}  // namespace

ListPEHolder*& listPEHolder() { return g_holder; }

void registerListPEs() {
  ListPEHolder* holder = listPEHolder();
  if (!holder) return;
  for (int i = 0; i < ListPEHolder::kSlots; ++i) holder->slots[i] = kSlots[i].make();
  OdDbEntityPE::rxInit();
  for (int i : kAttachOrder) {
    OdRxClass* cls = kSlots[i].cls ? kSlots[i].cls() : nullptr;
    if (cls) cls->addX(OdDbEntityPE::desc(), holder->slots[i]);
  }
}

void unregisterListPEs() {
  ListPEHolder* holder = listPEHolder();
  if (OdDbEntityPE::desc()) {
    for (int i : kAttachOrder) {
      OdRxClass* cls = kSlots[i].cls ? kSlots[i].cls() : nullptr;
      if (cls) cls->delX(OdDbEntityPE::desc());
    }
    OdDbEntityPE::rxUninit();
  }
  if (!holder) return;
  for (HxadEntityListPE*& pe : holder->slots) {
    delete pe;
    pe = nullptr;
  }
}
