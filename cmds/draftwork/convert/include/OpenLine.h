// Opening a line by id with a class check, for the commands that take a
// line the user drew earlier (the chain of LINE, its Previous and Included
// references).
#pragma once

#include "DbEnums.h"
#include "DbObjectId.h"
#include "SmartPtr.h"

class OdDbLine;

// Opens the id as a line in mode (0 read, 1 write). 0 on success with the
// line in the out pointer (the caller closes it); otherwise the out pointer
// stays null and the answer is 16 for a null id, 46 for an object of
// another class, or the open error (an erased object, a locked layer).
int openLine(OdSmartPtr<OdDbLine>& line, const OdDbObjectId& id, int mode);
