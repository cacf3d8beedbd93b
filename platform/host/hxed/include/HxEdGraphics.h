// The graphics of the host's drawing window. While the graphics system is
// loaded it installs its graphics service in the host's registry object;
// the host then asks it for the graphics manager of each document's drawing
// window (the console's one view window of the notional screen) and keeps
// the manager with the document. The screen variables SCREENSIZE, VIEWSIZE,
// VIEWCTR, VSMIN and VSMAX come from the window's drawing surface, and the
// host's view changes move the surface's active view.
#pragma once

class HxApDocument;
class HxGsManager;
class IHxadDrawingSurface;

// Makes the graphics of a document's drawing window (the current document
// for null) when a graphics service is installed and the document has none
// yet; answers whether the document has graphics afterwards.
bool hxedCreateDocumentGraphics(HxApDocument* doc = nullptr);
// Gives a document's graphics manager back to the service.
void hxedReleaseDocumentGraphics(HxApDocument* doc);
// The same for every document (before the graphics system unloads).
void hxedReleaseAllGraphics();
// The graphics manager and drawing surface of the current document's
// window (made on first use when a service is installed); null without.
HxGsManager* hxedCurrentGsManager();
IHxadDrawingSurface* hxedCurrentDrawingSurface();
// Draws the current document's window again (nothing without graphics).
void hxedUpdateGraphics();
