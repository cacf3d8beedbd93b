// The host's clipboard manager and data manager over the window system's
// clipboard: temporary drawings of copies, and what the clipboard holds.
#include <algorithm>
#include <vector>

#include "CLmClipboard.h"
#include "CLmSystem.h"
#include "OdString.h"
#include "Win32Clipboard.h"
#include "Win32File.h"
#include "hxed.h"

namespace {

UINT drawingFormat() { return RegisterClipboardFormatW(HX_DRAWING_CLIPBOARD_FORMAT); }

class ClipboardManager : public HostClipboardManager {
 public:
  ~ClipboardManager() override {
    for (const std::wstring& p : m_paths) DeleteFileW(p.c_str());
  }

  std::wstring tempDrawingPath() override {
    wchar_t folder[MAX_PATH] = {0};
    if (GetTempPathW(MAX_PATH, folder) == 0 || GetTempPathW(MAX_PATH, folder) >= MAX_PATH) return std::wstring();
    wchar_t reserved[MAX_PATH] = {0};
    for (int tries = 0; tries < 100; ++tries) {
      if (GetTempFileNameW(folder, L"hxc", 0, reserved) == 0) return std::wstring();
      std::wstring path = reserved;
      path.replace(path.size() - 4, 4, L".dwg");
      bool taken = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
      DeleteFileW(reserved);
      if (taken) continue;
      // The drawings of earlier copies go when the clipboard no longer
      // names them; the last few stay for the pastes that may still come.
      m_paths.push_back(path);
      while (m_paths.size() > 8) {
        DeleteFileW(m_paths.front().c_str());
        m_paths.erase(m_paths.begin());
      }
      return path;
    }
    return std::wstring();
  }

  bool hasData(int kind) override {
    if (kind == kHxClipDrawing || kind == kHxClipDrawingWithLayouts) return IsClipboardFormatAvailable(drawingFormat());
    if (kind == kHxClipText) return IsClipboardFormatAvailable(CF_UNICODETEXT);
    return false;
  }

  bool item(int kind, HostClipboardItem& out) override {
    out = HostClipboardItem();
    if (!OpenClipboard(nullptr)) return false;
    bool found = false;
    if (kind == kHxClipDrawing || kind == kHxClipDrawingWithLayouts) {
      if (HGLOBAL h = GetClipboardData(drawingFormat())) {
        HxClipboardDrawingRecord record;
        const auto* bytes = static_cast<const unsigned char*>(GlobalLock(h));
        if (bytes && hxDecodeClipboardRecord(bytes, GlobalSize(h), record)) {
          out.kind = kHxClipDrawing;
          out.filePath = record.path;
          out.sourceView = record.sourceView;
          std::copy(record.basePoint, record.basePoint + 3, out.basePoint);
          found = true;
        }
        GlobalUnlock(h);
      }
    } else if (kind == kHxClipText) {
      if (HGLOBAL h = GetClipboardData(CF_UNICODETEXT)) {
        const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(h));
        size_t n = GlobalSize(h) / sizeof(wchar_t), len = 0;
        while (p && len < n && p[len]) ++len;
        if (p) out.text.assign(p, len);
        GlobalUnlock(h);
        out.kind = kHxClipText;
        found = true;
      }
    }
    CloseClipboard();
    return found;
  }

  std::vector<unsigned> formats() override {
    std::vector<unsigned> list;
    if (!OpenClipboard(nullptr)) return list;
    for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) list.push_back(f);
    CloseClipboard();
    return list;
  }

 private:
  std::vector<std::wstring> m_paths;
};

class DataManager : public HostDataManager {
 public:
  std::vector<unsigned> formatsOfKind(int kind) override {
    if (kind == kHxClipDrawing) return {drawingFormat()};
    if (kind == kHxClipText) return {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT};
    return {};
  }
};

}  // namespace

void hxedInstallClipboardManagers() {
  static ClipboardManager clipboard;
  static DataManager data;
  if (CLmSystem* s = CLmSystem::instance()) {
    s->functionTable()->add(HX_CLIPBOARD_MANAGER_KEY, static_cast<HostClipboardManager*>(&clipboard));
    s->functionTable()->add(HX_DATA_MANAGER_KEY, static_cast<HostDataManager*>(&data));
  }
}
