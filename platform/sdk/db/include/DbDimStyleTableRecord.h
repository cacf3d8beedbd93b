#pragma once
#include "DbDimStyleTable.h"
