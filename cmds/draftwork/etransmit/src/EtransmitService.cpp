#include "EtransmitService.h"

#include "ModuleRegistry.h"

DW_DEFINE_SERVICE(L"IHxEtransmitService", CHxEtransmitSeviceImp, kStartServices, kUnloadServices)
