// Speed of the graphics base: vectorizing and rasterizing a large drawing,
// and window queries of the spatial index.
#include <benchmark/benchmark.h>

#include <random>

#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbText.h"
#include "GiContextForDbDatabase.h"
#include "GsBaseModule.h"
#include "GsLayoutHelper.h"
#include "GsRender.h"
#include "GsSpatialIndex.h"

namespace {

// 100,000 entities: a quarter each lines, arcs, polylines and texts,
// spread over a 1000 by 1000 square.
OdDbDatabasePtr mixedDrawing(int count) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  std::mt19937 rng(1);
  std::uniform_real_distribution<double> pos(0, 1000), len(1, 10);
  for (int i = 0; i < count; ++i) {
    double x = pos(rng), y = pos(rng);
    switch (i % 4) {
      case 0: {
        OdDbLinePtr l = OdDbLine::createObject();
        l->setStartPoint(OdGePoint3d(x, y, 0));
        l->setEndPoint(OdGePoint3d(x + len(rng), y + len(rng), 0));
        ms->appendOdDbEntity(l);
        break;
      }
      case 1: {
        OdDbArcPtr a = OdDbArc::createObject();
        a->setCenter(OdGePoint3d(x, y, 0));
        a->setRadius(len(rng));
        a->setStartAngle(0.3);
        a->setEndAngle(2.5);
        ms->appendOdDbEntity(a);
        break;
      }
      case 2: {
        OdDbPolylinePtr p = OdDbPolyline::createObject();
        p->addVertexAt(0, OdGePoint2d(x, y));
        p->addVertexAt(1, OdGePoint2d(x + 5, y), 0.5);
        p->addVertexAt(2, OdGePoint2d(x + 5, y + 5));
        ms->appendOdDbEntity(p);
        break;
      }
      default: {
        OdDbTextPtr t = OdDbText::createObject();
        t->setPosition(OdGePoint3d(x, y, 0));
        t->setHeight(2);
        t->setTextString(L"A12");
        ms->appendOdDbEntity(t);
        break;
      }
    }
  }
  return db;
}

struct Display {
  OdSmartPtr<OdGsRenderDevice> dev;
  OdGsLayoutHelperPtr helper;
};

// A 2048 by 2048 device showing the drawing's square of 1000 units.
Display display(OdDbDatabase* db, OdGiContextForDbDatabase* ctx, bool gdi) {
  Display d;
  d.dev = OdSmartPtr<OdGsRenderDevice>(new OdGsRenderDevice(gdi ? odgsCreateGdiBackend() : odgsCreateOpenGLBackend()),
                                       kOdRxObjAttach);
  d.dev->onSize(OdGsDCRect(0, 2048, 2048, 0));
  d.helper = OdDbGsManager::setupActiveLayoutViews(d.dev.get(), ctx);
  OdGsBaseVectorizeView* view = dynamic_cast<OdGsBaseVectorizeView*>(d.helper->activeView());
  view->zoomExtents(OdGePoint3d(0, 0, 0), OdGePoint3d(1010, 1010, 0));
  return d;
}

// The first display of the drawing: its graphics model built (each
// entity's extents, the spatial index), every entity vectorized and
// rasterized.
void firstDisplay(benchmark::State& state, bool gdi) {
  odgsInitialize();
  OdDbDatabasePtr db = mixedDrawing(100000);
  OdGiContextForDbDatabasePtr ctx = OdGiContextForDbDatabase::createObject();
  ctx->setDatabase(db.get());
  long primitives = 0;
  for (auto _ : state) {
    Display d = display(db.get(), ctx.get(), gdi);
    d.helper->update();
    primitives = d.dev->geometry().lines + d.dev->geometry().polygons;
  }
  state.counters["primitives"] = double(primitives);
}

// Drawing it again: every entity vectorized and rasterized once more.
void redraw(benchmark::State& state, bool gdi) {
  odgsInitialize();
  OdDbDatabasePtr db = mixedDrawing(100000);
  OdGiContextForDbDatabasePtr ctx = OdGiContextForDbDatabase::createObject();
  ctx->setDatabase(db.get());
  Display d = display(db.get(), ctx.get(), gdi);
  d.helper->update();
  for (auto _ : state) {
    d.helper->invalidate();
    d.helper->update();
  }
  state.counters["primitives"] =
      double(d.dev->geometry().lines + d.dev->geometry().polygons) / double(state.iterations() + 1);
}

// Through the GDI calls on a 2048 by 2048 DIB section.
void BM_FirstDisplayThroughGdi100k(benchmark::State& state) { firstDisplay(state, true); }
BENCHMARK(BM_FirstDisplayThroughGdi100k)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_RedrawThroughGdi100k(benchmark::State& state) { redraw(state, true); }
BENCHMARK(BM_RedrawThroughGdi100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// Through OpenGL into a 2048 by 2048 picture, presented into a DIB section.
void BM_FirstDisplayThroughOpenGL100k(benchmark::State& state) { firstDisplay(state, false); }
BENCHMARK(BM_FirstDisplayThroughOpenGL100k)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_RedrawThroughOpenGL100k(benchmark::State& state) { redraw(state, false); }
BENCHMARK(BM_RedrawThroughOpenGL100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SpatialIndexWindowQuery1M(benchmark::State& state) {
  std::mt19937 rng(2);
  std::uniform_real_distribution<double> pos(0, 100000), size(0, 50);
  std::vector<std::pair<OdGsBox2d, OdGsSpatialIndex::Key>> boxes;
  boxes.reserve(1000000);
  for (OdGsSpatialIndex::Key k = 0; k < 1000000; ++k) {
    double x = pos(rng), y = pos(rng);
    boxes.push_back({OdGsBox2d(x, y, x + size(rng), y + size(rng)), k});
  }
  OdGsSpatialIndex index;
  index.bulkLoad(boxes);
  // Windows of a view showing a hundredth of the drawing (10,000 hits or so).
  std::uniform_real_distribution<double> corner(0, 90000);
  size_t hits = 0;
  for (auto _ : state) {
    double x = corner(rng), y = corner(rng);
    std::vector<OdGsSpatialIndex::Key> keys;
    index.intersecting(OdGsBox2d(x, y, x + 10000, y + 10000), keys);
    hits += keys.size();
    benchmark::DoNotOptimize(keys.data());
  }
  state.counters["hits"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_SpatialIndexWindowQuery1M)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
