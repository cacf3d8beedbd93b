// The disassociation rules of associative dimensions: which objects an
// association refers to, whether a point's geometry still holds the
// association, and taking points (or the whole association) away, with
// the association erased once no point is left. The association is passed
// open for write and stays open for the caller.
#pragma once

#include "DbObjectId.h"

class OdDbDimAssoc;
class OdDbFullSubentPath;
class OdDbOsnapPointRef;

// The object a path snaps to: its first id, or the second when the first
// names a paper-space viewport and there is a second.
OdDbObjectId dimAssocTopObject(const OdDbFullSubentPath& path);

bool referencesObject(const OdDbDimAssoc* association, const OdDbObjectId& id);
// The same, not counting the point at index.
bool otherPointReferences(const OdDbDimAssoc* association, const OdDbObjectId& id, int index);
// Whether the geometry of the point (and of its intersection path, when
// that opens) holds the association among its persistent reactors.
bool isPointAttached(const OdDbDimAssoc* association, const OdDbOsnapPointRef* pointRef);

void disassociateAll(OdDbDimAssoc* association, bool report);
void disassociateObject(OdDbDimAssoc* association, const OdDbObjectId& id, bool report);
void disassociatePoint(OdDbDimAssoc* association, int index, bool report);
void detachUnattachedPoints(OdDbDimAssoc* association, bool report);
// Erases the association (and the dimension's extension dictionary when
// it held nothing else) once no point is left: true when it was erased
// with the dimension's dictionary in order.
bool eraseEmptyAssociation(OdDbDimAssoc* association);
