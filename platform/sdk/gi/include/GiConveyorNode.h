// Nodes of a vectorization conveyor. A node has an input that sources feed
// and an output that feeds its destination geometry; sources are chained
// with input().addSourceNode(source.output()).
#pragma once

#include <vector>

#include "GiConveyorGeometry.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdGiConveyorOutput;

class OdGiConveyorInput {
 public:
  virtual ~OdGiConveyorInput() = default;
  // The source now feeds this input (its destination becomes this node's geometry).
  virtual void addSourceNode(OdGiConveyorOutput& sourceNode) = 0;
  // The source feeds nothing any more (its destination becomes the void).
  virtual void removeSourceNode(OdGiConveyorOutput& sourceNode) = 0;
};

class OdGiConveyorOutput {
 public:
  virtual ~OdGiConveyorOutput() = default;
  virtual void setDestGeometry(OdGiConveyorGeometry& destGeometry) = 0;
  virtual OdGiConveyorGeometry& destGeometry() const = 0;
};

class OdGiConveyorNode : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGiConveyorNode);
  virtual OdGiConveyorInput& input() = 0;
  virtual OdGiConveyorOutput& output() = 0;
};
typedef OdSmartPtr<OdGiConveyorNode> OdGiConveyorNodePtr;

// A geometry that takes everything and draws nothing: the destination of a
// conveyor output that feeds nothing.
class OdGiEmptyGeometry : public OdGiConveyorGeometry {
 public:
  static OdGiEmptyGeometry kVoid;
  void plineProc(const OdGiPolyline&, const OdGeMatrix3d*, OdUInt32, OdUInt32) override {}
  void polylineProc(OdInt32, const OdGePoint3d*, const OdGeVector3d*, const OdGeVector3d*, OdGsMarker) override {}
  void polygonProc(OdInt32, const OdGePoint3d*, const OdGeVector3d*, const OdGeVector3d*) override {}
  void polyPointsProc(OdInt32, const OdGePoint3d*, OdGsMarker) override {}
  void lineSegsProc(OdInt32, const OdGePoint3d*, const OdGeVector3d*, OdGsMarker) override {}
  void xlineProc(const OdGePoint3d&, const OdGePoint3d&) override {}
  void rayProc(const OdGePoint3d&, const OdGePoint3d&) override {}
  void meshProc(OdInt32, OdInt32, const OdGePoint3d*, const OdGiEdgeData*, const OdGiFaceData*,
                const OdGiVertexData*) override {}
  void shellProc(OdInt32, const OdGePoint3d*, OdInt32, const OdInt32*, const OdGiEdgeData*, const OdGiFaceData*,
                 const OdGiVertexData*) override {}
  void circleProc(const OdGePoint3d&, double, const OdGeVector3d&, const OdGeVector3d*) override {}
  void circleProc(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&, const OdGeVector3d*) override {}
  void circularArcProc(const OdGePoint3d&, double, const OdGeVector3d&, const OdGeVector3d&, double, OdGiArcType,
                       const OdGeVector3d*) override {}
  void circularArcProc(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&, OdGiArcType,
                       const OdGeVector3d*) override {}
  void ellipArcProc(const OdGeEllipArc3d&, const OdGePoint3d*, OdGiArcType, const OdGeVector3d*) override {}
  void nurbsProc(const OdGeNurbCurve3d&) override {}
  void textProc(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, const OdChar*, OdInt32, bool,
                const OdGiTextStyle*, const OdGeVector3d*) override {}
  void shapeProc(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, int, const OdGiTextStyle*,
                 const OdGeVector3d*) override {}
  void rasterImageProc(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, const OdGiRasterImage*,
                       const OdGePoint2d*, OdUInt32, bool, double, double, double) override {}
  void metafileProc(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, const OdGiMetafile*, bool,
                    bool) override {}
  void polypointProc(OdInt32, const OdGePoint3d*, const OdCmEntityColor*, const OdCmTransparency*,
                     const OdGeVector3d*, const OdGeVector3d*, const OdGsMarker*, OdInt32) override {}
  void rowOfDotsProc(OdInt32, const OdGePoint3d&, const OdGeVector3d&) override {}
  void ttfPolygonProc(OdInt32, const OdGePoint3d*, OdInt32, const OdInt32*, const OdUInt8*,
                      const OdGiFaceData*) override {}
  void framePolylineProc(OdInt32, const OdGePoint3d*, const OdGeVector3d*, const OdGeVector3d*, OdGsMarker,
                         OdUInt32) override {}
};

// The output end of a node: where its geometry goes.
class OdGiConveyorOutputImpl : public OdGiConveyorOutput {
 public:
  void setDestGeometry(OdGiConveyorGeometry& destGeometry) override { m_dest = &destGeometry; }
  OdGiConveyorGeometry& destGeometry() const override { return *m_dest; }

 private:
  OdGiConveyorGeometry* m_dest = &OdGiEmptyGeometry::kVoid;
};

// The input end of a node: its sources all feed the node's entry geometry.
class OdGiConveyorInputImpl : public OdGiConveyorInput {
 public:
  explicit OdGiConveyorInputImpl(OdGiConveyorGeometry* entry = nullptr) : m_entry(entry) {}
  void setEntry(OdGiConveyorGeometry* entry);
  void addSourceNode(OdGiConveyorOutput& sourceNode) override;
  void removeSourceNode(OdGiConveyorOutput& sourceNode) override;
  const std::vector<OdGiConveyorOutput*>& sources() const { return m_sources; }

 private:
  OdGiConveyorGeometry* m_entry;
  std::vector<OdGiConveyorOutput*> m_sources;
};

// A geometry that hands every primitive on unchanged to a destination: the
// base of nodes that change only some primitives.
class OdGiGeometryForwarder : public OdGiConveyorGeometry {
 public:
  void setDestination(OdGiConveyorGeometry* dest) { m_fwd = dest ? dest : &OdGiEmptyGeometry::kVoid; }
  OdGiConveyorGeometry& destination() const { return *m_fwd; }

  void plineProc(const OdGiPolyline& p, const OdGeMatrix3d* x, OdUInt32 f, OdUInt32 n) override {
    m_fwd->plineProc(p, x, f, n);
  }
  void polylineProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, const OdGeVector3d* e,
                    OdGsMarker m) override {
    m_fwd->polylineProc(n, p, nr, e, m);
  }
  void polygonProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, const OdGeVector3d* e) override {
    m_fwd->polygonProc(n, p, nr, e);
  }
  void polyPointsProc(OdInt32 n, const OdGePoint3d* p, OdGsMarker m) override { m_fwd->polyPointsProc(n, p, m); }
  void lineSegsProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, OdGsMarker m) override {
    m_fwd->lineSegsProc(n, p, nr, m);
  }
  void dashLineSegsProc(const OdGeMultiDashLine3d& d, const OdGeVector3d* nr, OdGsMarker m) override {
    m_fwd->dashLineSegsProc(d, nr, m);
  }
  void dashLineSegsProc(OdInt32 c, const OdGeDashLine3d* d, const OdGeVector3d* nr, OdGsMarker m) override {
    m_fwd->dashLineSegsProc(c, d, nr, m);
  }
  void xlineProc(const OdGePoint3d& a, const OdGePoint3d& b) override { m_fwd->xlineProc(a, b); }
  void rayProc(const OdGePoint3d& a, const OdGePoint3d& b) override { m_fwd->rayProc(a, b); }
  void meshProc(OdInt32 r, OdInt32 c, const OdGePoint3d* v, const OdGiEdgeData* e, const OdGiFaceData* f,
                const OdGiVertexData* vd) override {
    m_fwd->meshProc(r, c, v, e, f, vd);
  }
  void shellProc(OdInt32 nv, const OdGePoint3d* v, OdInt32 fs, const OdInt32* fl, const OdGiEdgeData* e,
                 const OdGiFaceData* f, const OdGiVertexData* vd) override {
    m_fwd->shellProc(nv, v, fs, fl, e, f, vd);
  }
  void circleProc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d* e) override {
    m_fwd->circleProc(c, r, n, e);
  }
  void circleProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGeVector3d* e) override {
    m_fwd->circleProc(a, b, c, e);
  }
  void circularArcProc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d& s, double sw,
                       OdGiArcType t, const OdGeVector3d* e) override {
    m_fwd->circularArcProc(c, r, n, s, sw, t, e);
  }
  void circularArcProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, OdGiArcType t,
                       const OdGeVector3d* e) override {
    m_fwd->circularArcProc(a, b, c, t, e);
  }
  void ellipArcProc(const OdGeEllipArc3d& a, const OdGePoint3d* o, OdGiArcType t, const OdGeVector3d* e) override {
    m_fwd->ellipArcProc(a, o, t, e);
  }
  void nurbsProc(const OdGeNurbCurve3d& n) override { m_fwd->nurbsProc(n); }
  void textProc(const OdGePoint3d& p, const OdGeVector3d& d, const OdGeVector3d& u, const OdChar* m, OdInt32 n,
                bool raw, const OdGiTextStyle* s, const OdGeVector3d* e) override {
    m_fwd->textProc(p, d, u, m, n, raw, s, e);
  }
  void ttfTextProc(const OdGePoint3d& p, const OdGeVector3d& d, const OdGeVector3d& u, const OdChar* m, OdInt32 n,
                   const OdGiTextStyle* s, const double* a) override {
    m_fwd->ttfTextProc(p, d, u, m, n, s, a);
  }
  void shapeProc(const OdGePoint3d& p, const OdGeVector3d& d, const OdGeVector3d& u, int no, const OdGiTextStyle* s,
                 const OdGeVector3d* e) override {
    m_fwd->shapeProc(p, d, u, no, s, e);
  }
  void rasterImageProc(const OdGePoint3d& o, const OdGeVector3d& u, const OdGeVector3d& v, const OdGiRasterImage* i,
                       const OdGePoint2d* b, OdUInt32 nb, bool t, double br, double c, double f) override {
    m_fwd->rasterImageProc(o, u, v, i, b, nb, t, br, c, f);
  }
  void metafileProc(const OdGePoint3d& o, const OdGeVector3d& u, const OdGeVector3d& v, const OdGiMetafile* m,
                    bool a, bool c) override {
    m_fwd->metafileProc(o, u, v, m, a, c);
  }
  void ownerDrawDcProc(const OdGePoint3d& o, const OdGeVector3d& u, const OdGeVector3d& v,
                       const OdGiSelfGdiDrawable* d, bool a, bool c) override {
    m_fwd->ownerDrawDcProc(o, u, v, d, a, c);
  }
  void ttfPolygonProc(OdInt32 nv, const OdGePoint3d* v, OdInt32 fs, const OdInt32* fl, const OdUInt8* b,
                      const OdGiFaceData* f) override {
    m_fwd->ttfPolygonProc(nv, v, fs, fl, b, f);
  }
  void polypointProc(OdInt32 n, const OdGePoint3d* v, const OdCmEntityColor* c, const OdCmTransparency* t,
                     const OdGeVector3d* nr, const OdGeVector3d* e, const OdGsMarker* m, OdInt32 s) override {
    m_fwd->polypointProc(n, v, c, t, nr, e, m, s);
  }
  void rowOfDotsProc(OdInt32 n, const OdGePoint3d& s, const OdGeVector3d& d) override { m_fwd->rowOfDotsProc(n, s, d); }
  void framePolylineProc(OdInt32 n, const OdGePoint3d* v, const OdGeVector3d* nr, const OdGeVector3d* e,
                         OdGsMarker m, OdUInt32 f) override {
    m_fwd->framePolylineProc(n, v, nr, e, m, f);
  }
  bool drawOperatorProc(OdInt32 type, void* data) override { return m_fwd->drawOperatorProc(type, data); }
  void setExtentsProc(const OdGePoint3d* p, bool t) override { m_fwd->setExtentsProc(p, t); }

 private:
  OdGiConveyorGeometry* m_fwd = &OdGiEmptyGeometry::kVoid;
};

// The working part of a node: its input (whose sources feed this
// geometry), its output, and geometry that forwards to the output. A node
// class derives from its interface and from this, answering input() and
// output() with these; it overrides the primitives it changes and calls
// destination() for the rest.
class OdGiConveyorNodeBase : public OdGiGeometryForwarder {
 public:
  OdGiConveyorNodeBase();
  OdGiConveyorNodeBase(const OdGiConveyorNodeBase&) = delete;
  OdGiConveyorNodeBase& operator=(const OdGiConveyorNodeBase&) = delete;
  OdGiConveyorInput& input() { return m_input; }
  OdGiConveyorOutput& output() { return m_output; }

 private:
  class Output : public OdGiConveyorOutputImpl {
   public:
    explicit Output(OdGiConveyorNodeBase& owner) : m_owner(owner) {}
    void setDestGeometry(OdGiConveyorGeometry& destGeometry) override;

   private:
    OdGiConveyorNodeBase& m_owner;
  };
  OdGiConveyorInputImpl m_input;
  Output m_output;
};
