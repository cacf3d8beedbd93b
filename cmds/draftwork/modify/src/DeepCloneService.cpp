#include "DeepCloneService.h"

#include "ModuleRegistry.h"

DW_DEFINE_SERVICE(L"CLmDeepCloneEntity", CLmDeepCloneEntityImpl, kStartServices + 4, kUnloadServices + 4)
