// Benchmark of the drawing reader and writer.
//
//   TD_Db_bench [COUNT] [DIR]
//
// Makes a drawing of COUNT entities (100000 by default) in DIR (a new
// temporary folder by default), then, each in a process of its own so that
// the peak memory figures are separate:
//   - opens the drawing with the database and saves it again,
//   - opens it with the independent reader (ezdxf's readfile, run by
//     /usr/bin/python3) when that is installed,
// and prints the times and peak resident sizes side by side.
//
// Internal modes: TD_Db_bench --make FILE COUNT, TD_Db_bench --open FILE OUT.
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbText.h"
#include "GePoint2d.h"
#include "GePoint3d.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

int makeDrawing(const char* file, long count) {
  odInitialize(nullptr);
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  for (long i = 0; i < count; ++i) {
    const double x = double(i % 1000), y = double(i / 1000);
    switch (i % 6) {
      case 0: {
        OdDbLinePtr e = OdDbLine::createObject();
        e->setStartPoint(OdGePoint3d(x, y, 0));
        e->setEndPoint(OdGePoint3d(x + 0.75, y + 0.5, 0));
        ms->appendOdDbEntity(e);
        break;
      }
      case 1: {
        OdDbCirclePtr e = OdDbCircle::createObject();
        e->setCenter(OdGePoint3d(x, y, 0));
        e->setRadius(0.25 + 0.001 * double(i % 100));
        ms->appendOdDbEntity(e);
        break;
      }
      case 2: {
        OdDbArcPtr e = OdDbArc::createObject();
        e->setCenter(OdGePoint3d(x, y, 0));
        e->setRadius(0.4);
        e->setStartAngle(0.1 * double(i % 30));
        e->setEndAngle(0.1 * double(i % 30) + 1.5);
        ms->appendOdDbEntity(e);
        break;
      }
      case 3: {
        OdDbPolylinePtr e = OdDbPolyline::createObject();
        e->addVertexAt(0, OdGePoint2d(x, y));
        e->addVertexAt(1, OdGePoint2d(x + 0.5, y), 0.5);
        e->addVertexAt(2, OdGePoint2d(x + 0.5, y + 0.5));
        e->addVertexAt(3, OdGePoint2d(x, y + 0.5));
        e->setClosed(true);
        ms->appendOdDbEntity(e);
        break;
      }
      case 4: {
        OdDbTextPtr e = OdDbText::createObject();
        e->setPosition(OdGePoint3d(x, y, 0));
        e->setHeight(0.2);
        e->setTextString(OdString(L"Item ") + OdString(std::to_wstring(i).c_str()));
        ms->appendOdDbEntity(e);
        break;
      }
      default: {
        OdDbPointPtr e = OdDbPoint::createObject();
        e->setPosition(OdGePoint3d(x, y, 0.5));
        ms->appendOdDbEntity(e);
        break;
      }
    }
  }
  ms.release();
  OdResult r = db->writeFile(OdString(std::wstring(file, file + std::strlen(file)).c_str()), OdDb::kDxf, OdDb::vAC32);
  if (r != eOk) {
    std::fprintf(stderr, "cannot write %s\n", file);
    return 1;
  }
  return 0;
}

// Prints "open SECONDS save SECONDS entities N".
int openAndSave(const char* file, const char* out) {
  odInitialize(nullptr);
  Clock::time_point t0 = Clock::now();
  OdDbDatabasePtr db(new OdDbDatabase(false));
  OdResult r = db->readFile(OdString(std::wstring(file, file + std::strlen(file)).c_str()));
  const double openTime = secondsSince(t0);
  if (r != eOk) {
    std::fprintf(stderr, "cannot read %s\n", file);
    return 1;
  }
  long n = 0;
  {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) ++n;
  }
  t0 = Clock::now();
  r = db->writeFile(OdString(std::wstring(out, out + std::strlen(out)).c_str()), OdDb::kDxf, OdDb::vAC32);
  const double saveTime = secondsSince(t0);
  if (r != eOk) {
    std::fprintf(stderr, "cannot write %s\n", out);
    return 1;
  }
  std::printf("open %.3f save %.3f entities %ld\n", openTime, saveTime, n);
  return 0;
}

struct RunResult {
  bool ok = false;
  std::string output;
  double wall = 0;
  long peakKb = 0;
};

// Runs a program, collecting its standard output, wall time and peak memory.
RunResult run(const std::vector<std::string>& args) {
  RunResult res;
  int fds[2];
  if (pipe(fds) != 0) return res;
  Clock::time_point t0 = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  char buf[4096];
  ssize_t got;
  while ((got = read(fds[0], buf, sizeof buf)) > 0) res.output.append(buf, size_t(got));
  close(fds[0]);
  int status = 0;
  struct rusage ru {};
  wait4(pid, &status, 0, &ru);
  res.wall = secondsSince(t0);
  res.peakKb = ru.ru_maxrss;
  res.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return res;
}

std::string selfPath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  return std::string(buf, size_t(n));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "--make") == 0) return makeDrawing(argv[2], std::atol(argv[3]));
  if (argc >= 4 && std::strcmp(argv[1], "--open") == 0) return openAndSave(argv[2], argv[3]);

  const long count = argc >= 2 ? std::atol(argv[1]) : 100000;
  std::string dir;
  bool ownDir = false;
  if (argc >= 3) {
    dir = argv[2];
  } else {
    char tmpl[] = "/tmp/td_db_bench.XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    dir = tmpl;
    ownDir = true;
  }
  const std::string self = selfPath();
  const std::string file = dir + "/bench.dxf";
  const std::string saved = dir + "/bench_saved.dxf";

  RunResult made = run({self, "--make", file, std::to_string(count)});
  if (!made.ok) {
    std::fprintf(stderr, "making the drawing failed\n");
    return 1;
  }
  std::printf("drawing: %ld entities, made in %.2f s\n", count, made.wall);

  RunResult ours = run({self, "--open", file, saved});
  if (!ours.ok) {
    std::fprintf(stderr, "open and save failed\n");
    return 1;
  }
  double openTime = 0, saveTime = 0;
  long entities = 0;
  std::sscanf(ours.output.c_str(), "open %lf save %lf entities %ld", &openTime, &saveTime, &entities);

  const char* script =
      "import sys, time, resource\n"
      "import ezdxf\n"
      "t0 = time.perf_counter()\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "t1 = time.perf_counter()\n"
      "n = len(doc.modelspace())\n"
      "print('open %.3f entities %d' % (t1 - t0, n))\n";
  RunResult theirs;
  if (access("/usr/bin/python3", X_OK) == 0) theirs = run({"/usr/bin/python3", "-c", script, file});
  double theirOpen = 0;
  long theirEntities = 0;
  if (theirs.ok) std::sscanf(theirs.output.c_str(), "open %lf entities %ld", &theirOpen, &theirEntities);

  std::printf("%-28s %10s %10s %12s %10s\n", "", "open s", "save s", "peak MB", "entities");
  std::printf("%-28s %10.3f %10.3f %12.1f %10ld\n", "database (open + save)", openTime, saveTime,
              double(ours.peakKb) / 1024.0, entities);
  if (theirs.ok) {
    std::printf("%-28s %10.3f %10s %12.1f %10ld\n", "ezdxf readfile", theirOpen, "-", double(theirs.peakKb) / 1024.0,
                theirEntities);
    if (openTime > 0)
      std::printf("open speed ratio: %.1fx (open + save: %.1fx)\n", theirOpen / openTime,
                  theirOpen / (openTime + saveTime));
  } else {
    std::printf("ezdxf not available: no comparison\n");
  }
  if (ownDir) {
    std::remove(file.c_str());
    std::remove(saved.c_str());
    rmdir(dir.c_str());
  }
  return 0;
}
