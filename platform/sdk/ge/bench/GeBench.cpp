// Timings of curve-curve intersection and of the hatch builder on a
// random drawing of 10,000 short segments and arcs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "GeCircArc3d.h"
#include "GeCurve2d.h"
#include "GeCurveCurveInt3d.h"
#include "GeEllipArc3d.h"
#include "GeHatchBuilder.h"
#include "GeLineSeg3d.h"
#include "GeNurbCurve3d.h"

namespace {

const double kDomain = 1000.0;

// Random curves no longer than a fraction of the domain (1% unless said),
// segments and arcs mixed.
struct RandomCurves {
  struct Seg {
    OdGePoint2d a, b;
  };
  struct Arc {
    OdGePoint2d s, m, e;
  };
  std::vector<Seg> segs;
  std::vector<Arc> arcs;

  RandomCurves(int count, unsigned seed, double maxFraction = 0.01) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> pos(0.0, kDomain), ang(0.0, 2 * OdaPI), len(0.1, kDomain * maxFraction);
    for (int i = 0; i < count; ++i) {
      const OdGePoint2d c(pos(rng), pos(rng));
      if (i % 2 == 0) {
        const double a = ang(rng), l = len(rng);
        const OdGeVector2d d(std::cos(a) * l / 2, std::sin(a) * l / 2);
        segs.push_back({c - d, c + d});
      } else {
        // An arc of chord up to 1% of the domain: radius l/2, sweep up to pi.
        const double r = len(rng) / 2, a0 = ang(rng), sw = 0.2 + ang(rng) / 2.2;
        auto at = [&](double t) { return c + OdGeVector2d(std::cos(t) * r, std::sin(t) * r); };
        arcs.push_back({at(a0), at(a0 + sw / 2), at(a0 + sw)});
      }
    }
  }
};

void BM_IntersectLineArc(benchmark::State& state) {
  const OdGeLineSeg3d l(OdGePoint3d(-2, 0.3, 0), OdGePoint3d(2, 0.5, 0));
  const OdGeCircArc3d c(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 1.0);
  for (auto _ : state) {
    OdGeCurveCurveInt3d x(l, c);
    benchmark::DoNotOptimize(x.numIntPoints());
  }
}
BENCHMARK(BM_IntersectLineArc);

void BM_IntersectSegments(benchmark::State& state) {
  const OdGeLineSeg3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 2, 0)), b(OdGePoint3d(0, 2, 0), OdGePoint3d(2, 0, 0));
  for (auto _ : state) {
    OdGeCurveCurveInt3d x(a, b);
    benchmark::DoNotOptimize(x.numIntPoints());
  }
}
BENCHMARK(BM_IntersectSegments);

void BM_IntersectArcArc(benchmark::State& state) {
  const OdGeCircArc3d a(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, 3.0);
  const OdGeCircArc3d b(OdGePoint3d(1, 0.2, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 0.8, 0.5, 5.0);
  for (auto _ : state) {
    OdGeCurveCurveInt3d x(a, b);
    benchmark::DoNotOptimize(x.numIntPoints());
  }
}
BENCHMARK(BM_IntersectArcArc);

void BM_ClosestLineArc(benchmark::State& state) {
  const OdGeLineSeg3d l(OdGePoint3d(-2, 1.3, 0), OdGePoint3d(2, 1.5, 0));
  const OdGeCircArc3d c(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 1.0);
  OdGePoint3d other;
  for (auto _ : state) benchmark::DoNotOptimize(l.closestPointTo(c, other));
}
BENCHMARK(BM_ClosestLineArc);

void BM_ClosestSegments(benchmark::State& state) {
  const OdGeLineSeg3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 1, 0)), b(OdGePoint3d(3, 0, 0), OdGePoint3d(4, 2, 0));
  OdGePoint3d other;
  for (auto _ : state) benchmark::DoNotOptimize(a.closestPointTo(b, other));
}
BENCHMARK(BM_ClosestSegments);

void BM_ClosestArcArc(benchmark::State& state) {
  const OdGeCircArc3d a(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, 2.0);
  const OdGeCircArc3d b(OdGePoint3d(3, 0.5, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 0.7, 1.0, 4.0);
  OdGePoint3d other;
  for (auto _ : state) benchmark::DoNotOptimize(a.closestPointTo(b, other));
}
BENCHMARK(BM_ClosestArcArc);

void BM_IntersectEllipseSpline(benchmark::State& state) {
  const OdGeEllipArc3d e(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 1.0);
  const OdGeNurbCurve3d n(OdGePoint3dArray{OdGePoint3d(-4, -2, 0), OdGePoint3d(-1, 2, 0), OdGePoint3d(1, -2, 0),
                                           OdGePoint3d(4, 2, 0)},
                          OdGeVector3d(), OdGeVector3d(), false, false);
  for (auto _ : state) {
    OdGeCurveCurveInt3d x(e, n);
    benchmark::DoNotOptimize(x.numIntPoints());
  }
}
BENCHMARK(BM_IntersectEllipseSpline);

void BM_IntersectRandomPairs(benchmark::State& state) {
  // All pairs among 200 random curves up to 20% of the domain long, so
  // that many pairs meet.
  const RandomCurves rc(200, 7, 0.2);
  std::vector<std::unique_ptr<OdGeCurve3d>> cs;
  for (const auto& s : rc.segs)
    cs.emplace_back(new OdGeLineSeg3d(OdGePoint3d(s.a.x / 100, s.a.y / 100, 0), OdGePoint3d(s.b.x / 100, s.b.y / 100, 0)));
  for (const auto& a : rc.arcs)
    cs.emplace_back(new OdGeCircArc3d(OdGePoint3d(a.s.x / 100, a.s.y / 100, 0), OdGePoint3d(a.m.x / 100, a.m.y / 100, 0),
                                      OdGePoint3d(a.e.x / 100, a.e.y / 100, 0)));
  long found = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < cs.size(); ++i)
      for (size_t j = i + 1; j < cs.size(); ++j) {
        OdGeCurveCurveInt3d x(*cs[i], *cs[j]);
        found += x.numIntPoints();
      }
  }
  state.counters["pairs"] = double(cs.size() * (cs.size() - 1) / 2);
  state.counters["points/iter"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_IntersectRandomPairs)->Unit(benchmark::kMillisecond);

void BM_HatchBuilder10k(benchmark::State& state) {
  const RandomCurves rc(int(state.range(0)), 42);
  size_t loops = 0;
  for (auto _ : state) {
    OdGeHatchBuilder b(true, 0.0, 1e-8);
    for (const auto& s : rc.segs) b.addLineSeg(s.a, s.b);
    for (const auto& a : rc.arcs) b.addCirArc(a.s, a.m, a.e);
    benchmark::DoNotOptimize(b.evaluateHatch());
    OdArray<OdGeCurve2dPtrArray> l;
    OdArray<OdVoidPtrArray> t;
    OdIntArray ty;
    OdBoolArray cl;
    b.getLoops(l, t, ty, cl);
    loops = l.size();
    for (OdGeCurve2dPtrArray& x : l)
      for (OdGeCurve2d* c : x) delete c;
  }
  state.counters["loops"] = double(loops);
}
BENCHMARK(BM_HatchBuilder10k)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
