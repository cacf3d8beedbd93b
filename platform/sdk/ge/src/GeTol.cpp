#include "GeTol.h"

OdGeTol OdGeContext::gTol(1e-10, 1e-10);
OdGeTol OdGeContext::gZeroTol(1e-300, 1e-300);
