#pragma once
#include "DbUCSTable.h"
