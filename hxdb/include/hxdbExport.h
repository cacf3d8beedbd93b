// Export marker of the database helper library. Functions of the classic
// interface are exported under their plain (C) names, the others under
// their typed (C++) names.
#pragma once

#define HXDB_API __attribute__((visibility("default")))
#define HXDB_C_API extern "C" __attribute__((visibility("default")))
