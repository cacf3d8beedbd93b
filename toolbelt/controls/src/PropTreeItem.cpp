#include "PropTreeItem.h"

#include <cmath>

#include "AfxGdi.h"
#include "PropTree.h"
#include "ToolbeltTexts.h"

namespace {
const COLORREF kGrey = 0xEAECED;
const COLORREF kCaptionSelected = 0x984E00;
const COLORREF kCaption = 0xA8A8A8;

CRect contentToWindow(const RECT& r, LONG originY) {
  CRect c(r);
  c.OffsetRect(0, -originY);
  return c;
}
}  // namespace

CPropTreeItem::CPropTreeItem() : m_sMulChar(tbLoadText(20069, L"*多种*").c_str()) {}

CPropTreeItem::CPropTreeItem(const CPropTreeItem& other) { *this = other; }

CPropTreeItem& CPropTreeItem::operator=(const CPropTreeItem& other) {
  if (this == &other) return *this;
  m_pProp = other.m_pProp;
  m_sLabel = other.m_sLabel;
  m_sInfo = other.m_sInfo;
  m_loc = other.m_loc;
  m_rcAttribute = other.m_rcAttribute;
  m_sAttribText = other.m_sAttribText;
  m_bNeedTip = other.m_bNeedTip;
  m_lValue = other.m_lValue;
  m_nCtrlID = other.m_nCtrlID;
  m_dwItemClass = other.m_dwItemClass;
  m_lExtendData = other.m_lExtendData;
  m_sMulChar = other.m_sMulChar;
  m_bMul = other.m_bMul;
  m_dwState = other.m_dwState;
  m_bActivated = other.m_bActivated;
  m_bCommitted = other.m_bCommitted;
  m_rcExpand = other.m_rcExpand;
  m_rcCheckbox = other.m_rcCheckbox;
  m_pParent = other.m_pParent;
  m_pSibling = other.m_pSibling;
  m_pChild = other.m_pChild;
  m_pVis = other.m_pVis;
  m_pPreVis = other.m_pPreVis;
  return *this;
}

CPropTreeItem::~CPropTreeItem() = default;

void CPropTreeItem::ReadOnly(BOOL readOnly) {
  if (readOnly) m_dwState |= kReadOnly;
  else m_dwState &= ~DWORD(kReadOnly);
}

void CPropTreeItem::Activate() {
  m_bActivated = TRUE;
  m_bCommitted = FALSE;
  OnActivate();
}

void CPropTreeItem::CommitChanges() {
  m_bActivated = FALSE;
  if (m_bCommitted) return;
  m_bCommitted = TRUE;
  OnCommit();
  if (!IsReadOnly() && m_pProp) m_pProp->SendNotify(UINT(PTN_ITEMCOMMITTED), this);
}

void CPropTreeItem::SetItemMul() {
  m_sAttribText = m_sMulChar;
  m_bMul = TRUE;
}

static void setBit(DWORD& state, DWORD bit, BOOL on) {
  if (on) state |= bit;
  else state &= ~bit;
}

void CPropTreeItem::Check(BOOL checked) { setBit(m_dwState, kChecked, checked); }
void CPropTreeItem::Expand(BOOL expand) { setBit(m_dwState, kExpanded, expand); }
void CPropTreeItem::Select(BOOL select) { setBit(m_dwState, kSelected, select); }
void CPropTreeItem::HasCheckBox(BOOL has) { setBit(m_dwState, kCheckBox, has); }

BOOL CPropTreeItem::IsRootLevel() const { return m_pProp && m_pParent == m_pProp->GetRootItem(); }

BOOL CPropTreeItem::HitExpand(const POINT& pt) const {
  return !::IsRectEmpty(&m_rcExpand) && ::PtInRect(&m_rcExpand, pt);
}

BOOL CPropTreeItem::HitCheckBox(const POINT& pt) const {
  return !::IsRectEmpty(&m_rcCheckbox) && ::PtInRect(&m_rcCheckbox, pt);
}

void CPropTreeItem::SetNextVisible(CPropTreeItem* item) {
  m_pVis = item;
  if (item) item->m_pPreVis = this;
}

LONG CPropTreeItem::GetTotalHeight() {
  LONG h = GetHeight();
  if (IsExpanded())
    for (CPropTreeItem* c = m_pChild; c; c = c->m_pSibling) h += c->GetTotalHeight();
  return h;
}

void CPropTreeItem::DrawAttribute(CDC* dc, const RECT& rc) {
  CFont* old = dc->SelectObject(CPropTree::GetNormalFont());
  dc->SetTextColor(RGB(0, 0, 0));
  dc->SetBkMode(TRANSPARENT);
  CRect r(rc);
  dc->DrawText(m_sAttribText, r, DT_SINGLELINE | DT_VCENTER);
  m_bNeedTip = r.Width() < dc->GetTextExtent(m_sAttribText).cx;
  dc->SelectObject(old);
}

LONG CPropTreeItem::DrawItem(CDC* dc, const RECT& rc, LONG x, LONG y) {
  if (!m_pProp) return 0;
  const LONG h = GetHeight();
  const bool category = IsRootLevel() != FALSE;
  const LONG H = category ? h + 3 : h;
  const POINT& origin = m_pProp->GetOrigin();
  const LONG t = y - origin.y;
  const LONG c = origin.x;

  // 1.
  CBrush grey(kGrey), white(RGB(255, 255, 255));
  m_pProp->AddToVisibleList(this);
  m_loc.x = x;
  m_loc.y = y;
  // 2. The value column.
  ::SetRect(&m_rcAttribute, c + 2, t, rc.right - 2, t + h);
  // 3. The label.
  CRect L = category ? CRect(x + 7, t, rc.right - 2, t + H) : CRect(x + 14, t, c, t + h);
  // 4.
  LONG x0 = category ? rc.left : L.left + 2;
  dc->FillRect(CRect(x0, L.top, x0 + L.Width() + 1, L.bottom), &grey);
  // 5. The check box (content coordinates).
  if (IsCheckBox())
    ::SetRect(&m_rcCheckbox, L.left + 3, y + h / 2 - 6, L.left + 15, y + h / 2 + 6);
  else
    ::SetRectEmpty(&m_rcCheckbox);
  // 6.
  CRgn clip;
  if (category) {
    POINT tab[] = {{L.left, L.top + 5}, {L.left + 3, L.top + 2}, {L.right - 3, L.top + 2},
                   {L.right, L.top + 5}, {L.right, L.bottom},    {L.left, L.bottom}};
    CBrush tabBrush(IsSelected() ? kCaptionSelected : kCaption);
    CPen tabPen(PS_SOLID, 1, IsSelected() ? kCaptionSelected : kCaption);
    CBrush* ob = dc->SelectObject(&tabBrush);
    CPen* op = dc->SelectObject(&tabPen);
    dc->Polygon(tab, 6);
    dc->SelectObject(ob);
    dc->SelectObject(op);
  } else {
    clip.CreateRectRgnIndirect(&L);
    dc->SelectClipRgn(&clip);
  }
  // 7. The text rectangle.
  CRect T = L;
  T.left += 3;
  if (IsCheckBox()) T.left += 18;
  if (!category) dc->FillRect(T, &white);
  // 8. The label.
  if (!m_sLabel.IsEmpty()) {
    CFont* oldFont = dc->SelectObject(category ? CPropTree::GetBoldFont() : CPropTree::GetNormalFont());
    dc->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    dc->SetBkMode(TRANSPARENT);
    if (IsSelected() && !category) {
      CBrush hl(::GetSysColor(COLOR_HIGHLIGHT));
      CPen noPen(PS_NULL, 0, RGB(0, 0, 0));
      CBrush* ob = dc->SelectObject(&hl);
      CPen* op = dc->SelectObject(&noPen);
      dc->Rectangle(L);
      dc->SelectObject(ob);
      dc->SelectObject(op);
      dc->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    if (category) dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    if (!m_pProp->IsWindowEnabled()) dc->SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    if (category) {
      CRect C = L;
      C.DeflateRect(3, 3);
      CString caption = m_sLabel;
      LONG labelWidth = dc->GetTextExtent(m_sLabel).cx;
      if (labelWidth * 1.5 > C.Width() && labelWidth > 0) {
        int keep = int(std::floor(m_sLabel.GetLength() * (C.Width() * 0.5 / labelWidth)));
        if (keep < 0) keep = 0;
        caption = m_sLabel.Left(keep) + L"...";
      }
      dc->DrawText(caption, C, DT_SINGLELINE | DT_BOTTOM);
      // The chevrons.
      CPen whitePen(PS_SOLID, 1, RGB(255, 255, 255));
      CPen* op = dc->SelectObject(&whitePen);
      LONG x0c = C.right - 20, y0 = C.top + 2;
      auto line3 = [&](int ax, int ay, int bx, int by, int cx, int cy) {
        dc->MoveTo(x0c + ax, y0 + ay);
        dc->LineTo(x0c + bx, y0 + by);
        dc->LineTo(x0c + cx, y0 + cy);
      };
      if (IsExpanded()) {
        line3(7, 4, 11, 0, 16, 5);
        line3(7, 9, 11, 5, 16, 10);
      } else {
        line3(7, 1, 11, 5, 16, 0);
        line3(7, 6, 11, 10, 16, 5);
      }
      dc->SelectObject(op);
      ::SetRect(&m_rcExpand, C.right - 20, C.top + origin.y, C.right, C.bottom + origin.y);
    } else {
      dc->DrawText(m_sLabel, T, DT_SINGLELINE | DT_VCENTER);
    }
    dc->SelectObject(oldFont);
  }
  if (!category) ::SetRectEmpty(&m_rcExpand);
  if (category && m_sLabel.IsEmpty()) ::SetRectEmpty(&m_rcExpand);
  // 9. The check box.
  if (IsCheckBox()) {
    CRect box = contentToWindow(m_rcCheckbox, origin.y);
    dc->DrawFrameControl(box, DFC_BUTTON, DFCS_BUTTONCHECK | (IsChecked() ? DFCS_CHECKED : 0));
  }
  // 10.
  if (!category) dc->SelectClipRgn(nullptr);
  // 11. The dotted separator on the row's last line.
  COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  if (rc.right > 15)
    for (LONG px = 14; px <= rc.right - 2; px += 2) dc->SetPixel(px, t + H - 1, shadow);
  if (!category) {
    // 12. The column lines.
    CPen shadowPen(PS_SOLID, 1, shadow), lightPen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen* op = dc->SelectObject(&shadowPen);
    dc->MoveTo(L.left, L.top);
    dc->LineTo(L.left, L.bottom);
    dc->MoveTo(c, L.top);
    dc->LineTo(c, L.bottom);
    dc->SelectObject(&lightPen);
    dc->MoveTo(L.left + 1, L.top);
    dc->LineTo(L.left + 1, L.bottom);
    dc->MoveTo(c + 1, L.top);
    dc->LineTo(c + 1, L.bottom);
    dc->SelectObject(op);
    // 13. The value.
    CRect v(m_rcAttribute);
    v.bottom -= 1;
    dc->FillRect(v, &white);
    CRgn valueClip;
    valueClip.CreateRectRgnIndirect(&m_rcAttribute);
    dc->SelectClipRgn(&valueClip);
    DrawAttribute(dc, m_rcAttribute);
    dc->SelectClipRgn(nullptr);
  }
  // 14. The expanded descendants.
  LONG total = H;
  if (m_pChild && IsExpanded()) {
    LONG d = category ? 0 : 14;
    for (CPropTreeItem* ch = m_pChild; ch; ch = ch->m_pSibling) total += ch->DrawItem(dc, rc, x + d, y + total);
  }
  return total;
}
