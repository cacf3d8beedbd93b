// What MOVE, COPY, ROTATE, SCALE, MIRROR and the exported transform
// functions share: the selection set-up of each command, the highlight of
// the selection for the command's run, the base-point prompt, the drag of
// a preview with a jig, the conversions between the user coordinate system
// and world coordinates, and the per-drawing memory of the values a
// command offers again next time.
//
// A transform command selects, highlights, asks for a base point (UCS in,
// WCS kept), drags a preview of the selection with its jig (the drawing is
// untouched while the user drags) and changes the drawing once, after the
// drag: RxSelectSet::transformBy for a transform, RxSelectSet::deepClone
// into the current space for a copy.
#pragma once

#include <memory>

#include "GePoint3d.h"
#include "GeVector3d.h"
#include "HxApDocManager.h"
#include "PakEntity.h"
#include "RxSelectSet.h"

// The selection options of one transform command.
struct TransformSelectOptions {
  bool trackLastPoint = true;            // the last point picked becomes LASTPOINT
  bool rejectNonCurrentSpace = true;     // objects of another space cannot be selected
  bool rejectPaperSpaceViewport = true;  // paper-space viewports cannot be selected
  bool filterLockedLayer = true;         // objects on locked layers are dropped, with the host's message
  bool subentity = false;                // subentities may be picked
};

// Sets the options on the wrapper before a selection.
void applyTransformSelectOptions(RxSelectSet& selection, const TransformSelectOptions& options);

// Highlights the selection for as long as it lives, on every path out of
// the command.
class SelectionHighlight {
 public:
  explicit SelectionHighlight(RxSelectSet& selection, bool on = true);
  ~SelectionHighlight();
  SelectionHighlight(const SelectionHighlight&) = delete;
  SelectionHighlight& operator=(const SelectionHighlight&) = delete;

 private:
  RxSelectSet& m_selection;
  bool m_on;
};

// The base-point prompt: hxedInitGet(initFlags, keywords), then
// hxedGetPoint without a rubber-band origin. On RTNORM the point is
// converted from the UCS to WCS. Answers the host's status.
int askBasePoint(int initFlags, const wchar_t* keywords, const wchar_t* prompt, OdGePoint3d& wcsPoint);

// A preview of the selection and the jig that drags it, deleted together
// (the jig first) when the drag object goes, on every path.
template <class Jig>
class TransformDrag {
 public:
  // Builds the preview from the host selection set; previewMode is the
  // PakEntity mode (0 transforms accumulate on the copies, 1 each transform
  // starts again from the sources).
  TransformDrag(const RxSelectSet& selection, int previewMode) {
    ads_name name = {0, 0};
    selection.asAdsName(name);
    PakEntityPtr preview = PakEntityPtr(new PakEntity(name, previewMode));
    if (preview->numPreviews() > 0) m_preview = preview;
  }
  ~TransformDrag() {
    m_jig.reset();
    m_preview.release();
  }
  TransformDrag(const TransformDrag&) = delete;
  TransformDrag& operator=(const TransformDrag&) = delete;

  // False when no preview could be built: the command then changes nothing.
  bool ready() const { return !m_preview.isNull(); }
  PakEntity* preview() const { return m_preview.get(); }
  // The jig, made at first use with the user-input controls and the
  // rubber-band cursor every transform command drags with.
  Jig& jig(int userInputControls) {
    if (!m_jig) m_jig.reset(new Jig());
    m_jig->setUserInputControls(userInputControls);
    m_jig->setSpecialCursor(2);
    return *m_jig;
  }
  Jig* existingJig() const { return m_jig.get(); }

 private:
  PakEntityPtr m_preview;
  std::unique_ptr<Jig> m_jig;
};

// Conversions with the current UCS (the paper-space UCS in paper space).
OdGePoint3d ucsToWcsPoint(const OdGePoint3d& ucs);
OdGePoint3d wcsToUcsPoint(const OdGePoint3d& wcs);
OdGeVector3d ucsToWcsVector(const OdGeVector3d& ucs);
OdGeVector3d wcsToUcsVector(const OdGeVector3d& wcs);
// The UCS origin in WCS: the base of a displacement typed as a point.
OdGePoint3d ucsOriginInWcs();
// Enter at a second-point prompt uses the first point as the displacement:
// the base point's UCS coordinates read as a vector of the UCS, in WCS. (In
// the world UCS this is the base point's world coordinates.)
OdGeVector3d basePointAsDisplacement(const OdGePoint3d& wcsBase);

// The per-drawing record of one command family, kept by the host's
// per-document data template: value-initialised at the first access for a
// document, dropped when the document is destroyed. The module makes the
// manager at start-up and deletes it at unload; the accessor makes it on
// first use where the module's start-up did not run (tests that drive a
// command directly).
template <class T>
class TransformDocData {
 public:
  static T& current() { return manager().docData(); }
  static void create() { manager(); }
  static void destroy() { slot().reset(); }

 private:
  static HxApDataManager<T>& manager() {
    if (!slot()) slot().reset(new HxApDataManager<T>());
    return *slot();
  }
  static std::unique_ptr<HxApDataManager<T>>& slot() {
    static std::unique_ptr<HxApDataManager<T>> s_manager;
    return s_manager;
  }
};
