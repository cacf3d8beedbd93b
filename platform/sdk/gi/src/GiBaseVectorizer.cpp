#include "GiBaseVectorizer.h"

#include <cwchar>
#include <unordered_map>

#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "GeEllipArc3d.h"
#include "GeNurbCurve3d.h"
#include "GiNodesImpl.h"
#include "GiTextStyle.h"
#include "OdFont.h"
#include "OdError.h"

void odgiInitialize();

struct OdGiLayerCache {
  std::unordered_map<OdUInt32, OdGiBaseVectorizer::LayerTraits> map;
  OdGiBaseVectorizer::LayerTraits none;
};

// What a drawable that nests others (a block reference) hands to them: its
// effective traits for ByBlock, and its layer for entities on layer 0.
struct OdGiBaseVectorizer::Container {
  OdGiSubEntityTraitsData effective;
  bool suppressed = false;
};

namespace {
// A context for drawing without a database (a drawable drawn on its own).
class NullContext : public OdGiContext {
 public:
  OdDbDatabase* database() const override { return nullptr; }
  OdGiDrawablePtr openDrawable(const OdDbObjectId& id) override {
    return OdGiDrawable::cast(id.openObject().get());
  }
  void addRef() override {}
  void release() override {}
};
NullContext g_nullContext;
}  // namespace

OdGiBaseVectorizer::OdGiBaseVectorizer() : m_modelDeviation(*this, false), m_eyeDeviation(*this, true) {
  odgiInitialize();
  m_pLinetyper = odgiCreateLinetyper();
  m_pXform = odgiCreateXform();
  m_pXform->input().addSourceNode(m_pLinetyper->output());
  // What is drawn enters the conveyor at the linetyper.
  m_pLinetyper->input().addSourceNode(m_entryOut);
  m_pLinetyper->setDrawContext(this);
  m_entity.setColor(OdCmEntityColor::kACIforeground);
}

OdGiBaseVectorizer::~OdGiBaseVectorizer() = default;

void OdGiBaseVectorizer::setContext(OdGiContext* pContext) {
  m_pContext = pContext;
  clearLayerCache();
}

OdGiContext& OdGiBaseVectorizer::giContext() const { return m_pContext ? *m_pContext : g_nullContext; }

OdDbDatabase* OdGiBaseVectorizer::database() const {
  if (m_pContext && m_pContext->database()) return m_pContext->database();
  return nullptr;
}

void OdGiBaseVectorizer::setEyeToOutputTransform(const OdGeMatrix3d& eyeToOutput) {
  m_eyeToOutput = eyeToOutput;
  updateModelTransform();
}

void OdGiBaseVectorizer::setWorldToEyeTransform(const OdGeMatrix3d& worldToEye) {
  // The output stays in the same coordinates until told otherwise: a new
  // view keeps handing out world coordinates.
  bool wasWorld = m_eyeToOutput * m_worldToEye == OdGeMatrix3d::kIdentity;
  m_worldToEye = worldToEye;
  if (wasWorld) m_eyeToOutput = worldToEye.inverse();
  updateModelTransform();
}

OdGeMatrix3d OdGiBaseVectorizer::getModelToWorldTransform() const {
  return m_modelStack.empty() ? OdGeMatrix3d::kIdentity : m_modelStack.back();
}

OdGeMatrix3d OdGiBaseVectorizer::getWorldToModelTransform() const { return getModelToWorldTransform().inverse(); }

void OdGiBaseVectorizer::updateModelTransform() {
  m_pXform->setTransform(m_eyeToOutput * m_worldToEye * getModelToWorldTransform());
}

void OdGiBaseVectorizer::pushModelTransform(const OdGeMatrix3d& xMat) {
  m_modelStack.push_back(getModelToWorldTransform() * xMat);
  updateModelTransform();
}

void OdGiBaseVectorizer::pushModelTransform(const OdGeVector3d& normal) {
  pushModelTransform(OdGeMatrix3d::planeToWorld(normal));
}

void OdGiBaseVectorizer::popModelTransform() {
  if (!m_modelStack.empty()) m_modelStack.pop_back();
  updateModelTransform();
}

void OdGiBaseVectorizer::pushClipBoundary(OdGiClipBoundary* pBoundary) { m_clipStack.push_back(pBoundary); }
void OdGiBaseVectorizer::popClipBoundary() {
  if (!m_clipStack.empty()) m_clipStack.pop_back();
}

OdGiConveyorGeometry& OdGiBaseVectorizer::entry() const { return m_entryOut.destGeometry(); }

// ---- layers --------------------------------------------------------------------------

void OdGiBaseVectorizer::clearLayerCache() { m_layers.reset(); }

const OdGiBaseVectorizer::LayerTraits& OdGiBaseVectorizer::layerTraits(const OdDbObjectId& layerId) const {
  if (!m_layers) m_layers.reset(new OdGiLayerCache);
  auto it = m_layers->map.find(layerId.rawValue());
  if (it != m_layers->map.end()) return it->second;
  LayerTraits t;
  t.color.setColorIndex(OdCmEntityColor::kACIforeground);
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(layerId.openObject().get());
  if (!layer.isNull()) {
    t.color = layer->color().entityColor();
    t.linetype = layer->linetypeObjectId();
    t.lineweight = layer->lineWeight();
    t.transparency = layer->transparency();
    t.off = layer->isOff();
    t.frozen = layer->isFrozen();
    t.plottable = layer->isPlottable();
  }
  return m_layers->map.emplace(layerId.rawValue(), t).first->second;
}

// ---- effective traits ----------------------------------------------------------------

void OdGiBaseVectorizer::updateEffectiveTraits() {
  OdGiSubEntityTraitsData eff = m_entity.data();
  const Container* cont = m_containers.size() > 1 ? &m_containers[m_containers.size() - 2] : nullptr;
  OdDbDatabase* db = database();
  if (!db && !eff.layer().isNull()) db = eff.layer().database();
  OdDbObjectId layerId = eff.layer();
  OdDbObjectId layer0 = db ? db->getLayerZeroId() : OdDbObjectId();
  // Entities on layer 0 inside a block take the layer of the reference.
  if (cont && (layerId.isNull() || layerId == layer0)) layerId = cont->effective.layer();
  if (layerId.isNull()) layerId = layer0;
  eff.setLayer(layerId);
  const LayerTraits& lt = layerTraits(layerId);

  OdCmEntityColor c = eff.trueColor();
  if (c.isByLayer()) c = lt.color;
  else if (c.isByBlock()) {
    if (cont) c = cont->effective.trueColor();
    else c.setColorIndex(OdCmEntityColor::kACIforeground);
  }
  if (c.isByLayer() || c.isByBlock()) c.setColorIndex(OdCmEntityColor::kACIforeground);
  eff.setTrueColor(c);

  OdDbObjectId ltype = eff.lineType();
  OdDbObjectId byLayer = db ? db->getLinetypeByLayerId() : OdDbObjectId();
  OdDbObjectId byBlock = db ? db->getLinetypeByBlockId() : OdDbObjectId();
  if (ltype.isNull() || ltype == byLayer) ltype = lt.linetype;
  else if (ltype == byBlock) ltype = cont ? cont->effective.lineType() : OdDbObjectId();
  if (ltype == byLayer || ltype == byBlock) ltype = OdDbObjectId();
  eff.setLineType(ltype);

  OdInt32 lw = eff.lineWeight();
  if (lw == OdDb::kLnWtByLayer) lw = lt.lineweight;
  else if (lw == OdDb::kLnWtByBlock) lw = cont ? cont->effective.lineWeight() : OdInt32(OdDb::kLnWtByLwDefault);
  if (lw == OdDb::kLnWtByLayer || lw == OdDb::kLnWtByBlock) lw = OdDb::kLnWtByLwDefault;
  eff.setLineWeight(lw);

  OdCmTransparency tr = eff.transparency();
  if (tr.isByLayer()) tr = lt.transparency;
  else if (tr.isByBlock()) tr = cont ? cont->effective.transparency() : OdCmTransparency(OdUInt8(255));
  if (!tr.isByAlpha()) tr = OdCmTransparency(OdUInt8(255));
  eff.setTransparency(tr);

  bool wasSuppressed = m_suppressed;
  m_suppressed = (lt.off && !(m_flags & kDrawLayerOff)) || (lt.frozen && !(m_flags & kDrawLayerFrozen)) ||
                 !layerVisibleInView(layerId);
  if (!m_containers.empty()) {
    m_containers.back().effective = eff;
    m_containers.back().suppressed = m_suppressed;
  }
  bool changed = m_effective.data().compare(eff) != 0 || wasSuppressed != m_suppressed ||
                 m_effective.data().selectionMarker() != eff.selectionMarker();
  m_effective.setData(eff);
  m_traitsModified = false;
  if (changed) affectTraits(eff);
}

bool OdGiBaseVectorizer::primitivesSuppressed() {
  if (m_traitsModified) updateEffectiveTraits();
  return m_suppressed || m_abort;
}

#define OD_TRAIT_SETTER(setter, type)      \
  void OdGiBaseVectorizer::setter(type v) { \
    m_entity.setter(v);                     \
    m_traitsModified = true;                \
  }
OD_TRAIT_SETTER(setColor, OdUInt16)
OD_TRAIT_SETTER(setTrueColor, const OdCmEntityColor&)
OD_TRAIT_SETTER(setLineWeight, OdInt32)
OD_TRAIT_SETTER(setFillType, OdGiFillType)
OD_TRAIT_SETTER(setSelectionMarker, OdGsMarker)
OD_TRAIT_SETTER(setLayer, const OdDbObjectId&)
OD_TRAIT_SETTER(setLineType, const OdDbObjectId&)
OD_TRAIT_SETTER(setFillPlane, const OdGeVector3d*)
OD_TRAIT_SETTER(setLineTypeScale, double)
OD_TRAIT_SETTER(setThickness, double)
OD_TRAIT_SETTER(setMaterial, const OdDbObjectId&)
OD_TRAIT_SETTER(setMapper, const OdGiMapper*)
OD_TRAIT_SETTER(setVisualStyle, const OdDbObjectId&)
OD_TRAIT_SETTER(setTransparency, const OdCmTransparency&)
OD_TRAIT_SETTER(setDrawFlags, OdUInt32)
OD_TRAIT_SETTER(setSelectionGeom, bool)
OD_TRAIT_SETTER(setShadowFlags, ShadowFlags)
OD_TRAIT_SETTER(setSectionable, bool)
OD_TRAIT_SETTER(setSelectionFlags, SelectionFlags)
OD_TRAIT_SETTER(setSecondaryTrueColor, const OdCmEntityColor&)
#undef OD_TRAIT_SETTER

void OdGiBaseVectorizer::setPlotStyleName(OdDb::PlotStyleNameType t, const OdDbObjectId& id) {
  m_entity.setPlotStyleName(t, id);
  m_traitsModified = true;
}

// ---- drawing drawables ---------------------------------------------------------------

bool OdGiBaseVectorizer::needDraw(OdUInt32 drawableFlags) {
  if ((drawableFlags & OdGiDrawable::kDrawableIsInvisible) && !(m_flags & kDrawInvisibleEntities)) return false;
  if (m_traitsModified) updateEffectiveTraits();
  const LayerTraits& lt = layerTraits(m_effective.data().layer());
  if (lt.frozen && !(m_flags & kDrawLayerFrozen)) return false;
  if (!layerVisibleInView(m_effective.data().layer())) return false;
  // A reference on a layer that is off still shows what it holds on other
  // layers; anything else on such a layer is not drawn.
  if (lt.off && !(m_flags & kDrawLayerOff) && !(drawableFlags & OdGiDrawable::kDrawableUsesNesting) &&
      (drawableFlags & OdGiDrawable::kDrawableIsAnEntity))
    return false;
  return true;
}

const OdGiDrawable* OdGiBaseVectorizer::currentDrawable() const { return m_pPath ? m_pPath->drawable() : nullptr; }

bool OdGiBaseVectorizer::drawDrawable(const OdGiDrawable* pDrawable) {
  if (!pDrawable || regenAbort()) return false;
  // A block that holds itself through a damaged drawing cannot recurse
  // without end.
  if (m_depth >= 64) return false;
  OdGiSubEntityTraitsDataHolder savedEntity;
  savedEntity.setData(m_entity.data());
  OdGiSubEntityTraitsData savedEffective = m_effective.data();
  bool savedSuppressed = m_suppressed;

  // Defaults a drawable without attributes of its own draws with.
  OdGiSubEntityTraitsData fresh;
  fresh.setColor(OdCmEntityColor::kACIbyLayer);
  m_entity.setData(fresh);
  m_containers.push_back(Container());
  m_traitsModified = true;
  OdUInt32 flags = pDrawable->setAttributes(this);
  // A drawable that is no entity (a block drawn by a reference) draws with
  // the traits of what draws it, so ByBlock and layer 0 reach through it.
  if (!(flags & OdGiDrawable::kDrawableIsAnEntity) && m_containers.size() >= 2 && flags == 0) {
    m_entity.setData(m_containers[m_containers.size() - 2].effective);
    m_traitsModified = true;
  }
  bool drawn = false;
  if (needDraw(flags)) {
    OdGiPathNodeImpl node(m_pPath, pDrawable, pDrawable->id());
    const OdGiPathNodeImpl* savedPath = m_pPath;
    m_pPath = &node;
    ++m_depth;
    beginDrawable(pDrawable);
    try {
      bool done = pDrawable->worldDraw(static_cast<OdGiWorldDraw*>(this));
      if (!done && !(m_flags & kSuppressViewportDraw) && !regenAbort())
        pDrawable->viewportDraw(static_cast<OdGiViewportDraw*>(this));
    } catch (...) {
      endDrawable(pDrawable);
      --m_depth;
      m_pPath = savedPath;
      m_containers.pop_back();
      m_entity.setData(savedEntity.data());
      m_traitsModified = true;
      throw;
    }
    endDrawable(pDrawable);
    --m_depth;
    m_pPath = savedPath;
    drawn = true;
  }
  m_containers.pop_back();
  m_entity.setData(savedEntity.data());
  m_effective.setData(savedEffective);
  m_suppressed = savedSuppressed;
  m_traitsModified = true;
  return drawn;
}

OdGiGeometry& OdGiBaseVectorizer::rawGeometry() const {
  return const_cast<OdGiGeometry&>(static_cast<const OdGiGeometry&>(static_cast<const OdGiWorldGeometry&>(*this)));
}
OdGiWorldGeometry& OdGiBaseVectorizer::worldGeometry() const {
  return const_cast<OdGiWorldGeometry&>(static_cast<const OdGiWorldGeometry&>(*this));
}
OdGiViewportGeometry& OdGiBaseVectorizer::viewportGeometry() const {
  return const_cast<OdGiViewportGeometry&>(static_cast<const OdGiViewportGeometry&>(*this));
}
OdGiSubEntityTraits& OdGiBaseVectorizer::subEntityTraits() const {
  return const_cast<OdGiSubEntityTraits&>(static_cast<const OdGiSubEntityTraits&>(
      static_cast<const OdGiDrawableTraits&>(*this)));
}
bool OdGiBaseVectorizer::regenAbort() const { return m_abort || (m_pContext && m_pContext->regenAbort()); }

double OdGiBaseVectorizer::deviation(const OdGiDeviationType, const OdGePoint3d&) const { return 0.0; }

double OdGiBaseVectorizer::ModelDeviation::deviation(const OdGiDeviationType type, const OdGePoint3d& p) const {
  OdGePoint3d w = p;
  if (!m_eye) w.transformBy(m_owner.getModelToWorldTransform());
  double d = m_owner.deviation(type, w);
  if (d <= 0) return 0;
  double s = m_eye ? m_owner.m_worldToEye.scale() : m_owner.getModelToWorldTransform().scale();
  if (m_eye) return d * (s > 0 ? s : 1.0);
  return s > 0 ? d / s : d;
}

// ---- geometry ------------------------------------------------------------------------

#define OD_GEOM_GUARD \
  if (primitivesSuppressed()) return

void OdGiBaseVectorizer::circle(const OdGePoint3d& c, double r, const OdGeVector3d& n) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().circleProc(c, r, n, nullptr);
}
void OdGiBaseVectorizer::circle(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().circleProc(a, b, c, nullptr);
}
void OdGiBaseVectorizer::circularArc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d& s,
                                     double sw, OdGiArcType t) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().circularArcProc(c, r, n, s, sw, t, nullptr);
}
void OdGiBaseVectorizer::circularArc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, OdGiArcType t) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().circularArcProc(a, b, c, t, nullptr);
}
void OdGiBaseVectorizer::ellipArc(const OdGeEllipArc3d& arc, const OdGePoint3d* o, OdGiArcType t) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().ellipArcProc(arc, o, t, nullptr);
}
void OdGiBaseVectorizer::polyline(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, OdGsMarker m) {
  OD_GEOM_GUARD;
  if (m < 0) m = m_effective.data().selectionMarker();
  m_entryOut.destGeometry().polylineProc(n, p, nr, nullptr, m);
}
void OdGiBaseVectorizer::polygon(OdInt32 n, const OdGePoint3d* p) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().polygonProc(n, p, nullptr, nullptr);
}
void OdGiBaseVectorizer::polygon(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().polygonProc(n, p, nr, nullptr);
}
void OdGiBaseVectorizer::pline(const OdGiPolyline& p, OdUInt32 f, OdUInt32 n) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().plineProc(p, nullptr, f, n);
}
void OdGiBaseVectorizer::nurbs(const OdGeNurbCurve3d& c) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().nurbsProc(c);
}
void OdGiBaseVectorizer::xline(const OdGePoint3d& a, const OdGePoint3d& b) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().xlineProc(a, b);
}
void OdGiBaseVectorizer::ray(const OdGePoint3d& a, const OdGePoint3d& b) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().rayProc(a, b);
}
void OdGiBaseVectorizer::worldLine(const OdGePoint3d points[2]) {
  OD_GEOM_GUARD;
  OdGeMatrix3d toModel = getWorldToModelTransform();
  OdGePoint3d p[2] = {points[0], points[1]};
  p[0].transformBy(toModel);
  p[1].transformBy(toModel);
  m_entryOut.destGeometry().polylineProc(2, p, nullptr, nullptr, m_effective.data().selectionMarker());
}
void OdGiBaseVectorizer::polypoint(OdInt32 n, const OdGePoint3d* p, const OdCmEntityColor* c,
                                   const OdCmTransparency* t, const OdGeVector3d* nr, const OdGsMarker* m,
                                   OdInt32 s) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().polypointProc(n, p, c, t, nr, nullptr, m, s);
}
void OdGiBaseVectorizer::rowOfDots(OdInt32 n, const OdGePoint3d& s, const OdGeVector3d& d) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().rowOfDotsProc(n, s, d);
}
void OdGiBaseVectorizer::mesh(OdInt32 r, OdInt32 c, const OdGePoint3d* v, const OdGiEdgeData* e,
                              const OdGiFaceData* f, const OdGiVertexData* vd) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().meshProc(r, c, v, e, f, vd);
}
void OdGiBaseVectorizer::shell(OdInt32 nv, const OdGePoint3d* v, OdInt32 fs, const OdInt32* fl, const OdGiEdgeData* e,
                               const OdGiFaceData* f, const OdGiVertexData* vd) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().shellProc(nv, v, fs, fl, e, f, vd);
}
void OdGiBaseVectorizer::text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                              double height, double width, double oblique, const OdString& msg) {
  OdGiTextStyle style;
  style.setTextSize(height);
  style.setXScale(width);
  style.setObliquingAngle(oblique);
  // The drawing's default font.
  style.setFileName(OdString(L"txt"));
  text(position, normal, direction, msg.c_str(), msg.getLength(), false, &style);
}
void OdGiBaseVectorizer::text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                              const OdChar* msg, OdInt32 length, bool raw, const OdGiTextStyle* pStyle) {
  OD_GEOM_GUARD;
  if (!msg) return;
  OdGeVector3d dir = direction, n = normal;
  if (dir.isZeroLength()) dir = OdGeVector3d::kXAxis;
  if (n.isZeroLength()) n = OdGeVector3d::kZAxis;
  dir.normalize();
  n.normalize();
  OdGeVector3d up = n.crossProduct(dir);
  if (up.isZeroLength()) up = dir.perpVector();
  up.normalize();
  double h = pStyle && pStyle->textSize() > 0 ? pStyle->textSize() : 1.0;
  double w = pStyle ? pStyle->xScale() : 1.0;
  if (length < 0) length = OdInt32(wcslen(msg));
  // TrueType text goes whole to devices that draw it natively when the
  // context asks for text rather than outlines.
  if (pStyle && pStyle->isTtfFont() && giContext().ttfPolyDrawMode() == 0) {
    OdString resolved = odTextResolveCodes(msg, length, raw, nullptr);
    m_entryOut.destGeometry().ttfTextProc(position, dir * (h * w), up * h, resolved.c_str(), resolved.getLength(),
                                          pStyle, nullptr);
    return;
  }
  m_entryOut.destGeometry().textProc(position, dir * (h * w), up * h, msg, length, raw, pStyle, nullptr);
}
void OdGiBaseVectorizer::shape(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                               int shapeNumber, const OdGiTextStyle* pStyle) {
  OD_GEOM_GUARD;
  OdGeVector3d dir = direction.isZeroLength() ? OdGeVector3d::kXAxis : direction.normal();
  OdGeVector3d up = normal.crossProduct(dir).normal();
  double h = pStyle && pStyle->textSize() > 0 ? pStyle->textSize() : 1.0;
  double w = pStyle ? pStyle->xScale() : 1.0;
  m_entryOut.destGeometry().shapeProc(position, dir * (h * w), up * h, shapeNumber, pStyle, nullptr);
}
void OdGiBaseVectorizer::rasterImageDc(const OdGePoint3d& o, const OdGeVector3d& u, const OdGeVector3d& v,
                                       const OdGiRasterImage* i, const OdGePoint2d* b, OdUInt32 nb, bool t, double br,
                                       double c, double f) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().rasterImageProc(o, u, v, i, b, nb, t, br, c, f);
}
void OdGiBaseVectorizer::metafileDc(const OdGePoint3d& o, const OdGeVector3d& u, const OdGeVector3d& v,
                                    const OdGiMetafile* m, bool a, bool c) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().metafileProc(o, u, v, m, a, c);
}
void OdGiBaseVectorizer::ownerDrawDc(const OdGePoint3d& o, const OdGeVector3d& u, const OdGeVector3d& v,
                                     const OdGiSelfGdiDrawable* d, bool a, bool c) {
  OD_GEOM_GUARD;
  m_entryOut.destGeometry().ownerDrawDcProc(o, u, v, d, a, c);
}
void OdGiBaseVectorizer::polylineEye(OdUInt32 n, const OdGePoint3d* p) {
  OD_GEOM_GUARD;
  OdGeMatrix3d toModel = getWorldToModelTransform() * m_worldToEye.inverse();
  std::vector<OdGePoint3d> q(p, p + n);
  for (auto& x : q) x.transformBy(toModel);
  m_entryOut.destGeometry().polylineProc(OdInt32(n), q.data(), nullptr, nullptr, m_effective.data().selectionMarker());
}
void OdGiBaseVectorizer::polygonEye(OdUInt32 n, const OdGePoint3d* p) {
  OD_GEOM_GUARD;
  OdGeMatrix3d toModel = getWorldToModelTransform() * m_worldToEye.inverse();
  std::vector<OdGePoint3d> q(p, p + n);
  for (auto& x : q) x.transformBy(toModel);
  m_entryOut.destGeometry().polygonProc(OdInt32(n), q.data(), nullptr, nullptr);
}
