#include "AfxGdi.h"

#include <unordered_map>

#include "AfxWin.h"
#include "WinInternal.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNCREATE(CDC, CObject)

// Framework objects for GDI handles and device contexts: permanent ones
// (owned by the code that made them) and temporaries made by FromHandle,
// deleted when their handle is deleted.
struct AfxDcMaps {
  std::unordered_map<HGDIOBJ, CGdiObject*> permanentObjects;
  std::unordered_map<HGDIOBJ, CGdiObject*> tempObjects;
  std::unordered_map<HDC, CDC*> permanentDCs;
  std::unordered_map<HDC, CDC*> tempDCs;

  static AfxDcMaps& get() {
    static AfxDcMaps* m = [] {
      auto* maps = new AfxDcMaps();
      hxSetGdiDeleteHook(&AfxDcMaps::onDelete);
      return maps;
    }();
    return *m;
  }
  static void onDelete(void* handle) {
    AfxDcMaps& m = get();
    auto o = m.tempObjects.find(handle);
    if (o != m.tempObjects.end()) {
      CGdiObject* obj = o->second;
      m.tempObjects.erase(o);
      obj->m_hObject = nullptr;
      delete obj;
    }
    auto d = m.tempDCs.find(reinterpret_cast<HDC>(handle));
    if (d != m.tempDCs.end()) {
      CDC* dc = d->second;
      m.tempDCs.erase(d);
      dc->m_hDC = dc->m_hAttribDC = nullptr;
      delete dc;
    }
  }
};

// ---- GDI objects ------------------------------------------------------------------------

CGdiObject::~CGdiObject() {
  if (m_hObject && !m_temporary()) DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ h) {
  if (!h) return FALSE;
  m_hObject = h;
  AfxDcMaps::get().permanentObjects[h] = this;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (h) {
    auto& p = AfxDcMaps::get().permanentObjects;
    auto it = p.find(h);
    if (it != p.end() && it->second == this) p.erase(it);
  }
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  HGDIOBJ h = Detach();
  return ::DeleteObject(h);
}

BOOL CGdiObject::CreateStockObject(int index) { return Attach(::GetStockObject(index)); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) {
  if (!h) return nullptr;
  AfxDcMaps& m = AfxDcMaps::get();
  auto p = m.permanentObjects.find(h);
  if (p != m.permanentObjects.end()) return p->second;
  auto t = m.tempObjects.find(h);
  if (t != m.tempObjects.end()) return t->second;
  CGdiObject* obj;
  switch (::GetObjectType(h)) {
    case OBJ_PEN: obj = new CPen; break;
    case OBJ_BRUSH: obj = new CBrush; break;
    case OBJ_FONT: obj = new CFont; break;
    case OBJ_BITMAP: obj = new CBitmap; break;
    case OBJ_REGION: obj = new CRgn; break;
    default: obj = new CGdiObject; break;
  }
  obj->m_hObject = h;
  m.tempObjects[h] = obj;
  return obj;
}

bool CGdiObject::m_temporary() const {
  auto& t = AfxDcMaps::get().tempObjects;
  auto it = t.find(m_hObject);
  return it != t.end() && it->second == this;
}

BOOL CFont::CreatePointFont(int pointSize, LPCWSTR face, CDC*) {
  LOGFONTW lf{};
  lf.lfHeight = -MulDiv(pointSize, 96, 720);
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  if (face) std::wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

BOOL CBitmap::LoadBitmap(UINT id) { return Attach(::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id))); }
BOOL CBitmap::LoadBitmap(LPCWSTR name) { return Attach(::LoadBitmapW(AfxGetResourceHandle(), name)); }
BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int cx, int cy) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, cx, cy));
}
CSize CBitmap::GetBitmapDimension() const { return hxBitmapSize(*this); }

// ---- device contexts ----------------------------------------------------------------------

CDC::~CDC() {
  if (m_hDC && !m_temporary) {
    auto& p = AfxDcMaps::get().permanentDCs;
    auto it = p.find(m_hDC);
    if (it != p.end() && it->second == this) {
      p.erase(it);
      ::DeleteDC(m_hDC);
    }
  }
}

BOOL CDC::Attach(HDC dc) {
  if (!dc) return FALSE;
  m_hDC = m_hAttribDC = dc;
  AfxDcMaps::get().permanentDCs[dc] = this;
  return TRUE;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  if (dc) {
    auto& p = AfxDcMaps::get().permanentDCs;
    auto it = p.find(dc);
    if (it != p.end() && it->second == this) p.erase(it);
  }
  m_hDC = m_hAttribDC = nullptr;
  return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) { return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr)); }

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  HDC dc = Detach();
  return ::DeleteDC(dc);
}

CDC* CDC::FromHandle(HDC dc) {
  if (!dc) return nullptr;
  AfxDcMaps& m = AfxDcMaps::get();
  auto p = m.permanentDCs.find(dc);
  if (p != m.permanentDCs.end()) return p->second;
  auto t = m.tempDCs.find(dc);
  if (t != m.tempDCs.end()) return t->second;
  CDC* obj = new CDC;
  obj->m_hDC = obj->m_hAttribDC = dc;
  obj->m_temporary = true;
  m.tempDCs[dc] = obj;
  return obj;
}

CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

CGdiObject* CDC::SelectObject(CGdiObject* obj) {
  if (!obj) return nullptr;
  return CGdiObject::FromHandle(::SelectObject(m_hDC, obj->m_hObject));
}

CGdiObject* CDC::SelectStockObject(int index) { return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index))); }

void CDC::FillSolidRect(LPCRECT rc, COLORREF color) {
  COLORREF old = ::SetBkColor(m_hDC, color);
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rc, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}

void CDC::Draw3dRect(LPCRECT rc, COLORREF topLeft, COLORREF bottomRight) {
  Draw3dRect(rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->m_hWnd) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC() {
  Detach();
  ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::GetWindowDC(m_hWnd)); }

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }

CMemDC::CMemDC(CDC& dc, CWnd* wnd) : m_pDC(dc) {
  CRect rc;
  wnd->GetClientRect(&rc);
  init(rc);
}

CMemDC::CMemDC(CDC& dc, const CRect& rect) : m_pDC(dc) { init(rect); }

void CMemDC::init(const CRect& rect) {
  m_rect = rect;
  if (m_dc.CreateCompatibleDC(&m_pDC) && m_bmp.CreateCompatibleBitmap(&m_pDC, rect.Width(), rect.Height())) {
    m_pOldBmp = m_dc.SelectObject(&m_bmp);
    m_bMemDC = TRUE;
  }
}

CMemDC::~CMemDC() {
  if (!m_bMemDC) return;
  m_pDC.BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), &m_dc, m_rect.left, m_rect.top, SRCCOPY);
  m_dc.SelectObject(m_pOldBmp);
}
