#pragma once
#include "DbTextStyleTable.h"
