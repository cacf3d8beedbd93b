// Google Benchmark timings of the drawing reader and writer on a drawing of
// 100,000 lines (release 2018) held in memory; scripts/bench-dxf.sh gives
// the whole-process figures beside the bare tokenizer and ezdxf.
#include <benchmark/benchmark.h>

#include <string>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "GePoint3d.h"

namespace {

const std::string& linesText(long count) {
  static std::string text;
  static long made = -1;
  if (made != count) {
    odInitialize(nullptr);
    OdDbDatabasePtr db(new OdDbDatabase(true));
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    for (long i = 0; i < count; ++i) {
      const double x = double(i % 1000) * 1.25, y = double(i / 1000) * 0.75;
      OdDbLinePtr e = OdDbLine::createObject();
      e->setStartPoint(OdGePoint3d(x, y, 0));
      e->setEndPoint(OdGePoint3d(x + 0.8125, y + 0.5625, 0));
      ms->appendOdDbEntity(e);
    }
    ms.release();
    db->writeDxfText(text, OdDb::vAC32);
    made = count;
  }
  return text;
}

void BM_DxfOpen(benchmark::State& state) {
  const std::string& text = linesText(state.range(0));
  for (auto _ : state) {
    OdDbDatabasePtr db(new OdDbDatabase(false));
    if (db->readDxfText(text.data(), text.size()) != eOk) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(db.get());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DxfOpen)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DxfSave(benchmark::State& state) {
  const std::string& text = linesText(state.range(0));
  OdDbDatabasePtr db(new OdDbDatabase(false));
  if (db->readDxfText(text.data(), text.size()) != eOk) state.SkipWithError("read failed");
  std::string out;
  for (auto _ : state) {
    db->writeDxfText(out, OdDb::vAC32);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(out.size()));
}
BENCHMARK(BM_DxfSave)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
