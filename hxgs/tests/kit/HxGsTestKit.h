// What the graphics system's tests share: the library started as the host
// starts it, a drawing with a few entities, and a drawing surface on a
// headless window of the console's notional screen.
#pragma once

#include <memory>

#include "DbDatabase.h"
#include "HxGsDrawingSurface.h"
#include "Win32Types.h"

// Starts the library once per test program (message 1 of its entry) and
// stops it at exit.
void hxgsTestStart();

// A new drawing (no entities) with the host services the tests use.
OdDbDatabasePtr hxgsTestDatabase();
// Adds a line and a circle in colour 1 (red) and a colour-7 line.
void hxgsTestAddEntities(OdDbDatabase* db);

// A headless window of the given client size (made on first use per size).
HWND hxgsTestWindow(int width = 800, int height = 600);

// A surface initialised on a window for a drawing.
std::unique_ptr<HxGsDrawingSurface> hxgsTestSurface(OdDbDatabase* db, int width = 800, int height = 600);

// The number of pixels of a colour (0x00RRGGBB) in a bitmap or window.
int hxgsCountPixels(HBITMAP bitmap, unsigned rgb);
int hxgsCountWindowPixels(HWND window, unsigned rgb);
