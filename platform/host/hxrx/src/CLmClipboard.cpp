#include "CLmClipboard.h"

#include <cstring>

namespace {

const size_t kPathOffset = 0;
const size_t kPathArea = 1040;
const size_t kVersionOffset = 1040;
const size_t kBaseOffset = 1056;
const size_t kViewOffset = 1096;
const size_t kThreadOffset = 1100;
const size_t kFullViewOffset = 1104;

void putUtf16(unsigned char* at, char16_t unit) {
  at[0] = static_cast<unsigned char>(unit & 0xFF);
  at[1] = static_cast<unsigned char>(unit >> 8);
}

char16_t getUtf16(const unsigned char* at) { return char16_t(at[0] | (at[1] << 8)); }

// UTF-16 units of a text of program characters.
std::u16string toUtf16(const std::wstring& text) {
  std::u16string out;
  for (wchar_t c : text) {
    uint32_t cp = uint32_t(c);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
  }
  return out;
}

std::wstring fromUtf16(const std::u16string& units) {
  std::wstring out;
  for (size_t i = 0; i < units.size(); ++i) {
    uint32_t u = units[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      u = 0x10000 + ((u - 0xD800) << 10) + (uint32_t(units[i + 1]) - 0xDC00);
      ++i;
    }
    out.push_back(wchar_t(u));
  }
  return out;
}

}  // namespace

bool hxEncodeClipboardRecord(const HxClipboardDrawingRecord& record, unsigned char out[kHxClipboardRecordSize]) {
  std::u16string path = toUtf16(record.path);
  // A path that does not fit is refused, never cut.
  if (path.empty() || path.size() > kHxClipboardRecordMaxPath) return false;
  std::memset(out, 0, kHxClipboardRecordSize);
  for (size_t i = 0; i < path.size(); ++i) putUtf16(out + kPathOffset + 2 * i, path[i]);
  const char16_t version[] = u"R15";
  for (size_t i = 0; i < 3; ++i) putUtf16(out + kVersionOffset + 2 * i, version[i]);
  std::memcpy(out + kBaseOffset, record.basePoint, sizeof record.basePoint);
  uint32_t low = uint32_t(record.sourceView & 0xFFFFFFFFu);
  std::memcpy(out + kViewOffset, &low, 4);
  std::memcpy(out + kThreadOffset, &record.threadId, 4);
  std::memcpy(out + kFullViewOffset, &record.sourceView, 8);
  return true;
}

bool hxDecodeClipboardRecord(const unsigned char* bytes, size_t size, HxClipboardDrawingRecord& record) {
  if (!bytes || size != kHxClipboardRecordSize) return false;
  std::u16string path;
  for (size_t i = 0; i * 2 + 1 < kPathArea; ++i) {
    char16_t unit = getUtf16(bytes + kPathOffset + 2 * i);
    if (!unit) break;
    path.push_back(unit);
  }
  if (path.empty() || path.size() > kHxClipboardRecordMaxPath) return false;
  record.path = fromUtf16(path);
  std::memcpy(record.basePoint, bytes + kBaseOffset, sizeof record.basePoint);
  std::memcpy(&record.threadId, bytes + kThreadOffset, 4);
  uint64_t full = 0;
  std::memcpy(&full, bytes + kFullViewOffset, 8);
  uint32_t low = 0;
  std::memcpy(&low, bytes + kViewOffset, 4);
  record.sourceView = full ? full : low;
  return true;
}
