// The record reader gives the same groups from a file read through a
// moving window as from the text in memory, whatever the window's size:
// lines and records cross its edges, records larger than it make it grow,
// and going back to a record reads it again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDxfText.h"
#include "DbLine.h"

namespace fs = std::filesystem;

namespace {

struct Group {
  int code;
  unsigned line;
  std::string text;
  bool operator==(const Group& o) const { return code == o.code && line == o.line && text == o.text; }
};
[[maybe_unused]] void PrintTo(const Group& g, std::ostream* os) { *os << g.code << "@" << g.line << ":" << g.text; }

std::vector<std::vector<Group>> readAll(oddb::DxfRecordReader& in, std::string* error) {
  std::vector<std::vector<Group>> out;
  std::vector<oddb::DxfGroup> rec;
  while (in.next(rec)) {
    std::vector<Group> r;
    for (const auto& g : rec) r.push_back({g.code, g.line, std::string(g.ptr, g.len)});
    out.push_back(std::move(r));
  }
  *error = in.error();
  return out;
}

std::string sampleText() {
  std::string t = "\xEF\xBB\xBF  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
  for (int i = 0; i < 300; ++i) {
    t += "  0\nLINE\n  8\nLayer " + std::to_string(i) + "\n 10\n" + std::to_string(i * 1.5) + "\n 20\n2.25\n";
    if (i % 50 == 7) {
      // A record far larger than the smallest windows.
      t += "  0\nLWPOLYLINE\n 90\n400\n";
      for (int k = 0; k < 400; ++k) t += " 10\n" + std::to_string(k) + ".5\n 20\n" + std::to_string(k % 9) + "\n";
    }
  }
  t += "  0\nENDSEC\n  0\nEOF\nwhatever follows\nis not read\n";
  return t;
}

TEST(DxfRecords, AFileThroughAWindowReadsAsTheTextInMemory) {
  const std::string text = sampleText();
  fs::path file = fs::path(::testing::TempDir()) / ("td_db_records_" + std::to_string(::getpid()) + ".dxf");
  std::ofstream(file, std::ios::binary) << text;
  oddb::DxfRecordReader memory(text.data(), text.size());
  std::string memError;
  const auto expected = readAll(memory, &memError);
  ASSERT_TRUE(memError.empty()) << memError;
  ASSERT_GT(expected.size(), 300u);
  int fd = ::open(file.string().c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  for (size_t window : {size_t(1), size_t(7), size_t(16), size_t(100), size_t(4096), size_t(1) << 20}) {
    oddb::DxfRecordReader in(fd, window);
    std::string error;
    const auto got = readAll(in, &error);
    EXPECT_TRUE(got == expected) << window << ": " << got.size() << " records of " << expected.size();
    EXPECT_TRUE(error.empty()) << window << ": " << error;
  }
  // Back to a record met before: it reads again from there.
  oddb::DxfRecordReader in(fd, 64);
  std::vector<oddb::DxfGroup> rec;
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(in.next(rec));
  const oddb::DxfRecordReader::Position at = in.position();
  ASSERT_TRUE(in.next(rec));
  const std::string first(rec.back().ptr, rec.back().len);
  const unsigned line = rec[0].line;
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(in.next(rec));
  in.seek(at);
  ASSERT_TRUE(in.next(rec));
  EXPECT_EQ(std::string(rec.back().ptr, rec.back().len), first);
  EXPECT_EQ(rec[0].line, line);
  ::close(fd);
}

struct BadText {
  const char* name;
  std::string text;
  const char* error;
};

TEST(DxfRecords, DamageIsFoundThroughAnyWindow) {
  const BadText cases[] = {
      {"truncated", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10", "truncated"},
      {"bad code", "  0\nSECTION\n  2\nENTITIES\n  x\nLINE\n", "invalid group code \"x\" at line 5"},
      {"blank inside", "  0\nSECTION\n\n\n  2\nENTITIES\n", "empty group code at line 3"},
  };
  fs::path file = fs::path(::testing::TempDir()) / ("td_db_records_bad_" + std::to_string(::getpid()) + ".dxf");
  for (const BadText& c : cases) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    int fd = ::open(file.string().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    for (size_t window : {size_t(1), size_t(5), size_t(1) << 20}) {
      oddb::DxfRecordReader in(fd, window);
      std::string error;
      readAll(in, &error);
      EXPECT_NE(error.find(c.error), std::string::npos) << c.name << " " << window << ": " << error;
    }
    ::close(fd);
  }
  // Blank lines after the last group are no damage.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n\n\n  \n";
  int fd = ::open(file.string().c_str(), O_RDONLY);
  for (size_t window : {size_t(1), size_t(3), size_t(1) << 20}) {
    oddb::DxfRecordReader in(fd, window);
    std::string error;
    EXPECT_EQ(readAll(in, &error).size(), 2u) << window;
    EXPECT_TRUE(error.empty()) << window << ": " << error;
  }
  ::close(fd);
}

// A save goes to its file a piece at a time: the file holds what the
// text in memory holds (the seed of handles written in a fixed width).
TEST(DxfRecords, ASaveThroughItsFileWritesTheTextInMemory) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    for (int i = 0; i < 30000; ++i) {
      OdDbLinePtr l = OdDbLine::createObject();
      l->setEndPoint(OdGePoint3d(double(i), 0.5, 0));
      ms->appendOdDbEntity(l);
    }
  }
  for (OdDb::DwgVersion v : {OdDb::vAC12, OdDb::vAC32}) {
    std::string memory;
    ASSERT_EQ(db->writeDxfText(memory, v), eOk);
    ASSERT_GT(memory.size(), size_t(2) << 20);
    fs::path file = fs::path(::testing::TempDir()) / ("td_db_streamed_" + std::to_string(::getpid()) + ".dxf");
    ASSERT_EQ(db->writeFile(OdString(file.string().c_str()), OdDb::kDxf, v), eOk) << db->lastFileError().utf8();
    std::ifstream in(file, std::ios::binary);
    std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The seed's value: the file's has leading zeros.
    auto seedAt = [](const std::string& t) { return t.find("$HANDSEED\n  5\n") + 14; };
    const size_t a = seedAt(memory), b = seedAt(saved);
    const size_t aEnd = memory.find('\n', a), bEnd = saved.find('\n', b);
    EXPECT_EQ(saved.substr(0, b), memory.substr(0, a));
    EXPECT_EQ(std::stoull(saved.substr(b, bEnd - b), nullptr, 16), std::stoull(memory.substr(a, aEnd - a), nullptr, 16));
    EXPECT_EQ(bEnd - b, 16u);
    EXPECT_TRUE(saved.compare(bEnd, std::string::npos, memory, aEnd, std::string::npos) == 0);
  }
}

}  // namespace
