#pragma once
#include "DbLinetypeTable.h"
