#include "transformpattern.h"

#include "hxdbUcs.h"
#include "hxed.h"

void applyTransformSelectOptions(RxSelectSet& selection, const TransformSelectOptions& options) {
  selection.trackLastPoint = options.trackLastPoint;
  selection.setRejectNonCurrentSpace(options.rejectNonCurrentSpace);
  selection.setRejectPaperSpaceViewport(options.rejectPaperSpaceViewport);
  selection.setFilterLockedLayer(options.filterLockedLayer);
  selection.setSubentity(options.subentity);
}

SelectionHighlight::SelectionHighlight(RxSelectSet& selection, bool on) : m_selection(selection), m_on(on) {
  if (m_on) m_selection.hilight(true);
}

SelectionHighlight::~SelectionHighlight() {
  if (m_on) m_selection.hilight(false);
}

int askBasePoint(int initFlags, const wchar_t* keywords, const wchar_t* prompt, OdGePoint3d& wcsPoint) {
  hxedInitGet(initFlags, keywords);
  ads_point p = {0.0, 0.0, 0.0};
  int r = hxedGetPoint(nullptr, prompt, p);
  if (r == RTNORM) wcsPoint = ucsToWcsPoint(OdGePoint3d(p[0], p[1], p[2]));
  return r;
}

namespace {

OdGePoint3d convertPoint(const OdGePoint3d& p, bool toWcs) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  if (toWcs)
    hxdbUcs2Wcs(in, out, false);
  else
    hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGeVector3d convertVector(const OdGeVector3d& v, bool toWcs) {
  double in[3] = {v.x, v.y, v.z}, out[3] = {v.x, v.y, v.z};
  if (toWcs)
    hxdbUcs2Wcs(in, out, true);
  else
    hxdbWcs2Ucs(in, out, true);
  return OdGeVector3d(out[0], out[1], out[2]);
}

}  // namespace

OdGePoint3d ucsToWcsPoint(const OdGePoint3d& ucs) { return convertPoint(ucs, true); }
OdGePoint3d wcsToUcsPoint(const OdGePoint3d& wcs) { return convertPoint(wcs, false); }
OdGeVector3d ucsToWcsVector(const OdGeVector3d& ucs) { return convertVector(ucs, true); }
OdGeVector3d wcsToUcsVector(const OdGeVector3d& wcs) { return convertVector(wcs, false); }
OdGePoint3d ucsOriginInWcs() { return ucsToWcsPoint(OdGePoint3d::kOrigin); }

OdGeVector3d basePointAsDisplacement(const OdGePoint3d& wcsBase) {
  return ucsToWcsVector(wcsToUcsPoint(wcsBase).asVector());
}
