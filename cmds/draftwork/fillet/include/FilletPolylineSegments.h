// Polyline segment operations of the corner commands that other commands
// reuse: moving one end of a line or arc segment of a light-weight
// polyline to a point.
#pragma once

class OdDbPolyline;
class OdGePoint3d;

// Moves the start (atStart) or the end of the line or arc segment at
// segment to a point (WCS), dropping the vertices beyond it; a closed
// polyline is opened first. At the start the segment becomes the first
// one (segment is set to 0); at the end the last one (segment is set to
// the last segment) and the last vertex takes lastBulge. An arc segment
// keeps its centre and turning sense; a line segment that becomes shorter
// keeps the width it had at the new end. Answers 0, 3 when the segment is
// neither a line nor an arc, 24 when the polyline has no segment there, or
// the code of a failed polyline operation.
int trimLwPolylineSegmentToPoint(OdDbPolyline* polyline, bool atStart, int& segment, const OdGePoint3d& point,
                                 void* unused, double lastBulge);
