#pragma once
#include "DbLayout.h"
