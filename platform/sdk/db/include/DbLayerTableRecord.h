#pragma once
#include "DbLayerTable.h"
