#include "DimRxCommand.h"

#include "lmutadsSysVar.h"

CHxDimRxCommand::CHxDimRxCommand() { lmutads::getVar(L"DIMLFAC", m_linearScale, true); }

CHxDimRxCommand::~CHxDimRxCommand() = default;
