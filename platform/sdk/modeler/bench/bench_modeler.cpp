// Speed of the modeller in the work the commands give it: REGION over many
// closed polylines, a union of many regions, a fillet of every edge of a
// box. Run a release build without sanitizers.
#include <benchmark/benchmark.h>

#include "DbPolyline.h"
#include "DbRegion.h"
#include "MdBody.h"

namespace {

// A closed polyline: a square of side 2 with one rounded corner side, at
// the i-th place of a grid.
OdDbPolylinePtr square(int i, double side = 2.0) {
  double x = (i % 40) * 3.0, y = (i / 40) * 3.0;
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  p->addVertexAt(0, OdGePoint2d(x, y), 0.0);
  p->addVertexAt(1, OdGePoint2d(x + side, y), 0.3);
  p->addVertexAt(2, OdGePoint2d(x + side, y + side), 0.0);
  p->addVertexAt(3, OdGePoint2d(x, y + side), 0.0);
  p->setClosed(true);
  return p;
}

void RegionFrom1000ClosedPolylines(benchmark::State& state) {
  std::vector<OdDbPolylinePtr> curves;
  for (int i = 0; i < 1000; ++i) curves.push_back(square(i));
  for (auto _ : state) {
    // One call per closed object, as REGION makes them.
    size_t made = 0;
    for (const OdDbPolylinePtr& c : curves) {
      OdRxObjectPtrArray in, out;
      in.append(OdRxObjectPtr(c.get()));
      OdDbRegion::createFromCurves(in, out);
      made += out.size();
    }
    if (made != 1000) state.SkipWithError("not every polyline made a region");
  }
}
BENCHMARK(RegionFrom1000ClosedPolylines)->Unit(benchmark::kMillisecond);

void UnionOf100Regions(benchmark::State& state) {
  // Squares of a 10 x 10 grid, each overlapping its neighbours.
  std::vector<OdDbRegionPtr> base;
  for (int i = 0; i < 100; ++i) {
    OdDbPolylinePtr p = OdDbPolyline::createObject();
    double x = (i % 10) * 1.5, y = (i / 10) * 1.5;
    p->addVertexAt(0, OdGePoint2d(x, y), 0.0);
    p->addVertexAt(1, OdGePoint2d(x + 2, y), 0.0);
    p->addVertexAt(2, OdGePoint2d(x + 2, y + 2), 0.0);
    p->addVertexAt(3, OdGePoint2d(x, y + 2), 0.0);
    p->setClosed(true);
    OdRxObjectPtrArray in, out;
    in.append(OdRxObjectPtr(p.get()));
    OdDbRegion::createFromCurves(in, out);
    base.push_back(OdDbRegion::cast(out[0]));
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<OdDbRegionPtr> regions;
    for (const auto& r : base) regions.push_back(OdDbRegion::cast(r->clone()));
    state.ResumeTiming();
    for (size_t i = 1; i < regions.size(); ++i) regions[0]->booleanOper(OdDb::kBoolUnite, regions[i].get());
    double a = 0;
    regions[0]->getArea(a);
    if (!(a > 200.0)) state.SkipWithError("the union lost area");
  }
}
BENCHMARK(UnionOf100Regions)->Unit(benchmark::kMillisecond);

void FilletOfTwelveBoxEdges(benchmark::State& state) {
  OdMdBody box;
  OdMdBody::box(10, 10, 10, box);
  std::vector<int> edges;
  std::vector<double> radii;
  for (int i = 1; i <= box.numEdges(); ++i) {
    edges.push_back(i);
    radii.push_back(1.0);
  }
  for (auto _ : state) {
    OdMdBody r;
    if (box.filletEdges(edges, radii, r) != eOk) state.SkipWithError("the fillet failed");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(FilletOfTwelveBoxEdges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
