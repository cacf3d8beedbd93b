#pragma once
#include "DbViewTable.h"
