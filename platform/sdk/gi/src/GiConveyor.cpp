#include "GiConveyorNode.h"

#include <mutex>

#include "DbDatabase.h"
#include "GiBaseVectorizer.h"
#include "GiContextForDbDatabase.h"
#include "GiGeometrySimplifier.h"
#include "GiHLRemover.h"
#include "GiLinetyper.h"
#include "GiOrthoClipper.h"
#include "GiPerspectivePreprocessor.h"
#include "GiSubEntityTraitsData.h"
#include "GiXform.h"
#include "RxDictionary.h"

OdGiEmptyGeometry OdGiEmptyGeometry::kVoid;

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiConveyorNode, OdRxObject)

void oddbInitClasses();
void odgiInitXformClasses();

// Registers the classes of the graphics interfaces once (after the
// database's, whose drawable class they build on).
void odgiInitialize() {
  static std::mutex m;
  oddbInitClasses();
  std::lock_guard<std::mutex> lock(m);
  // Each registration happens once; after the class system was taken down
  // and set up again they are made again.
  if (OdGiConveyorNode::g_pDesc && OdGiLinetyper::g_pDesc) return;
  OdGiConveyorNode::rxInit();
  OdGiContext::rxInit();
  OdGiSelfGdiDrawable::rxInit();
  OdGiMetafile::rxInit();
  OdGiContextForDbDatabase::rxInit();
  odgiInitXformClasses();
}

// ---- default primitives of the conveyor geometry ---------------------------------

void OdGiConveyorGeometry::polyPointsProc(OdInt32 n, const OdGePoint3d* pts, OdGsMarker marker) {
  for (OdInt32 i = 0; pts && i < n; ++i) {
    OdGePoint3d dot[2] = {pts[i], pts[i]};
    polylineProc(2, dot, nullptr, nullptr, marker);
  }
}

void OdGiConveyorGeometry::lineSegsProc(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal,
                                        OdGsMarker marker) {
  for (OdInt32 i = 0; pts && i < n; ++i) polylineProc(2, pts + 2 * i, pNormal, nullptr, marker);
}

void OdGiConveyorGeometry::dashLineSegsProc(const OdGeMultiDashLine3d& d, const OdGeVector3d* pNormal,
                                            OdGsMarker marker) {
  for (unsigned int i = 0; i < d.starts.size() && i < d.counts.size(); ++i) {
    OdInt32 s = d.starts[i], c = d.counts[i];
    if (s < 0 || c < 2 || OdUInt32(s + c) > d.points.size()) continue;
    polylineProc(c, d.points.asArrayPtr() + s, pNormal, nullptr, marker);
  }
}

void OdGiConveyorGeometry::dashLineSegsProc(OdInt32 count, const OdGeDashLine3d* dashes, const OdGeVector3d* pNormal,
                                            OdGsMarker marker) {
  for (OdInt32 i = 0; dashes && i < count; ++i) {
    OdGePoint3d pts[2] = {dashes[i].start, dashes[i].end};
    polylineProc(2, pts, pNormal, nullptr, marker);
  }
}

void OdGiConveyorGeometry::polypointProc(OdInt32 n, const OdGePoint3d* pts, const OdCmEntityColor*,
                                         const OdCmTransparency*, const OdGeVector3d*, const OdGeVector3d*,
                                         const OdGsMarker* markers, OdInt32) {
  for (OdInt32 i = 0; pts && i < n; ++i) {
    OdGePoint3d dot[2] = {pts[i], pts[i]};
    polylineProc(2, dot, nullptr, nullptr, markers ? markers[i] : -1);
  }
}

void OdGiConveyorGeometry::rowOfDotsProc(OdInt32 n, const OdGePoint3d& start, const OdGeVector3d& step) {
  for (OdInt32 i = 0; i < n; ++i) {
    OdGePoint3d p = start + step * double(i);
    OdGePoint3d dot[2] = {p, p};
    polylineProc(2, dot, nullptr, nullptr, -1);
  }
}

// ---- inputs, outputs and nodes -------------------------------------------------------

void OdGiConveyorInputImpl::setEntry(OdGiConveyorGeometry* entry) {
  m_entry = entry;
  for (OdGiConveyorOutput* s : m_sources) s->setDestGeometry(m_entry ? *m_entry : OdGiEmptyGeometry::kVoid);
}

void OdGiConveyorInputImpl::addSourceNode(OdGiConveyorOutput& sourceNode) {
  for (OdGiConveyorOutput* s : m_sources)
    if (s == &sourceNode) return;
  m_sources.push_back(&sourceNode);
  sourceNode.setDestGeometry(m_entry ? *m_entry : OdGiEmptyGeometry::kVoid);
}

void OdGiConveyorInputImpl::removeSourceNode(OdGiConveyorOutput& sourceNode) {
  for (auto it = m_sources.begin(); it != m_sources.end(); ++it) {
    if (*it == &sourceNode) {
      m_sources.erase(it);
      sourceNode.setDestGeometry(OdGiEmptyGeometry::kVoid);
      return;
    }
  }
}

OdGiConveyorNodeBase::OdGiConveyorNodeBase() : m_input(this), m_output(*this) {}

void OdGiConveyorNodeBase::Output::setDestGeometry(OdGiConveyorGeometry& destGeometry) {
  OdGiConveyorOutputImpl::setDestGeometry(destGeometry);
  m_owner.setDestination(&destGeometry);
}

// ---- traits data ---------------------------------------------------------------------

OdUInt32 OdGiSubEntityTraitsData::compare(const OdGiSubEntityTraitsData& o) const {
  OdUInt32 d = 0;
  if (m_color != o.m_color) d |= OdGiSubEntityTraits::kColorChanged;
  if (m_layer != o.m_layer) d |= OdGiSubEntityTraits::kLayerChanged;
  if (m_lineType != o.m_lineType) d |= OdGiSubEntityTraits::kLineTypeChanged;
  if (m_fillType != o.m_fillType) d |= OdGiSubEntityTraits::kFillTypeChanged;
  if (m_lineWeight != o.m_lineWeight) d |= OdGiSubEntityTraits::kLineWeightChanged;
  if (m_lineTypeScale != o.m_lineTypeScale) d |= OdGiSubEntityTraits::kLineTypeScaleChanged;
  if (m_thickness != o.m_thickness) d |= OdGiSubEntityTraits::kThicknessChanged;
  if (m_plotStyleType != o.m_plotStyleType || m_plotStyleId != o.m_plotStyleId)
    d |= OdGiSubEntityTraits::kPlotStyleChanged;
  if (m_material != o.m_material) d |= OdGiSubEntityTraits::kMaterialChanged;
  if (m_mapper != o.m_mapper) d |= OdGiSubEntityTraits::kMapperChanged;
  if (m_visualStyle != o.m_visualStyle) d |= OdGiSubEntityTraits::kVisualStyleChanged;
  if (m_transparency != o.m_transparency) d |= OdGiSubEntityTraits::kTransparencyChanged;
  if (m_drawFlags != o.m_drawFlags) d |= OdGiSubEntityTraits::kDrawFlagsChanged;
  if (m_selectionGeom != o.m_selectionGeom) d |= OdGiSubEntityTraits::kSelectionGeomChanged;
  if (m_shadowFlags != o.m_shadowFlags) d |= OdGiSubEntityTraits::kShadowFlagsChanged;
  if (m_sectionable != o.m_sectionable) d |= OdGiSubEntityTraits::kSectionableChanged;
  if (m_selectionFlags != o.m_selectionFlags) d |= OdGiSubEntityTraits::kSelectionFlagsChanged;
  if (m_secondaryColor != o.m_secondaryColor) d |= OdGiSubEntityTraits::kSecColorChanged;
  return d;
}
