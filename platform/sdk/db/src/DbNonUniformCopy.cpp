#include "DbNonUniformCopy.h"

#include "DbEntity.h"
#include "RxClass.h"
#include "RxDictionary.h"

OdDbNonUniformCopyProtocol* oddbNonUniformCopyProtocolOf(const OdDbEntity* entity, OdRxObjectPtr& holder) {
  holder.release();
  if (!entity) return nullptr;
  OdRxObjectPtr found = odrxClassDictionary()->getAt(ODDB_NON_UNIFORM_COPY_PROTOCOL);
  OdRxClass* protocol = OdRxClass::cast(found).get();
  if (!protocol || !entity->isA()) return nullptr;
  holder = entity->isA()->getX(protocol);
  return dynamic_cast<OdDbNonUniformCopyProtocol*>(holder.get());
}
