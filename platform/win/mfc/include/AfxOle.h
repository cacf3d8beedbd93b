// The framework's data source and data object over the clipboard: a data
// source gathers data in formats and puts them on the clipboard together;
// a data object reads what the clipboard offers.
#pragma once

#include <vector>

#include "AfxWin.h"
#include "Win32Clipboard.h"
#include "Win32File.h"

typedef WORD CLIPFORMAT;

#define TYMED_HGLOBAL 1
#define TYMED_FILE 2
#define TYMED_ISTREAM 4
#define TYMED_ISTORAGE 8
#define TYMED_GDI 16
#define TYMED_MFPICT 32
#define TYMED_ENHMF 64
#define TYMED_NULL 0

#define DVASPECT_CONTENT 1
#define DVASPECT_THUMBNAIL 2
#define DVASPECT_ICON 4
#define DVASPECT_DOCPRINT 8

struct FORMATETC {
  CLIPFORMAT cfFormat;
  void* ptd;
  DWORD dwAspect;
  LONG lindex;
  DWORD tymed;
};
typedef FORMATETC* LPFORMATETC;

// A medium: the handle of the data and how it is held.
struct STGMEDIUM {
  DWORD tymed;
  union {
    HBITMAP hBitmap;
    HGLOBAL hMetaFilePict;
    HANDLE hEnhMetaFile;
    HGLOBAL hGlobal;
  };
  void* pUnkForRelease;
};
typedef STGMEDIUM* LPSTGMEDIUM;
// Frees the handle a medium holds.
void ReleaseStgMedium(LPSTGMEDIUM medium);

class COleDataSource : public CCmdTarget {
 public:
  COleDataSource() = default;
  ~COleDataSource() override;
  COleDataSource(const COleDataSource&) = delete;
  COleDataSource& operator=(const COleDataSource&) = delete;

  // The source takes the data; a format given again replaces its data.
  void CacheGlobalData(CLIPFORMAT format, HGLOBAL data, LPFORMATETC formatEtc = nullptr);
  void CacheData(CLIPFORMAT format, LPSTGMEDIUM medium, LPFORMATETC formatEtc = nullptr);
  // Frees every format cached.
  void Empty();
  // Puts every cached format on the clipboard, which takes the data; the
  // source is empty afterwards. False when the clipboard cannot be opened.
  BOOL SetClipboard();
  // The data stay on the clipboard after the program's sources are gone
  // (always so here).
  static void FlushClipboard() {}
  int cachedFormatCount() const { return int(m_items.size()); }

 private:
  struct Item {
    CLIPFORMAT format;
    STGMEDIUM medium;
  };
  std::vector<Item> m_items;
};

class COleDataObject {
 public:
  COleDataObject() = default;
  ~COleDataObject() { Release(); }
  // Reads from the clipboard from now on.
  BOOL AttachClipboard() { return m_attached = TRUE; }
  void Release() { m_attached = FALSE; }
  BOOL IsDataAvailable(CLIPFORMAT format, LPFORMATETC formatEtc = nullptr);
  // A copy of the data of a global format, which the caller frees; null
  // when the clipboard does not hold it.
  HGLOBAL GetGlobalData(CLIPFORMAT format, LPFORMATETC formatEtc = nullptr);
  // The data of a format as a medium the caller releases.
  BOOL GetData(CLIPFORMAT format, LPSTGMEDIUM medium, LPFORMATETC formatEtc = nullptr);
  void BeginEnumFormats();
  BOOL GetNextFormat(LPFORMATETC formatEtc);

 private:
  BOOL m_attached = FALSE;
  std::vector<CLIPFORMAT> m_formats;
  size_t m_next = 0;
};
