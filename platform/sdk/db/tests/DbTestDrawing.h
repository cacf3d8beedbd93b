// A drawing with one of every kind of object, made through the API.
#pragma once

#include "DbDatabase.h"

namespace oddbtest {
OdDbDatabasePtr makeSampleDrawing();
}
