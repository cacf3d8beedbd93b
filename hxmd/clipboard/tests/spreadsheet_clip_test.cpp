// The compound-file length of spreadsheet clipboard data: every header
// value and sector is checked against the data.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "HxEdTestHost.h"
#include "Win32Clipboard.h"
#include "hxmdSpreadsheetClip.h"

namespace {

void put32(std::vector<unsigned char>& d, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) d[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// A compound file of sector shift 9 with one allocation sector (sector 0)
// whose entries name sectors up to highest.
std::vector<unsigned char> compoundFile(uint32_t highest, size_t extra = 0) {
  std::vector<unsigned char> d(512 + (highest + 1) * 512 + extra, 0);
  const unsigned char sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::memcpy(d.data(), sig, 8);
  d[0x1E] = 9;
  put32(d, 0x2C, 1);
  put32(d, 0x48, 0);
  for (int k = 0; k < 109; ++k) put32(d, 0x4C + 4 * k, 0xFFFFFFFF);
  put32(d, 0x4C, 0);
  for (int e = 0; e < 128; ++e) put32(d, 512 + 4 * e, 0xFFFFFFFF);
  put32(d, 512, 0xFFFFFFFD);
  put32(d, 512 + 4, highest);
  return d;
}

TEST(CompoundFile, LengthFromTheAllocationTable) {
  struct Case {
    const char* name;
    std::function<void(std::vector<unsigned char>&)> change;
    size_t length;
    bool tooLarge;
  } cases[] = {
      {"valid with trailing bytes", [](auto&) {}, 512 + 4 * 512, false},
      {"not a compound file", [](auto& d) { d[0] = 0; }, 0, false},
      {"sector shift 10", [](auto& d) { d[0x1E] = 10; }, 0, false},
      {"sector shift 30", [](auto& d) { d[0x1E] = 30; }, 0, false},
      {"extra allocation sectors", [](auto& d) { put32(d, 0x48, 1); }, 0, true},
      {"too many allocation sectors", [](auto& d) { put32(d, 0x2C, 110); }, 0, true},
      {"allocation sector outside the data", [](auto& d) { put32(d, 0x4C, 1000); }, 0, false},
      {"the same sector twice", [](auto& d) { put32(d, 0x2C, 2); put32(d, 0x50, 0); }, 0, false},
      {"claims more than the data", [](auto& d) { put32(d, 512 + 4, 100000); }, 0, false},
      {"length overflow", [](auto& d) { put32(d, 512 + 4, 0x7FFFFFFF); }, 0, true},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> d = compoundFile(3, 100);
    c.change(d);
    bool tooLarge = false;
    EXPECT_EQ(hxmdCompoundFileLength(d.data(), d.size(), tooLarge), c.length) << c.name;
    EXPECT_EQ(tooLarge, c.tooLarge) << c.name;
  }
  bool tooLarge = false;
  EXPECT_EQ(hxmdCompoundFileLength(nullptr, 0, tooLarge), 0u);
  std::vector<unsigned char> shortData(100, 0);
  EXPECT_EQ(hxmdCompoundFileLength(shortData.data(), shortData.size(), tooLarge), 0u);
}

TEST(CompoundFile, ClipboardDataIsHandedOnOnlyWhenItHolds) {
  HxEdTestHost host;
  auto place = [](const std::vector<unsigned char>& biff) {
    OpenClipboard(nullptr);
    EmptyClipboard();
    HGLOBAL d = GlobalAlloc(GHND, 64);
    SetClipboardData(RegisterClipboardFormatW(L"Object Descriptor"), d);
    HGLOBAL b = GlobalAlloc(GHND, biff.size());
    std::memcpy(GlobalLock(b), biff.data(), biff.size());
    GlobalUnlock(b);
    SetClipboardData(RegisterClipboardFormatW(L"Biff8"), b);
    CloseClipboard();
  };
  std::vector<unsigned char> big = compoundFile(3);
  put32(big, 0x48, 2);
  place(big);
  SpreadsheetClipReader reader;
  bool read = true;
  HxEdRunResult r = host.call([&] { read = reader.readExcelClipboard(); });
  EXPECT_FALSE(read);
  EXPECT_NE(r.transcript.find(L"选择的表太大!"), std::wstring::npos);
  place(compoundFile(3));
  r = host.call([&] { read = reader.readExcelClipboard(); });
  // Handed on; no spreadsheet program takes it here.
  EXPECT_TRUE(read);
  EXPECT_FALSE(reader.hasCells());
  EXPECT_NE(r.transcript.find(L"启动Excel应用错误!"), std::wstring::npos);
}

}  // namespace
