// Block names of the current drawing, and posting new entities to a named
// block or the current space.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <cstddef>

#include "DbObjectId.h"

class OdDbDatabase;
class OdDbEntity;

// True when no block of the current drawing bears the name (compared
// without regard to case).
bool isValidBTRName(const wchar_t* name);
// Writes the first free name base0, base1, ... into out (outSize
// characters with the terminator; callers pass 260). Without a drawing the
// first candidate is free. False for a null base or out, or a name that
// does not fit; out is then untouched.
bool getValidBTRName(const wchar_t* base, wchar_t* out, size_t outSize = 260);

class ClmHxxDBManger {
 public:
  // Posts the entity (to the named block, or the current space when the
  // name is empty) and closes it; the pointer is cleared. RTNORM, or
  // RTERROR when nothing was posted (a new entity is then released).
  int hxxdbAddEntityToDb(OdDbObjectId& id, OdDbEntity*& entity, wchar_t* blockName, OdDbDatabase* db);
  // value in the current units and precision without zero suppression
  // (DIMZIN held at 0 for the conversion); the two integers are not used.
  int hxxdbRToS(const double& value, const int& unit, int precision, wchar_t* buffer, unsigned size);

 private:
  OdDbObjectId postToDb(OdDbEntity*& entity, const wchar_t* blockName, OdDbDatabase* db, bool close);
};

#pragma GCC visibility pop
