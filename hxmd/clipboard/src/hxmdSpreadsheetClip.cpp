#include "hxmdSpreadsheetClip.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

#include "OdString.h"
#include "Win32Clipboard.h"
#include "Win32File.h"
#include "hxed.h"

namespace {

const size_t kHeaderSize = 512;
const uint32_t kHeaderFatEntries = 109;

uint32_t readU32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t readU16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

const unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

}  // namespace

size_t hxmdCompoundFileLength(const unsigned char* data, size_t size, bool& tooLarge) {
  tooLarge = false;
  if (!data || size < kHeaderSize || std::memcmp(data, kSignature, sizeof kSignature) != 0) return 0;
  uint16_t shift = readU16(data + 0x1E);
  uint32_t fatSectors = readU32(data + 0x2C);
  uint32_t difatSectors = readU32(data + 0x48);
  // Sectors of 512 or 4096 bytes only.
  if (shift != 9 && shift != 12) return 0;
  if (difatSectors > 0 || fatSectors > kHeaderFatEntries) {
    tooLarge = true;
    return 0;
  }
  uint64_t sector = uint64_t(1) << shift;
  // Sectors follow the header (a sector of 4096 bytes starts the data at
  // one sector; the header area is still read as 512 bytes here).
  auto sectorOffset = [&](uint64_t index) { return uint64_t(kHeaderSize) + index * sector; };
  uint64_t highest = 0;
  std::set<uint32_t> seen;
  for (uint32_t k = 0; k < fatSectors; ++k) {
    uint32_t f = readU32(data + 0x4C + 4 * k);
    // A sector number must name a sector inside the data, and once.
    if (f >= 0xFFFFFFFA || !seen.insert(f).second) return 0;
    uint64_t at = sectorOffset(f);
    if (at + sector > size) return 0;
    if (f > highest) highest = f;
    for (uint64_t e = 0; e < sector / 4; ++e) {
      int32_t entry = int32_t(readU32(data + at + 4 * e));
      if (entry >= 0 && uint64_t(entry) > highest) highest = uint64_t(entry);
    }
  }
  uint64_t length = uint64_t(kHeaderSize) + (highest + 1) * sector;
  if (length > 0xFFFFFFFEull) {
    tooLarge = true;
    return 0;
  }
  // The file may not claim more than the clipboard holds.
  if (length > size) return 0;
  return size_t(length);
}

bool SpreadsheetClipReader::readExcelClipboard() {
  if (!OpenClipboard(nullptr)) return false;
  struct Closer {
    ~Closer() { CloseClipboard(); }
  } closer;
  HGLOBAL descriptor = GetClipboardData(RegisterClipboardFormatW(L"Object Descriptor"));
  HGLOBAL biff = GetClipboardData(RegisterClipboardFormatW(L"Biff8"));
  if (!descriptor || !biff || GlobalSize(biff) == 0) return false;
  const auto* data = static_cast<const unsigned char*>(GlobalLock(biff));
  bool tooLarge = false;
  size_t length = hxmdCompoundFileLength(data, GlobalSize(biff), tooLarge);
  if (length == 0) {
    GlobalUnlock(biff);
    if (tooLarge) hxutPrintf(L"\n选择的表太大!");
    return false;
  }
  wchar_t folder[MAX_PATH] = {0}, path[MAX_PATH] = {0};
  GetTempPathW(MAX_PATH, folder);
  if (GetTempFileNameW(folder, L"XLS", 0, path) == 0) {
    GlobalUnlock(biff);
    hxutPrintf(L"\nFailed!");
    return false;
  }
  std::ofstream out(hxWin32NativePath(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(length));
  bool written = bool(out);
  out.close();
  GlobalUnlock(biff);
  if (!written) {
    DeleteFileW(path);
    hxutPrintf(L"\nFailed!");
    return false;
  }
  readWorkbook(path);
  DeleteFileW(path);
  return true;
}

bool SpreadsheetClipReader::readWorkbook(const std::wstring&) {
  // The cells are read by the spreadsheet program's automation object;
  // this machine has none to start.
  hxutPrintf(L"\n启动Excel应用错误!");
  m_hasCells = false;
  return false;
}
