// The non-uniform copy protocol an application may register for the length
// of an explode, as the extension of entity classes for the run-time class
// named "CHxNonUniformCopyPE": when an entity of a block cannot take the
// reference's transformation as it is (a non-uniform scaling of arcs,
// texts, references with attributes...), the explode of the block
// reference asks the entity's extension for copies that show it
// transformed.
#pragma once

#include "DbObjectId.h"
#include "OdResult.h"
#include "DbEntity.h"
#include "RxObject.h"

class OdDbEntity;
class OdGeMatrix3d;

// The name of the protocol class the explode looks for.
#define ODDB_NON_UNIFORM_COPY_PROTOCOL L"CHxNonUniformCopyPE"

class OdDbNonUniformCopyProtocol : public OdRxObject {
 public:
  // Appends to pieces new entities outside any database that show the
  // entity transformed by the matrix; an entity the protocol cannot copy
  // has its id appended to failedIds. eOk when handled.
  virtual OdResult nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform, OdRxObjectPtrArray& pieces,
                                  OdDbObjectIdArray& failedIds) const = 0;
};

// The registered protocol extension of the entity's class, or null when
// the protocol is not registered or the class has none.
OdDbNonUniformCopyProtocol* oddbNonUniformCopyProtocolOf(const OdDbEntity* entity, OdRxObjectPtr& holder);
