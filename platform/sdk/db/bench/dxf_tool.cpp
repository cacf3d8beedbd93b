// Whole-process measuring aid for the drawing reader and writer, driven by
// scripts/bench-dxf.sh (which times each run with /usr/bin/time).
//
//   TD_Db_dxftool make-lines FILE COUNT [VERSION]   a drawing of COUNT lines
//   TD_Db_dxftool make-mixed FILE COUNT             lines, circles, arcs, polylines, texts, points
//   TD_Db_dxftool make-blocks FILE COUNT            COUNT blocks, each inserted once (release 12)
//   TD_Db_dxftool open FILE [OUT]                   opens FILE with the database, saves OUT
//   TD_Db_dxftool tokenize FILE [OUT]               the bare limit: reads FILE as groups
//                                                   (split lines, parse numbers), writes them to OUT
//
// VERSION is a release name (R12, R2000, R2004, R2007, R2010, R2013, R2018).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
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

OdString wide(const char* s) { return OdString(std::wstring(s, s + std::strlen(s)).c_str()); }

OdDb::DwgVersion versionNamed(const char* name) {
  struct Named {
    const char* name;
    OdDb::DwgVersion version;
  };
  static const Named kNames[] = {{"R12", OdDb::vAC12},   {"R2000", OdDb::vAC15}, {"R2004", OdDb::vAC18},
                                 {"R2007", OdDb::vAC21}, {"R2010", OdDb::vAC24}, {"R2013", OdDb::vAC27},
                                 {"R2018", OdDb::vAC32}};
  for (const Named& n : kNames)
    if (std::strcmp(n.name, name) == 0) return n.version;
  return OdDb::kDHL_Unknown;
}

int save(OdDbDatabase* db, const char* file, OdDb::DwgVersion v) {
  if (db->writeFile(wide(file), OdDb::kDxf, v) != eOk) {
    std::fprintf(stderr, "cannot write %s\n", file);
    return 1;
  }
  return 0;
}

int makeLines(const char* file, long count, OdDb::DwgVersion v) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  for (long i = 0; i < count; ++i) {
    const double x = double(i % 1000) * 1.25, y = double(i / 1000) * 0.75;
    OdDbLinePtr e = OdDbLine::createObject();
    e->setStartPoint(OdGePoint3d(x, y, 0));
    e->setEndPoint(OdGePoint3d(x + 0.8125, y + 0.5625, 0));
    ms->appendOdDbEntity(e);
  }
  ms.release();
  return save(db, file, v);
}

int makeMixed(const char* file, long count) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  for (long i = 0; i < count; ++i) {
    const double x = double(i % 1000), y = double(i / 1000);
    OdDbEntityPtr ent;
    switch (i % 6) {
      case 0: {
        OdDbLinePtr e = OdDbLine::createObject();
        e->setStartPoint(OdGePoint3d(x, y, 0));
        e->setEndPoint(OdGePoint3d(x + 0.75, y + 0.5, 0));
        ent = e;
        break;
      }
      case 1: {
        OdDbCirclePtr e = OdDbCircle::createObject();
        e->setCenter(OdGePoint3d(x, y, 0));
        e->setRadius(0.25 + 0.001 * double(i % 100));
        ent = e;
        break;
      }
      case 2: {
        OdDbArcPtr e = OdDbArc::createObject();
        e->setCenter(OdGePoint3d(x, y, 0));
        e->setRadius(0.4);
        e->setStartAngle(0.1 * double(i % 30));
        e->setEndAngle(0.1 * double(i % 30) + 1.5);
        ent = e;
        break;
      }
      case 3: {
        OdDbPolylinePtr e = OdDbPolyline::createObject();
        e->addVertexAt(0, OdGePoint2d(x, y));
        e->addVertexAt(1, OdGePoint2d(x + 0.5, y), 0.5);
        e->addVertexAt(2, OdGePoint2d(x + 0.5, y + 0.5));
        e->addVertexAt(3, OdGePoint2d(x, y + 0.5));
        e->setClosed(true);
        ent = e;
        break;
      }
      case 4: {
        OdDbTextPtr e = OdDbText::createObject();
        e->setPosition(OdGePoint3d(x, y, 0));
        e->setHeight(0.2);
        e->setTextString(OdString(L"Item ") + OdString(std::to_wstring(i).c_str()));
        ent = e;
        break;
      }
      default: {
        OdDbPointPtr e = OdDbPoint::createObject();
        e->setPosition(OdGePoint3d(x, y, 0.5));
        ent = e;
        break;
      }
    }
    ms->appendOdDbEntity(ent);
  }
  ms.release();
  return save(db, file, OdDb::vAC32);
}

int makeBlocks(const char* file, long count) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId ms = db->getModelSpaceId();
  OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject(OdDb::kForWrite).get());
  for (long i = 0; i < count; ++i) {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::createObject();
    btr->setName(OdString(L"B") + OdString(std::to_wstring(i).c_str()));
    OdDbObjectId id = table->add(btr);
    OdDbLinePtr line = OdDbLine::createObject();
    line->setEndPoint(OdGePoint3d(1, double(i % 7), 0));
    btr->appendOdDbEntity(line);
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(id);
    ref->setPosition(OdGePoint3d(double(i % 100) * 2.0, double(i / 100) * 2.0, 0));
    OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(ms.safeOpenObject(OdDb::kForWrite).get());
    space->appendOdDbEntity(ref);
  }
  table.release();
  return save(db, file, OdDb::vAC12);
}

int openFile(const char* file, const char* out) {
  OdDbDatabasePtr db(new OdDbDatabase(false));
  if (db->readFile(wide(file)) != eOk) {
    std::fprintf(stderr, "cannot read %s: %s\n", file, db->lastFileError().utf8().c_str());
    return 1;
  }
  return out ? save(db, out, db->originalFileVersion()) : 0;
}

// The least any reader and writer of the format must do: read the bytes,
// split lines, parse each group code and each number, and for the write,
// format them again and write the bytes.
int tokenize(const char* file, const char* out) {
  int fd = ::open(file, O_RDONLY);
  if (fd < 0) return 1;
  struct stat st {};
  fstat(fd, &st);
  std::string data(size_t(st.st_size), '\0');
  size_t got = 0;
  while (got < data.size()) {
    ssize_t n = ::read(fd, &data[got], data.size() - got);
    if (n <= 0) break;
    got += size_t(n);
  }
  ::close(fd);
  std::string outText;
  if (out) outText.reserve(data.size());
  const char* p = data.data();
  const char* end = p + got;
  double sum = 0;
  long groups = 0;
  auto line = [&](const char*& b, const char*& e) {
    b = p;
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    e = nl ? nl : end;
    p = nl ? nl + 1 : end;
    if (e > b && e[-1] == '\r') --e;
  };
  while (p < end) {
    const char *cb, *ce, *vb, *ve;
    line(cb, ce);
    while (cb < ce && *cb == ' ') ++cb;
    int code = 0;
    std::from_chars(cb, ce, code);
    line(vb, ve);
    ++groups;
    const bool number = (code >= 10 && code < 60) || (code >= 110 && code < 150) || (code >= 210 && code < 240) ||
                        (code >= 1010 && code < 1060);
    double d = 0;
    if (number) {
      std::from_chars(vb, ve, d);
      sum += d;
    }
    if (out) {
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof buf, code);
      outText.append(size_t(3 - std::min<long>(3, r.ptr - buf)), ' ');
      outText.append(buf, r.ptr);
      outText.push_back('\n');
      if (number) {
        r = std::to_chars(buf, buf + sizeof buf, d);
        outText.append(buf, r.ptr);
      } else {
        outText.append(vb, ve);
      }
      outText.push_back('\n');
    }
  }
  if (out) {
    int ofd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (ofd < 0) return 1;
    size_t done = 0;
    while (done < outText.size()) {
      ssize_t n = ::write(ofd, outText.data() + done, outText.size() - done);
      if (n <= 0) break;
      done += size_t(n);
    }
    ::close(ofd);
  }
  std::printf("groups %ld checksum %g\n", groups, sum);
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: TD_Db_dxftool make-lines FILE COUNT [VERSION] | make-mixed FILE COUNT |"
               " make-blocks FILE COUNT | open FILE [OUT] | tokenize FILE [OUT]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string mode = argv[1];
  if (mode == "tokenize") return tokenize(argv[2], argc > 3 ? argv[3] : nullptr);
  odInitialize(nullptr);
  if (mode == "open") return openFile(argv[2], argc > 3 ? argv[3] : nullptr);
  if (argc < 4) return usage();
  const long count = std::atol(argv[3]);
  if (mode == "make-lines") {
    OdDb::DwgVersion v = argc > 4 ? versionNamed(argv[4]) : OdDb::vAC32;
    if (v == OdDb::kDHL_Unknown) return usage();
    return makeLines(argv[2], count, v);
  }
  if (mode == "make-mixed") return makeMixed(argv[2], count);
  if (mode == "make-blocks") return makeBlocks(argv[2], count);
  return usage();
}
