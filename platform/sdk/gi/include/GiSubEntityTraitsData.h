// The sub-entity traits as plain data (what a drawable set, or what they
// resolve to), and a traits object that keeps its values in such data.
#pragma once

#include "GiDrawable.h"
#include "GiWorldDraw.h"

class OdGiSubEntityTraitsData {
 public:
  OdGiSubEntityTraitsData() { m_color.setColorIndex(OdCmEntityColor::kACIbyLayer); }

  const OdCmEntityColor& trueColor() const { return m_color; }
  void setTrueColor(const OdCmEntityColor& c) { m_color = c; }
  OdUInt16 color() const { return OdUInt16(m_color.colorIndex()); }
  void setColor(OdUInt16 index) { m_color.setColorIndex(OdInt16(index)); }
  OdDbObjectId layer() const { return m_layer; }
  void setLayer(const OdDbObjectId& id) { m_layer = id; }
  OdDbObjectId lineType() const { return m_lineType; }
  void setLineType(const OdDbObjectId& id) { m_lineType = id; }
  OdGiFillType fillType() const { return m_fillType; }
  void setFillType(OdGiFillType t) { m_fillType = t; }
  OdInt32 lineWeight() const { return m_lineWeight; }
  void setLineWeight(OdInt32 w) { m_lineWeight = w; }
  double lineTypeScale() const { return m_lineTypeScale; }
  void setLineTypeScale(double s) { m_lineTypeScale = s; }
  double thickness() const { return m_thickness; }
  void setThickness(double t) { m_thickness = t; }
  OdDb::PlotStyleNameType plotStyleNameType() const { return m_plotStyleType; }
  OdDbObjectId plotStyleNameId() const { return m_plotStyleId; }
  void setPlotStyleName(OdDb::PlotStyleNameType t, const OdDbObjectId& id) {
    m_plotStyleType = t;
    m_plotStyleId = id;
  }
  OdDbObjectId material() const { return m_material; }
  void setMaterial(const OdDbObjectId& id) { m_material = id; }
  const OdGiMapper* mapper() const { return m_mapper; }
  void setMapper(const OdGiMapper* m) { m_mapper = m; }
  OdDbObjectId visualStyle() const { return m_visualStyle; }
  void setVisualStyle(const OdDbObjectId& id) { m_visualStyle = id; }
  const OdCmTransparency& transparency() const { return m_transparency; }
  void setTransparency(const OdCmTransparency& t) { m_transparency = t; }
  OdUInt32 drawFlags() const { return m_drawFlags; }
  void setDrawFlags(OdUInt32 f) { m_drawFlags = f; }
  bool selectionGeom() const { return m_selectionGeom; }
  void setSelectionGeom(bool on) { m_selectionGeom = on; }
  OdGiSubEntityTraits::ShadowFlags shadowFlags() const { return m_shadowFlags; }
  void setShadowFlags(OdGiSubEntityTraits::ShadowFlags f) { m_shadowFlags = f; }
  bool sectionable() const { return m_sectionable; }
  void setSectionable(bool on) { m_sectionable = on; }
  OdGiSubEntityTraits::SelectionFlags selectionFlags() const { return m_selectionFlags; }
  void setSelectionFlags(OdGiSubEntityTraits::SelectionFlags f) { m_selectionFlags = f; }
  const OdCmEntityColor& secondaryTrueColor() const { return m_secondaryColor; }
  void setSecondaryTrueColor(const OdCmEntityColor& c) { m_secondaryColor = c; }
  OdGsMarker selectionMarker() const { return m_marker; }
  void setSelectionMarker(OdGsMarker m) { m_marker = m; }
  const OdGeVector3d* fillPlane() const { return m_hasFillPlane ? &m_fillPlane : nullptr; }
  void setFillPlane(const OdGeVector3d* n) {
    m_hasFillPlane = n != nullptr;
    if (n) m_fillPlane = *n;
  }
  OdUInt32 highlightFlags() const { return m_highlightFlags; }
  void setHighlightFlags(OdUInt32 f) { m_highlightFlags = f; }

  // Which traits differ between two sets (SubEntityTraitsChanges bits).
  OdUInt32 compare(const OdGiSubEntityTraitsData& other) const;
  bool operator==(const OdGiSubEntityTraitsData& other) const { return compare(other) == 0; }

 private:
  OdCmEntityColor m_color;
  OdDbObjectId m_layer;
  OdDbObjectId m_lineType;
  OdGiFillType m_fillType = kOdGiFillNever;
  OdInt32 m_lineWeight = -1;  // by layer
  double m_lineTypeScale = 1.0;
  double m_thickness = 0.0;
  OdDb::PlotStyleNameType m_plotStyleType = OdDb::kPlotStyleNameByLayer;
  OdDbObjectId m_plotStyleId;
  OdDbObjectId m_material;
  const OdGiMapper* m_mapper = nullptr;
  OdDbObjectId m_visualStyle;
  OdCmTransparency m_transparency;
  OdUInt32 m_drawFlags = 0;
  bool m_selectionGeom = false;
  OdGiSubEntityTraits::ShadowFlags m_shadowFlags = OdGiSubEntityTraits::kShadowsCastAndReceive;
  bool m_sectionable = false;
  OdGiSubEntityTraits::SelectionFlags m_selectionFlags = OdGiSubEntityTraits::kNoSelectionFlags;
  OdCmEntityColor m_secondaryColor = OdCmEntityColor(OdCmEntityColor::kNone);
  OdGsMarker m_marker = -1;
  bool m_hasFillPlane = false;
  OdGeVector3d m_fillPlane;
  OdUInt32 m_highlightFlags = 0;
};

// A traits object whose values are an OdGiSubEntityTraitsData.
class OdGiSubEntityTraitsDataHolder : public OdGiDrawableTraits {
 public:
  OdGiSubEntityTraitsData& data() { return m_data; }
  const OdGiSubEntityTraitsData& data() const { return m_data; }
  void setData(const OdGiSubEntityTraitsData& d) { m_data = d; }

  void setColor(OdUInt16 c) override { m_data.setColor(c); }
  OdUInt16 color() const override { return m_data.color(); }
  void setTrueColor(const OdCmEntityColor& c) override { m_data.setTrueColor(c); }
  OdCmEntityColor trueColor() const override { return m_data.trueColor(); }
  void setLineWeight(OdInt32 w) override { m_data.setLineWeight(w); }
  OdInt32 lineWeight() const override { return m_data.lineWeight(); }
  void setFillType(OdGiFillType t) override { m_data.setFillType(t); }
  OdGiFillType fillType() const override { return m_data.fillType(); }
  void setSelectionMarker(OdGsMarker m) override { m_data.setSelectionMarker(m); }
  OdGsMarker selectionMarker() const override { return m_data.selectionMarker(); }
  void setLayer(const OdDbObjectId& id) override { m_data.setLayer(id); }
  OdDbObjectId layer() const override { return m_data.layer(); }
  void setLineType(const OdDbObjectId& id) override { m_data.setLineType(id); }
  OdDbObjectId lineType() const override { return m_data.lineType(); }
  void setFillPlane(const OdGeVector3d* n) override { m_data.setFillPlane(n); }
  bool fillPlane(OdGeVector3d& n) override {
    if (!m_data.fillPlane()) return false;
    n = *m_data.fillPlane();
    return true;
  }
  void setLineTypeScale(double s) override { m_data.setLineTypeScale(s); }
  double lineTypeScale() const override { return m_data.lineTypeScale(); }
  void setThickness(double t) override { m_data.setThickness(t); }
  double thickness() const override { return m_data.thickness(); }
  void setPlotStyleName(OdDb::PlotStyleNameType t, const OdDbObjectId& id) override { m_data.setPlotStyleName(t, id); }
  OdDb::PlotStyleNameType plotStyleNameType() const override { return m_data.plotStyleNameType(); }
  OdDbObjectId plotStyleNameId() const override { return m_data.plotStyleNameId(); }
  void setMaterial(const OdDbObjectId& id) override { m_data.setMaterial(id); }
  OdDbObjectId material() const override { return m_data.material(); }
  void setMapper(const OdGiMapper* m) override { m_data.setMapper(m); }
  const OdGiMapper* mapper() const override { return m_data.mapper(); }
  void setVisualStyle(const OdDbObjectId& id) override { m_data.setVisualStyle(id); }
  OdDbObjectId visualStyle() const override { return m_data.visualStyle(); }
  void setTransparency(const OdCmTransparency& t) override { m_data.setTransparency(t); }
  OdCmTransparency transparency() const override { return m_data.transparency(); }
  void setDrawFlags(OdUInt32 f) override { m_data.setDrawFlags(f); }
  OdUInt32 drawFlags() const override { return m_data.drawFlags(); }
  void setSelectionGeom(bool on) override { m_data.setSelectionGeom(on); }
  bool selectionGeom() const override { return m_data.selectionGeom(); }
  void setShadowFlags(ShadowFlags f) override { m_data.setShadowFlags(f); }
  ShadowFlags shadowFlags() const override { return m_data.shadowFlags(); }
  void setSectionable(bool on) override { m_data.setSectionable(on); }
  bool sectionable() const override { return m_data.sectionable(); }
  void setSelectionFlags(SelectionFlags f) override { m_data.setSelectionFlags(f); }
  SelectionFlags selectionFlags() const override { return m_data.selectionFlags(); }
  void setSecondaryTrueColor(const OdCmEntityColor& c) override { m_data.setSecondaryTrueColor(c); }
  OdCmEntityColor secondaryTrueColor() const override { return m_data.secondaryTrueColor(); }
  void setHighlightFlags(OdUInt32 f) override { m_data.setHighlightFlags(f); }
  OdUInt32 highlightFlags() const override { return m_data.highlightFlags(); }

 private:
  OdGiSubEntityTraitsData m_data;
};
