#include "AfxOle.h"

#include <cstring>


namespace {

DWORD tymedOf(CLIPFORMAT format) {
  switch (format) {
    case CF_BITMAP: return TYMED_GDI;
    case CF_ENHMETAFILE: return TYMED_ENHMF;
    case CF_METAFILEPICT: return TYMED_MFPICT;
  }
  return TYMED_HGLOBAL;
}

HGLOBAL copyGlobal(HGLOBAL source) {
  SIZE_T size = GlobalSize(source);
  HGLOBAL copy = GlobalAlloc(GHND, size);
  if (!copy) return nullptr;
  void* from = GlobalLock(source);
  void* to = GlobalLock(copy);
  if (from && to && size) std::memcpy(to, from, size);
  GlobalUnlock(copy);
  GlobalUnlock(source);
  return copy;
}

}  // namespace

void ReleaseStgMedium(LPSTGMEDIUM medium) {
  if (!medium) return;
  switch (medium->tymed) {
    case TYMED_HGLOBAL:
    case TYMED_MFPICT:
      if (medium->hGlobal) GlobalFree(medium->hGlobal);
      break;
    case TYMED_GDI:
      hxReleaseClipboardData(CF_BITMAP, medium->hBitmap);
      break;
    case TYMED_ENHMF:
      hxReleaseClipboardData(CF_ENHMETAFILE, medium->hEnhMetaFile);
      break;
  }
  medium->tymed = TYMED_NULL;
  medium->hGlobal = nullptr;
}

COleDataSource::~COleDataSource() { Empty(); }

void COleDataSource::CacheGlobalData(CLIPFORMAT format, HGLOBAL data, LPFORMATETC) {
  STGMEDIUM medium{};
  medium.tymed = TYMED_HGLOBAL;
  medium.hGlobal = data;
  CacheData(format, &medium);
}

void COleDataSource::CacheData(CLIPFORMAT format, LPSTGMEDIUM medium, LPFORMATETC) {
  if (!medium) return;
  for (Item& item : m_items)
    if (item.format == format) {
      ReleaseStgMedium(&item.medium);
      item.medium = *medium;
      return;
    }
  m_items.push_back(Item{format, *medium});
}

void COleDataSource::Empty() {
  for (Item& item : m_items) ReleaseStgMedium(&item.medium);
  m_items.clear();
}

BOOL COleDataSource::SetClipboard() {
  if (!OpenClipboard(nullptr)) return FALSE;
  EmptyClipboard();
  for (Item& item : m_items) {
    if (!SetClipboardData(item.format, item.medium.hGlobal)) ReleaseStgMedium(&item.medium);
  }
  m_items.clear();
  CloseClipboard();
  return TRUE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format, LPFORMATETC) {
  return m_attached && IsClipboardFormatAvailable(format);
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT format, LPFORMATETC) {
  if (!m_attached || tymedOf(format) == TYMED_GDI || tymedOf(format) == TYMED_ENHMF) return nullptr;
  if (!OpenClipboard(nullptr)) return nullptr;
  HGLOBAL copy = nullptr;
  if (HGLOBAL h = GetClipboardData(format)) copy = copyGlobal(h);
  CloseClipboard();
  return copy;
}

BOOL COleDataObject::GetData(CLIPFORMAT format, LPSTGMEDIUM medium, LPFORMATETC) {
  if (!medium || !m_attached) return FALSE;
  *medium = STGMEDIUM{};
  DWORD tymed = tymedOf(format);
  // Pictures are not copied out of the clipboard here.
  if (tymed == TYMED_ENHMF || tymed == TYMED_GDI) return FALSE;
  HGLOBAL copy = GetGlobalData(format);
  if (!copy) return FALSE;
  medium->tymed = tymed;
  medium->hGlobal = copy;
  return TRUE;
}

void COleDataObject::BeginEnumFormats() {
  m_formats.clear();
  m_next = 0;
  if (!m_attached || !OpenClipboard(nullptr)) return;
  for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) m_formats.push_back(CLIPFORMAT(f));
  CloseClipboard();
}

BOOL COleDataObject::GetNextFormat(LPFORMATETC formatEtc) {
  if (!formatEtc || m_next >= m_formats.size()) return FALSE;
  CLIPFORMAT f = m_formats[m_next++];
  *formatEtc = FORMATETC{f, nullptr, DVASPECT_CONTENT, -1, tymedOf(f)};
  return TRUE;
}
