#include "TableService.h"

#include "ModuleRegistry.h"

DW_DEFINE_SERVICE(L"CLmTableService", CLmTableServiceImpl, kStartServices + 3, kUnloadServices + 1)
