#include "JoinUtil.h"

#include "hxed.h"
#include "lmutadsDb.h"

namespace joinutil {

OdDbObjectId idOf(const ads_name name) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, name) != eOk) return OdDbObjectId();
  return id;
}

void redraw(const OdDbObjectId& id, int mode) {
  ads_name name;
  if (!id.isNull() && oddbGetAdsName(name, id) == eOk) hxedRedraw(name, mode);
}

void unhighlight(const OdDbObjectId& id) {
  if (!id.isValid() || id.isErased()) return;
  OdDbEntityPtr e = oddbOpen<OdDbEntity>(id);
  if (!e.isNull()) e->unhighlight();
}

OdDbObjectId post(OdDbEntityPtr entity) {
  if (entity.isNull()) return OdDbObjectId();
  OdDbEntity* raw = entity.detach();
  return lmutads::postToDb(raw, nullptr, nullptr, true);
}

void appendSetIds(const ads_name set, OdDbObjectIdArray& ids) {
  OdInt32 length = 0;
  if (hxedSSLength(set, &length) != RTNORM) return;
  for (OdInt32 i = 0; i < length; ++i) {
    ads_name ent;
    OdDbObjectId id;
    if (hxedSSName(set, i, ent) != RTNORM || oddbGetObjectId(id, ent) != eOk || id.isNull()) break;
    ids.push_back(id);
  }
}

}  // namespace joinutil
