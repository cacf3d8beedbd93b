// Functions of the drawings SDK around hatches: the outline of a text-like
// entity as plane edges (a boundary for islands), and the pattern origin of
// a hatch made independent of the current UCS.
#pragma once

#include <string>
#include <vector>

#include "GeCurve2dPtrArray.h"
#include "OdResult.h"
#include "OdString.h"

class OdDbEntity;
class OdDbHatch;
class OdGePlane;

// The outline of a text, paragraph text, tolerance frame, 2D solid or trace
// as 2D edges in the plane (its x and y after projecting onto it): the box
// the text takes, or with textOutline the outlines of its glyphs. With
// keepCurves false only line segments are made. eInvalidInput for other
// kinds; the edges are appended and belong to the caller.
OdResult oddbCreateEdgesFromEntity(const OdDbEntity* entity, const OdGePlane& plane, bool keepCurves,
                                   bool textOutline, OdGeCurve2dPtrArray& edges);

// Re-bases the pattern lines of a hatch on the world coordinate system (the
// pattern keeps its angle and spacing in the hatch plane whatever the
// current UCS); eOk, or eInvalidInput for a null hatch.
OdResult oddbSetHatchPatternUnucs(OdDbHatch* hatch);

// The faulty lines of a pattern file ("line N: what is wrong"), each a
// line the file's patterns leave out; false when the file cannot be read.
bool oddbPatternFileProblems(const OdString& path, std::vector<std::wstring>& problems);
