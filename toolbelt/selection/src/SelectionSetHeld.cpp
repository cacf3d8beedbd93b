#include "SelectionSetHeld.h"

namespace selection_set {

int selectInto(ads_name ss, const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter) {
  int r = hxedSSGet(mode, p1, p2, filter, ss);
  if (r != RTNORM) ss[0] = ss[1] = 0;
  return r;
}

void readIds(const ads_name ss, OdDbObjectIdArray& ids) {
  ids.clear();
  if (ss[0] == 0 && ss[1] == 0) return;
  OdInt32 n = 0;
  if (hxedSSLength(ss, &n) != RTNORM) return;
  for (OdInt32 i = 0; i < n; ++i) {
    ads_name e;
    OdDbObjectId id;
    if (hxedSSName(ss, i, e) == RTNORM && oddbGetObjectId(id, e) == eOk) ids.append(id);
  }
}

resbuf* pointChain(const OdGePoint3dArray& points) {
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (const OdGePoint3d& p : points) {
    resbuf* rb = odutNewRb(RT3DPOINT);
    if (!rb) {
      odutRelRb(head);
      return nullptr;
    }
    rb->resval.rpoint[0] = p.x;
    rb->resval.rpoint[1] = p.y;
    rb->resval.rpoint[2] = p.z;
    if (tail) tail->rbnext = rb;
    else head = rb;
    tail = rb;
  }
  return head;
}

CallbackScope::CallbackScope(HxSSCallback keyword, HxSSCallback other) {
  hxedSSGetKwordCallbackPtr(&m_keyword);
  hxedSSGetOtherCallbackPtr(&m_other);
  if (keyword) hxedSSSetKwordCallbackPtr(keyword);
  if (other) hxedSSSetOtherCallbackPtr(other);
}

CallbackScope::~CallbackScope() {
  hxedSSSetKwordCallbackPtr(m_keyword);
  hxedSSSetOtherCallbackPtr(m_other);
}

}  // namespace selection_set
