// The plot style tables the host knows, by file name.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

class CStringArray;

// Appends to the array the file name of every table of the host's
// plot-style table list, in the list's order (the list is refreshed
// first). With flagSwitch 0 the flagged (colour-dependent) tables are left
// out; texts already in the array are kept. Always answers true.
bool hxSearchPlotStyleList(CStringArray& output, int flagSwitch);

#pragma GCC visibility pop
