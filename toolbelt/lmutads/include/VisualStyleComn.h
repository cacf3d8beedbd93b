// Visual styles as the commands see them: the standard style of a type,
// the style of the current viewport with its display name, switching the
// current viewport to another style, and whether a style is in use by a
// viewport. Everything works on the drawing of the host's current document.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AtlStr.h"
#include "DbObjectId.h"
#include "GiVisualStyle.h"
#include "OdArray.h"
#include "OdString.h"

// A visual style: its names, type and id as the functions below fill them.
struct VisualStyle {
  OdString displayName;  // what users see: the local name of a standard style
  OdString name;         // the key in the drawing's visual-style dictionary
  OdString spare;        // not read or written here
  OdGiVisualStyle::Type type = OdGiVisualStyle::kCustom;
  OdDbObjectId id;
  bool internal = false;
  // Cleared by getVisualStyleName for a type with no standard name.
  bool listed = true;
};

namespace VisualStyleComn {

// Appends the entities of the block record (erased ones skipped), in block
// order; the error of opening the record, else eOk.
OdResult getAllViewportFromPaperSpaceID(const OdDbObjectId& blockId, OdArray<OdDbObjectId>& ids);
// Appends the records of the viewport table (erased ones skipped).
OdResult getAllViewportTableRecord(OdArray<OdDbObjectId>& ids);
// The style of the current viewport: 5100, or 5000 when the active viewport
// does not open or is neither a viewport record nor a viewport entity.
int getCurrentVisualStyle(VisualStyle& style);
// The standard style of a type ("Hidden" for hidden, "Wireframe" for 3D
// wireframe, else the standard name of the type), names compared without
// regard to case.
bool getVSObjIdFromType(OdGiVisualStyle::Type type, OdDbObjectId& id);
// Dictionary name and display name from the style's id and type.
void getVisualStyleName(VisualStyle& style);
// Whether a viewport record or a paper-space viewport shows the style.
bool isUsedbyViewport(const OdDbObjectId& styleId);
// Sets the style of the current viewport; tells the user when the viewport
// is on a locked layer.
void setViewStyle(OdDbObjectId styleId);
// The display name of a style given its type and dictionary name.
void translateVisualStyleName2Local(OdGiVisualStyle::Type type, const CString& name, CString& displayName);
// Switch the current viewport to the standard 2D or 3D wireframe style.
// -5002 (with a message) while paper space itself is current; otherwise
// the result of getCurrentVisualStyle, style describing the style that was
// current before.
int vscurrent2D(VisualStyle& style);
int vscurrent3D(VisualStyle& style);

}  // namespace VisualStyleComn

#pragma GCC visibility pop
