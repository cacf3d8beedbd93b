#pragma once
#include "DbRegAppTable.h"
