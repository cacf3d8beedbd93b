#pragma once
#include "DbBlockTableRecord.h"
