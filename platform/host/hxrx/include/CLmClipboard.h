// The host's clipboard of drawings and text: the clipboard manager names
// the temporary drawing a copy writes and reads back what the clipboard
// holds; the data manager says which clipboard formats carry drawing data
// and which text. Both are found in the host's function registry under
// "key_ClipMgr" and "key_DataMgr".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#define HX_CLIPBOARD_MANAGER_KEY L"key_ClipMgr"
#define HX_DATA_MANAGER_KEY L"key_DataMgr"
// The clipboard format of a copied drawing.
#define HX_DRAWING_CLIPBOARD_FORMAT L"DazuZOZ.r18"

// Kinds of clipboard data.
enum HxClipboardKind { kHxClipDrawing = 1, kHxClipText = 2, kHxClipDrawingWithLayouts = 3 };

// What the clipboard holds of one kind.
struct HostClipboardItem {
  int kind = 0;
  std::wstring filePath;      // the temporary drawing of a copy
  uint64_t sourceView = 0;    // the drawing view the copy was made in
  double basePoint[3] = {0, 0, 0};
  std::wstring text;          // for text
};

class HostClipboardManager {
 public:
  virtual ~HostClipboardManager() = default;
  // A new path for the temporary drawing of a copy; empty on failure.
  virtual std::wstring tempDrawingPath() = 0;
  virtual bool hasData(int kind) = 0;
  // The clipboard's item of a kind; false when it holds none.
  virtual bool item(int kind, HostClipboardItem& out) = 0;
  // The clipboard formats available, in the clipboard's order.
  virtual std::vector<unsigned> formats() = 0;
};

class HostDataManager {
 public:
  virtual ~HostDataManager() = default;
  // The clipboard formats of a data kind (1 drawing, 2 text); empty for
  // another kind.
  virtual std::vector<unsigned> formatsOfKind(int kind) = 0;
};

// The drawing record a copy places on the clipboard: 1120 bytes. The path
// is stored as UTF-16 (at most 519 characters), then "R15", the base point,
// the source drawing view (its low 32 bits at 1096, the whole 64-bit
// identity at 1104), and the copying thread.
const size_t kHxClipboardRecordSize = 1120;
const size_t kHxClipboardRecordMaxPath = 519;
struct HxClipboardDrawingRecord {
  std::wstring path;
  double basePoint[3] = {0, 0, 0};
  uint64_t sourceView = 0;
  uint32_t threadId = 0;
};
// False, writing nothing, for a path longer than the record holds.
bool hxEncodeClipboardRecord(const HxClipboardDrawingRecord& record, unsigned char out[kHxClipboardRecordSize]);
// False for a block of another size or without a path.
bool hxDecodeClipboardRecord(const unsigned char* bytes, size_t size, HxClipboardDrawingRecord& record);
