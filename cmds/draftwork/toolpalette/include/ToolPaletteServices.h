// What the tool palettes lend the host through draftwork.hxm: the block
// manager published under "key_TcBlockManager", the palette refresh
// published under "key_RenamePalettes" and the state variable TPSTATE.
#pragma once

#include "CLmSystem.h"

class CLmTcBlockManager : public CLmUnknown {};

// The block tools of a drawing; its operations come with the tool
// palettes.
class CLmTcBlockManagerImpl : public CLmTcBlockManager {
 public:
  CLmTcBlockManagerImpl() = default;
};

// Refreshes the tool palettes when their window is visible.
void renamePalettes();
// "TPSTATE": 1 while the tool-palette window is visible.
resbuf* toolPaletteStateVar();
