// The selection preview: while the user selects objects, a command can
// show what it would do to the objects under the cursor. It hands the host
// a preview object with the selection; the host calls it back with the
// objects under the cursor (or none) and the cursor point, and the preview
// draws transient graphics through the drawing channel of the document's
// view. The drawing is never changed by a preview.
//
// The console has no cursor that rests: an answer written "{hover}x,y" at
// an object prompt moves the cursor to the point and rests it there
// without picking, for as long as any preview waits. The host restarts the
// preview's timer when the selection starts and polls it at each hover;
// then it empties the drawing channel and calls preview() with the objects
// the pick box holds there (an empty set when none), and asks the same
// prompt again. While an implied window is being dragged, a hover
// previews with an empty set (the preview finds the window's objects
// itself). Without a preview, hover answers change nothing.
#pragma once

#include <string>
#include <vector>

#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GiDrawRecorder.h"
#include "resbuf.h"

class HxApDocument;
class OdGiDrawable;

class HxSelectionPreview {
 public:
  virtual ~HxSelectionPreview() = default;
  // True until the timer has run out once.
  virtual bool isWaiting() = 0;
  virtual void restartTimer() = 0;
  virtual void pollTimer() = 0;
  // The objects under the cursor (a set name of two zero words for none)
  // and the cursor point (world coordinates). False when nothing was shown.
  virtual bool preview(const ads_name set, const OdGePoint3d& cursor) = 0;
};

// hxedSSGet with a preview: an interactive selection calls the preview
// back while it runs (see above); the other modes ignore it.
int hxedSSGet(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter, ads_name result,
              HxSelectionPreview* preview);

// The drawing channel of a document's view: what a preview draws stays on
// the view as transient graphics until the channel is emptied (before the
// next preview and when the selection ends). With graphics the drawables
// go to the window's drawing surface; every drawable is also recorded, as
// what it drew, for tests.
struct HxEdTransientDraw {
  std::wstring kind;  // the class name of the drawable
  int style = 0;      // the style code it was drawn with
  std::vector<OdGiDrawRecord> records;
};

class HxEdTransientChannel {
 public:
  // Draws a drawable with a style code; the two further words are passed
  // on unexamined. False for a null drawable.
  bool draw(OdGiDrawable* drawable, int style, int reserved1, int reserved2);
  // The drawing state: while true, drawables go to the surface as a drag
  // draws them.
  bool drawingState() const;
  void setDrawingState(bool on);
  // Removes what was drawn.
  void clear();
  const std::vector<HxEdTransientDraw>& drawn() const { return m_drawn; }

 private:
  std::vector<HxEdTransientDraw> m_drawn;
  bool m_state = false;
};

// The channel of a document's view (the current document for null); null
// without a document.
HxEdTransientChannel* hxedTransientChannel(HxApDocument* doc = nullptr);

// The matrices between world coordinates and the pixels of the view window
// (origin top left, y down, z the display depth). Null view and document:
// the current ones; the console has one view per document.
class OdGsView;
OdGeMatrix3d lmtfWorld2Screen(OdGsView* view = nullptr, HxApDocument* doc = nullptr);
OdGeMatrix3d lmtfScreen2World(OdGsView* view = nullptr, HxApDocument* doc = nullptr);
