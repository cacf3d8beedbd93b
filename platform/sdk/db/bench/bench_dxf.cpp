// Google Benchmark timings of the drawing reader and writer on a drawing of
// 100,000 lines (release 2018) held in memory; scripts/bench-dxf.sh gives
// the whole-process figures beside the bare tokenizer and ezdxf.
#include <benchmark/benchmark.h>

#include <string>

#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "GeExtents3d.h"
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

// A release-12 drawing of COUNT blocks, each inserted once: every block is
// looked up by name while it is read.
void BM_DxfOpenManyBlocks(benchmark::State& state) {
  static std::string text;
  if (text.empty()) {
    OdDbDatabasePtr db(new OdDbDatabase(true));
    OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject(OdDb::kForWrite).get());
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    for (long i = 0; i < state.range(0); ++i) {
      OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::createObject();
      btr->setName(OdString(L"B") + OdString(std::to_wstring(i).c_str()));
      OdDbObjectId id = table->add(btr);
      OdDbLinePtr line = OdDbLine::createObject();
      line->setEndPoint(OdGePoint3d(1, double(i % 7), 0));
      btr->appendOdDbEntity(line);
      OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
      ref->setBlockTableRecord(id);
      ref->setPosition(OdGePoint3d(double(i % 100) * 2.0, double(i / 100) * 2.0, 0));
      ms->appendOdDbEntity(ref);
    }
    table.release();
    ms.release();
    db->writeDxfText(text, OdDb::vAC12);
  }
  for (auto _ : state) {
    OdDbDatabasePtr db(new OdDbDatabase(false));
    if (db->readDxfText(text.data(), text.size()) != eOk) state.SkipWithError("read failed");
  }
}
BENCHMARK(BM_DxfOpenManyBlocks)->Arg(10000)->Unit(benchmark::kMillisecond);

// The extents of a reference to a block that inserts the next block twice,
// LEVELS deep (2^LEVELS paths to the innermost line).
void BM_NestedBlockExtents(benchmark::State& state) {
  const int levels = int(state.range(0));
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject(OdDb::kForWrite).get());
  std::vector<OdDbObjectId> blocks;
  for (int i = 0; i < levels; ++i) {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::createObject();
    btr->setName(OdString(L"N") + OdString(std::to_wstring(i).c_str()));
    blocks.push_back(table->add(btr));
  }
  OdDbObjectId line;
  for (int i = 0; i < levels; ++i) {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(blocks[size_t(i)].safeOpenObject(OdDb::kForWrite).get());
    if (i + 1 == levels) {
      OdDbLinePtr l = OdDbLine::createObject();
      l->setEndPoint(OdGePoint3d(1, 1, 0));
      line = btr->appendOdDbEntity(l);
      continue;
    }
    for (double x : {0.0, 1.0}) {
      OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
      ref->setBlockTableRecord(blocks[size_t(i) + 1]);
      ref->setPosition(OdGePoint3d(x, 0, 0));
      btr->appendOdDbEntity(ref);
    }
  }
  table.release();
  OdDbBlockReferencePtr top = OdDbBlockReference::createObject();
  top->setBlockTableRecord(blocks[0]);
  OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get())->appendOdDbEntity(top);
  for (auto _ : state) {
    // A change inside, then the extents: every block is measured again once.
    OdDbLine::cast(line.safeOpenObject(OdDb::kForWrite).get())->setEndPoint(OdGePoint3d(1, 1, 0));
    OdGeExtents3d e;
    top->getGeomExtents(e);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_NestedBlockExtents)->Arg(16)->Arg(20)->Arg(24)->Unit(benchmark::kMicrosecond);

// Walking every main entity of a drawing, one step at a time.
void BM_EntNextWalk(benchmark::State& state) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  {
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    for (long i = 0; i < state.range(0); ++i) {
      OdDbLinePtr l = OdDbLine::createObject();
      l->setEndPoint(OdGePoint3d(double(i), 1, 0));
      ms->appendOdDbEntity(l);
    }
  }
  for (auto _ : state) {
    long n = 0;
    for (OdDbObjectId id = oddbEntNext(db, OdDbObjectId()); !id.isNull(); id = oddbEntNext(db, id)) ++n;
    if (n != state.range(0)) state.SkipWithError("walk incomplete");
  }
}
BENCHMARK(BM_EntNextWalk)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
