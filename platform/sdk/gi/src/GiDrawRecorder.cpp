#include "GiDrawRecorder.h"

#include "GiDrawable.h"

namespace {

class Traits : public OdGiSubEntityTraits {
 public:
  void setColor(OdUInt16 colorIndex) override { m_color = colorIndex; }
  OdUInt16 color() const override { return m_color; }
  void setLineWeight(OdInt32 lineWeight) override { m_lineWeight = lineWeight; }
  OdInt32 lineWeight() const override { return m_lineWeight; }
  void setFillType(OdGiFillType fillType) override { m_fill = fillType; }
  OdGiFillType fillType() const override { return m_fill; }
  void setSelectionMarker(OdGsMarker marker) override { m_marker = marker; }
  OdGsMarker selectionMarker() const { return m_marker; }

 private:
  OdUInt16 m_color = 256;
  OdInt32 m_lineWeight = -1;
  OdGiFillType m_fill = kOdGiFillNever;
  OdGsMarker m_marker = -1;
};

}  // namespace

struct OdGiDrawRecorder::Impl {
  class Geometry : public OdGiWorldGeometry, public OdGiViewportGeometry {
   public:
    explicit Geometry(Impl& owner) : m_owner(owner) {}
    void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override {
      OdGiDrawRecord r = m_owner.start(OdGiDrawRecord::kCircle);
      const OdGeMatrix3d& m = m_owner.current();
      r.center = center;
      r.center.transformBy(m);
      OdGeVector3d radial = normal.perpVector();
      radial.normalize();
      r.radius = (radial * radius).transformBy(m).length();
      r.normal = normal;
      r.normal.transformBy(m);
      r.normal.normalize();
      m_owner.add(r);
    }
    void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                     const OdGeVector3d& startVector, double sweepAngle, OdGiArcType) override {
      OdGiDrawRecord r = m_owner.start(OdGiDrawRecord::kArc);
      const OdGeMatrix3d& m = m_owner.current();
      r.center = center;
      r.center.transformBy(m);
      OdGeVector3d sv = startVector;
      if (!sv.isZeroLength()) sv.normalize();
      r.startVector = (sv * radius).transformBy(m);
      r.radius = r.startVector.length();
      r.normal = normal;
      r.normal.transformBy(m);
      r.normal.normalize();
      r.sweep = sweepAngle;
      m_owner.add(r);
    }
    void polyline(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d*, OdGsMarker marker) override {
      OdGiDrawRecord r = m_owner.start(OdGiDrawRecord::kPolyline);
      if (marker != -1) r.marker = marker;
      m_owner.addPoints(r, n, pts);
    }
    void polygon(OdInt32 n, const OdGePoint3d* pts) override {
      m_owner.addPoints(m_owner.start(OdGiDrawRecord::kPolygon), n, pts);
    }
    void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction, double height,
              double width, double, const OdString& msg) override {
      OdGiDrawRecord r = m_owner.start(OdGiDrawRecord::kText);
      const OdGeMatrix3d& m = m_owner.current();
      OdGePoint3d p = position;
      r.points.append(p.transformBy(m));
      r.normal = normal;
      r.normal.transformBy(m);
      if (!r.normal.isZeroLength()) r.normal.normalize();
      OdGeVector3d d = direction;
      if (!d.isZeroLength()) d.normalize();
      r.direction = (d * width).transformBy(m);
      OdGeVector3d up = normal.crossProduct(d);
      if (!up.isZeroLength()) up.normalize();
      r.height = (up * height).transformBy(m).length();
      r.text = msg;
      m_owner.add(r);
    }
    void pushModelTransform(const OdGeMatrix3d& xMat) override { m_owner.stack.push_back(m_owner.current() * xMat); }
    void popModelTransform() override {
      if (!m_owner.stack.empty()) m_owner.stack.pop_back();
    }
    OdGeMatrix3d getModelToWorldTransform() const override { return m_owner.current(); }
    void draw(const OdGiDrawable* pDrawable) override { m_owner.drawNested(pDrawable); }

   private:
    Impl& m_owner;
  };

  class World : public OdGiWorldDraw {
   public:
    explicit World(Impl& owner) : m_owner(owner) {}
    OdGiGeometry& rawGeometry() const override { return m_owner.geometry; }
    OdGiWorldGeometry& geometry() const override { return m_owner.geometry; }
    OdGiSubEntityTraits& subEntityTraits() const override { return m_owner.traits; }
    bool regenAbort() const override { return m_owner.aborted(); }
    OdGiRegenType regenType() const override { return m_owner.regen; }

   private:
    Impl& m_owner;
  };

  class Viewport : public OdGiViewportDraw {
   public:
    explicit Viewport(Impl& owner) : m_owner(owner) {}
    OdGiGeometry& rawGeometry() const override { return m_owner.geometry; }
    OdGiViewportGeometry& geometry() const override { return m_owner.geometry; }
    OdGiSubEntityTraits& subEntityTraits() const override { return m_owner.traits; }
    bool regenAbort() const override { return m_owner.aborted(); }
    OdGiRegenType regenType() const override { return m_owner.regen; }
    OdInt32 sequenceNumber() const override { return 1; }

   private:
    Impl& m_owner;
  };

  Impl() : geometry(*this), world(*this), viewport(*this) {}

  const OdGeMatrix3d& current() const { return stack.empty() ? OdGeMatrix3d::kIdentity : stack.back(); }
  bool aborted() const { return abortAfter >= 0 && int(records.size()) >= abortAfter; }
  OdGiDrawRecord start(OdGiDrawRecord::Kind kind) const {
    OdGiDrawRecord r;
    r.kind = kind;
    r.color = traits.color();
    r.marker = traits.selectionMarker();
    return r;
  }
  void add(const OdGiDrawRecord& r) { records.push_back(r); }
  void addPoints(OdGiDrawRecord r, OdInt32 n, const OdGePoint3d* pts) {
    for (OdInt32 i = 0; pts && i < n; ++i) {
      OdGePoint3d p = pts[i];
      r.points.append(p.transformBy(current()));
    }
    add(r);
  }
  bool drawNested(const OdGiDrawable* d) {
    if (!d) return true;
    // A nested drawable sets its own traits; the caller's are kept.
    Traits saved = traits;
    bool done = d->worldDraw(&world);
    if (!done) d->viewportDraw(&viewport);
    traits = saved;
    return done;
  }

  Traits traits;
  Geometry geometry;
  World world;
  Viewport viewport;
  std::vector<OdGeMatrix3d> stack;
  std::vector<OdGiDrawRecord> records;
  int abortAfter = -1;
  OdGiRegenType regen = kOdGiStandardDisplay;
};

OdGiDrawRecorder::OdGiDrawRecorder() : m_impl(new Impl) {}
OdGiDrawRecorder::~OdGiDrawRecorder() = default;

OdGiWorldDraw* OdGiDrawRecorder::worldDraw() { return &m_impl->world; }
OdGiViewportDraw* OdGiDrawRecorder::viewportDraw() { return &m_impl->viewport; }
bool OdGiDrawRecorder::draw(const OdGiDrawable* pDrawable) { return m_impl->drawNested(pDrawable); }
const std::vector<OdGiDrawRecord>& OdGiDrawRecorder::records() const { return m_impl->records; }
void OdGiDrawRecorder::clear() { m_impl->records.clear(); }
void OdGiDrawRecorder::setAbortAfter(int count) { m_impl->abortAfter = count; }
int OdGiDrawRecorder::modelTransformDepth() const { return int(m_impl->stack.size()); }
OdGiRegenType OdGiDrawRecorder::regenType() const { return m_impl->regen; }
void OdGiDrawRecorder::setRegenType(OdGiRegenType type) { m_impl->regen = type; }
