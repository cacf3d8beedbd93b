#include "PropListSubItem.h"

#include <cmath>

#include "AfxGdi.h"
#include "Db2dPolyline.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "HxUiNavDialog.h"
#include "PropListBox.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"

int CPropListSubItem::m_nItemHeight = 0;
int CPropListSubItem::m_nItemLeftSpace = 0;
int CPropListSubItem::m_nValLeftSpace = 0;

namespace {
const int kStaticId = 0xFFFF;
const int kNormal = 5100;

CString formatInt(int v) {
  CString s;
  s.Format(L"%d", v);
  return s;
}
}  // namespace

// ---- the record ------------------------------------------------------------------------------

OdGiVariant* _CHxDisplayProperty::current(int index) const {
  return index >= 0 && index < int(currentValues.size()) ? currentValues[unsigned(index)].get() : nullptr;
}

OdGiVariant* _CHxDisplayProperty::newValue(int index) const {
  return index >= 0 && index < int(newValues.size()) ? newValues[unsigned(index)].get() : nullptr;
}

OdString _CHxDisplayProperty::name(int index) const {
  return index >= 0 && index < int(valueNames.size()) ? valueNames[unsigned(index)] : OdString();
}

// ---- the sub-item ----------------------------------------------------------------------------

CPropListSubItem::CPropListSubItem() = default;

CPropListSubItem::CPropListSubItem(CWnd* ownerList) : m_pOwnerList(ownerList) {}

CPropListSubItem::CPropListSubItem(PropListItemType type, const CString& name, const CString& desc, const CString& value)
    : m_name(name), m_desc(desc), m_value(value), m_type(type) {}

CPropListSubItem::~CPropListSubItem() = default;

CPropListBox* CPropListSubItem::ownerList() const { return dynamic_cast<CPropListBox*>(m_pOwnerList); }

CFont* CPropListSubItem::listFont() const { return CPropListBox::GetNormalFont(); }

UINT CPropListSubItem::newControlId() {
  CPropListBox* list = ownerList();
  UINT id = list ? list->GenerateSubControlID() : 0;
  m_controlIds.append(int(id));
  return id;
}

bool CPropListSubItem::valueText(const OdGiVariant* v, CString& text) {
  if (!v) return false;
  switch (v->type()) {
    case OdGiVariant::kString: text = v->asString().c_str(); return true;
    case OdGiVariant::kDouble: {
      wchar_t buf[120] = {};
      if (hxdbRToS(v->asDouble(), -1, -1, buf, 120) != kNormal) return false;
      text = buf;
      return true;
    }
    case OdGiVariant::kLong: text = formatInt(v->asLong()); return true;
    default: return false;
  }
}

void CPropListSubItem::setPropertyValue(_CHxDisplayProperty* property) {
  m_pProperty = property;
  if (!property) return;
  m_name = property->name(m_nValueIndex).c_str();
  valueText(property->current(m_nValueIndex), m_value);
}

void CPropListSubItem::setFocused(int focused) {
  m_nFocused = focused;
  if (focused && m_pProperty)
    if (CPropListBox* list = ownerList()) list->setAllItemIndex(m_nValueIndex * 131072 + m_pProperty->propertyId);
}

CString CPropListSubItem::getItemTipText() const { return m_desc.IsEmpty() ? m_name : m_name + L"\n" + m_desc; }

CString CPropListSubItem::cutTextIfNeed(CDC* dc, const CString& s, int width) {
  if (s.IsEmpty() || dc->GetTextExtent(s).cx <= width) return s;
  int dots = dc->GetTextExtent(L"...").cx;
  int keep = 0;
  for (int n = 1; n <= s.GetLength(); ++n) {
    if (dc->GetTextExtent(s.Left(n)).cx + dots > width) break;
    keep = n;
  }
  return s.Left(keep) + L"...";
}

void CPropListSubItem::drawRect(CDC* dc, COLORREF color, const CRect& r, int top) {
  CPen pen(PS_SOLID, 1, color);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(r.left, r.top);
  dc->LineTo(r.left, r.bottom - 1);
  dc->LineTo(r.right - 1, r.bottom - 1);
  dc->LineTo(r.right - 1, r.top);
  if (top) dc->LineTo(r.left, r.top);
  dc->MoveTo(r.right - 2, r.top);
  dc->LineTo(r.right - 2, r.bottom - 1);
  dc->SelectObject(old);
}

void CPropListSubItem::drawItem(CDC* dc, CRect rc, int w) {
  int L = rc.left + CPropListItem::m_nLeftSpace, T = rc.top - 1, H = m_nItemHeight;
  m_rcRow.SetRect(L, T, rc.right, T + H);
  m_rcName.SetRect(L, T, L + w, T + H);
  m_rcValue.SetRect(L + w, T, rc.right, T + H);
  COLORREF text, back;
  if (m_nFocused) {
    back = ::GetSysColor(COLOR_HIGHLIGHT);
    text = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    dc->FillSolidRect(m_rcName, back);
    CBrush frame(back);
    dc->FrameRect(m_rcRow, &frame);
  } else {
    back = ::GetSysColor(COLOR_WINDOW);
    text = ::GetSysColor(COLOR_WINDOWTEXT);
    dc->FillSolidRect(m_rcName, back);
    drawRect(dc, m_frameColor, m_rcRow, 0);
  }
  CPen pen(PS_SOLID, 1, m_frameColor);
  CPen* oldPen = dc->SelectObject(&pen);
  dc->MoveTo(L + w, T);
  dc->LineTo(L + w, T + H);
  dc->SelectObject(oldPen);
  CFont* oldFont = dc->SelectObject(listFont());
  dc->SetTextColor(text);
  dc->SetBkMode(TRANSPARENT);
  CRect nameText = m_rcName;
  nameText.left += m_nItemLeftSpace;
  dc->DrawText(cutTextIfNeed(dc, m_name, m_rcName.Width() - 2 * m_nItemLeftSpace), nameText, DT_SINGLELINE | DT_VCENTER);
  dc->SelectObject(oldFont);
}

void CPropListSubItem::drawItemValue(CDC* dc) {
  CFont* old = dc->SelectObject(listFont());
  CRect r = m_rcValue;
  r.left += m_nValLeftSpace;
  dc->DrawText(cutTextIfNeed(dc, m_value, m_rcValue.Width() - 2 * m_nValLeftSpace), r, DT_SINGLELINE | DT_VCENTER);
  dc->SelectObject(old);
}

// ---- the controls ----------------------------------------------------------------------------

BOOL CPropertyEdit::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && msg->hwnd == m_hWnd) m_bEnter = TRUE;
  return CHxUiEdit::PreTranslateMessage(msg);
}

BEGIN_MESSAGE_MAP(CHxPropertyButton, CButtonST)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CHxPropertyButton::show(UINT id) {
  if (id == UINT(-1)) return;
  SetBitmaps(int(id), RGB(255, 255, 255));
  if (m_hWnd) RedrawWindow();
}

void CHxPropertyButton::SetBitmapId(UINT id, int which) {
  if (which == 0) {
    m_idNormal = id;
    show(id);
  } else if (which == 1) {
    m_idPressed = id;
  } else {
    m_idDisabled = id;
  }
}

void CHxPropertyButton::EnableWindowEx(BOOL enable) {
  show(enable ? m_idNormal : m_idDisabled);
  m_bEnabled = enable;
}

void CHxPropertyButton::OnLButtonDown(UINT flags, CPoint pt) {
  if (!m_bEnabled) return;  // a disabled button swallows the click
  show(m_idPressed);
  CButtonST::OnLButtonDown(flags, pt);
}

void CHxPropertyButton::OnLButtonUp(UINT flags, CPoint pt) {
  if (!m_bEnabled) return;
  show(m_idNormal);
  CButtonST::OnLButtonUp(flags, pt);
}

void CHxPropertyButton::OnMouseMove(UINT flags, CPoint pt) { CButtonST::OnMouseMove(flags, pt); }

// ---- text editors ------------------------------------------------------------------------------

CHxPropertyEditTButton::CHxPropertyEditTButton() {
  m_bEditKind = true;
  m_value = L"9527.123";
}

CHxPropertyEditTButton::CHxPropertyEditTButton(CWnd* ownerList) : CPropListSubItem(ownerList) {
  m_bEditKind = true;
  m_value = L"9527.123";
  CHxPropertyEditTButton::CreateControl();
}

CHxPropertyEditTButton::~CHxPropertyEditTButton() {
  for (CWnd* w : {static_cast<CWnd*>(&m_edit), static_cast<CWnd*>(&m_button1), static_cast<CWnd*>(&m_button2),
                  static_cast<CWnd*>(&m_static)})
    if (w->m_hWnd) w->DestroyWindow();
}

void CHxPropertyEditTButton::createControls(DWORD editStyle, bool button1, bool button2) {
  if (!m_pOwnerList || !m_pOwnerList->m_hWnd) return;
  CRect r = m_rcValue;
  r.DeflateRect(1, 1);
  if (!m_edit.m_hWnd) {
    m_edit.Create(editStyle, r, m_pOwnerList, newControlId());
    m_edit.SetFont(listFont());
    m_edit.SetWindowText(m_value);
  }
  if (button1 && !m_button1.m_hWnd) {
    m_button1.Create(L"", WS_CHILD | BS_PUSHBUTTON, r, m_pOwnerList, newControlId());
    m_button1.SetFont(listFont());
  }
  if (button2 && !m_button2.m_hWnd) {
    m_button2.Create(L"", WS_CHILD | BS_PUSHBUTTON, r, m_pOwnerList, newControlId());
    m_button2.SetFont(listFont());
  }
  if (!m_static.m_hWnd) {
    m_static.Create(m_value, WS_CHILD | SS_NOTIFY | SS_OWNERDRAW, r, m_pOwnerList, kStaticId);
    m_static.SetFont(listFont());
    m_static.setValue(m_value);
  }
}

void CHxPropertyEditTButton::CreateControl() { createControls(WS_CHILD | ES_MULTILINE | ES_AUTOHSCROLL, false, false); }

void CHxPropertyEditTButton::layout(CWnd& first, const CRect& r) {
  int h = r.Height();
  int buttons = (m_button1.m_hWnd ? 1 : 0) + (m_button2.m_hWnd ? 1 : 0);
  int width = buttons ? r.Width() - (1 + (h + 1) * buttons) : r.Width();
  first.MoveWindow(r.left, r.top, width, h);
  first.ShowWindow(SW_SHOW);
  int x = r.left + width + 1;
  for (CHxPropertyButton* b : {&m_button1, &m_button2}) {
    if (!b->m_hWnd) continue;
    b->MoveWindow(x, r.top, h, h);
    b->ShowWindow(SW_SHOW);
    x += h + 1;
  }
}

void CHxPropertyEditTButton::OnSize(CRect& r) {
  if (m_edit.m_hWnd) layout(m_edit, r);
}

void CHxPropertyEditTButton::EnableEdit(CRect r) {
  if (!m_static.m_hWnd) return;
  layout(m_static, r);
  m_static.Invalidate();
}

void CHxPropertyEditTButton::SetFocus() {
  if (!m_edit.m_hWnd || !(m_bSelectAll || m_nCancel)) return;
  m_edit.SetFocus();
  m_edit.SetSel(0, -1);
  m_edit.SendMessage(EM_SCROLLCARET);
  m_bSelectAll = false;
  m_nCancel = 0;
}

void CHxPropertyEditTButton::HideSubControl() {
  HideSubControlNoStatic();
  if (m_static.m_hWnd) m_static.ShowWindow(SW_HIDE);
}

void CHxPropertyEditTButton::HideSubControlNoStatic() {
  for (CWnd* w : {static_cast<CWnd*>(&m_edit), static_cast<CWnd*>(&m_button1), static_cast<CWnd*>(&m_button2)})
    if (w->m_hWnd) w->ShowWindow(SW_HIDE);
}

int CHxPropertyEditTButton::showSubControl() {
  CreateControl();
  InitValue();
  CRect r = m_rcValue;
  r.left += 1;
  r.top += 1;
  r.right -= 1;
  if (m_nFocused) r.bottom -= 1;
  if (m_static.m_hWnd) m_static.setBackColor(m_nEnabled ? m_editColor : ::GetSysColor(COLOR_MENU));
  if (!m_nFocused) {
    m_bSelectAll = true;
    HideSubControlNoStatic();
    if (m_static.m_hWnd) {
      m_static.MoveWindow(r);
      m_static.ShowWindow(SW_SHOW);
      m_static.Invalidate();
    }
  } else if (m_nEnabled) {
    m_edit.setCurStatus(FALSE);
    if (m_static.m_hWnd) m_static.ShowWindow(SW_HIDE);
    OnSize(r);
    SetFocus();
  } else {
    EnableEdit(r);
  }
  return 1;
}

void CHxPropertyEditTButton::InitValue() {
  if (!m_pProperty || m_bValueInit) return;
  CString text;
  if (valueText(m_pProperty->current(m_nValueIndex), text)) {
    m_value = text;
    if (m_edit.m_hWnd) m_edit.SetWindowText(text);
    if (m_static.m_hWnd) m_static.setValue(text);
  }
  m_bValueInit = true;
  m_nEnabled = m_pProperty->readOnly ? 0 : 1;
  m_name = m_pProperty->name(m_nValueIndex).c_str();
  if (m_static.m_hWnd) m_static.setBackColor(m_editColor);
}

int CHxPropertyEditTButton::processSubControl(UINT id) {
  bool mine = false;
  for (int c : m_controlIds) mine = mine || UINT(c) == id;
  if (!mine) return 0;
  if (m_edit.m_hWnd && id == UINT(m_edit.GetDlgCtrlID())) {
    if (!m_edit.getCurStatus() && ::GetFocus() == m_edit.m_hWnd) return 0;
    return GetValue();
  }
  if (m_button1.m_hWnd && id == UINT(m_button1.GetDlgCtrlID())) return OnButton1Clk();
  if (m_button2.m_hWnd && id == UINT(m_button2.GetDlgCtrlID())) return OnButton2Clk();
  return 0;
}

void CHxPropertyEditTButton::restoreText() {
  CString text;
  const OdGiVariant* cur = m_pProperty ? m_pProperty->current(m_nValueIndex) : nullptr;
  if (cur && cur->type() == OdGiVariant::kLong) text = formatInt(cur->asLong());
  else if (!valueText(cur, text)) return;
  if (m_edit.m_hWnd) m_edit.SetWindowText(text);
}

int CHxPropertyEditTButton::GetValue() {
  if (!m_pProperty || !m_edit.m_hWnd) return 0;
  OdGiVariant* cur = m_pProperty->current(m_nValueIndex);
  OdGiVariant* nv = m_pProperty->newValue(m_nValueIndex);
  if (!nv) return 0;
  CString s;
  m_edit.GetWindowText(s);
  // Enter in the multi-line edit leaves a line break: it is no part of
  // the value.
  s.Remove(L'\r');
  s.Remove(L'\n');
  switch (nv->type()) {
    case OdGiVariant::kDouble: {
      double d = 0;
      if (hxdbDisToF(s, -1, &d) != kNormal) {
        restoreText();
        return 0;
      }
      if (cur && cur->type() != OdGiVariant::kString) {
        double c = cur->asDouble();
        bool negativeZero = s.Left(1) == L"-" && d == 0.0;
        if (std::fabs(d - c) <= 1e-9 && !negativeZero) {
          restoreText();
          return 0;
        }
      }
      nv->set(d);
      m_static.setValue(s);
      m_value = s;
      return 1;
    }
    case OdGiVariant::kString:
      if (cur && cur->type() == OdGiVariant::kString && OdString(s.GetString()) == cur->asString()) return 0;
      nv->set(OdString(s.GetString()));
      m_static.setValue(s);
      m_value = s;
      return 1;
    case OdGiVariant::kLong: {
      double d = 0;
      if (hxdbDisToF(s, -1, &d) != kNormal || s.Find(L'.') >= 0) {
        restoreText();
        return 0;
      }
      if (cur && cur->type() == OdGiVariant::kLong && int(d) == cur->asLong()) return 0;
      nv->set(OdInt32(d));
      m_static.setValue(s);
      m_value = s;
      return 1;
    }
    default: return 0;
  }
}

bool CHxPropertyEditTButton::leaveControl() { return !m_edit.m_hWnd || m_edit.getCurStatus(); }

int CHxPropertyEditTButton::OnButton2Clk() {
  if (!m_pProperty) return 0;
  for (CHxPropertyButton* b : {&m_button1, &m_button2})
    if (b->m_hWnd && !b->IsEnableWindowEx()) return 0;
  for (CHxPropertyButton* b : {&m_button1, &m_button2})
    if (b->m_hWnd) {
      b->EnableWindowEx(FALSE);
      b->EnableWindowEx(TRUE);
    }
  return 1;
}

CHxPropertyEditOButton::CHxPropertyEditOButton() { m_value = L"123.9527"; }
CHxPropertyEditOButton::CHxPropertyEditOButton(CWnd* ownerList) {
  m_pOwnerList = ownerList;
  m_value = L"123.9527";
  CHxPropertyEditOButton::CreateControl();
}
void CHxPropertyEditOButton::CreateControl() {
  bool fresh = !m_button1.m_hWnd;
  createControls(WS_CHILD | ES_MULTILINE | ES_AUTOHSCROLL, true, false);
  if (fresh && m_button1.m_hWnd) m_button1.SetBitmapId(10001, 0);
}

CHxPropertyEditPButton::CHxPropertyEditPButton() { m_value = L"1"; }
CHxPropertyEditPButton::CHxPropertyEditPButton(CWnd* ownerList) {
  m_pOwnerList = ownerList;
  m_value = L"1";
  CHxPropertyEditPButton::CreateControl();
}
void CHxPropertyEditPButton::CreateControl() { createControls(WS_CHILD | ES_MULTILINE | ES_AUTOHSCROLL, false, false); }

CHxPropertyFilePathEditButton::CHxPropertyFilePathEditButton() { m_value = L"1"; }
CHxPropertyFilePathEditButton::CHxPropertyFilePathEditButton(CWnd* ownerList) {
  m_pOwnerList = ownerList;
  m_value = L"1";
  CHxPropertyFilePathEditButton::CreateControl();
}
void CHxPropertyFilePathEditButton::CreateControl() { createControls(WS_CHILD, true, false); }

void CHxPropertyFilePathEditButton::addFileTypeFilter(const wchar_t* pattern, const wchar_t* description) {
  m_patterns.append(OdString(pattern ? pattern : L""));
  m_descriptions.append(OdString(description ? description : L""));
}

int CHxPropertyFilePathEditButton::OnButton1Clk() {
  CNavDataArray data;
  CNavFilterArray filters;
  for (unsigned i = 0; i < m_patterns.size() && i < m_descriptions.size(); ++i)
    filters.AddFilter(m_descriptions[i].c_str(), m_patterns[i].c_str());
  CHxUiNavDialog dlg(data, filters, 0, m_pOwnerList);
  dlg.SetCreatingFile(FALSE);
  dlg.SetReadOnlyHidden(TRUE);
  dlg.SetReadOnlyAllowed(FALSE);
  dlg.SetInitialFileName(L"");
  dlg.SetDialogCaption(m_title.c_str());
  dlg.SetPreviewPresent(TRUE);
  dlg.SetPreviewVisible(TRUE);
  INT_PTR r = dlg.DoModal();
  // Only a chosen file is written (a dialog that chose none writes nothing).
  if ((r != IDOK && data.GetSize() != 1) || data.GetSize() < 1 || !m_pProperty) return 0;
  OdString path(data[0].GetText().GetString());
  if (OdGiVariant* cur = m_pProperty->current(0)) cur->set(path);
  if (OdGiVariant* nv = m_pProperty->newValue(0)) nv->set(path);
  m_value = path.c_str();
  if (m_edit.m_hWnd) m_edit.SetWindowText(m_value);
  m_static.setValue(m_value);
  return 1;
}

// ---- the vertex walker -----------------------------------------------------------------------

CHxPropertySpinButton::CHxPropertySpinButton() { m_value = L"0"; }
CHxPropertySpinButton::CHxPropertySpinButton(CWnd* ownerList) {
  m_pOwnerList = ownerList;
  m_value = L"0";
  CHxPropertySpinButton::CreateControl();
}

CHxPropertySpinButton::~CHxPropertySpinButton() {
  // The temporary markers go with the editor.
  if (m_bMarked) hxedRedraw(nullptr, 1);
}

void CHxPropertySpinButton::CreateControl() {
  bool fresh = !m_button1.m_hWnd;
  createControls(WS_CHILD, true, true);
  if (fresh && m_button1.m_hWnd) {
    m_button1.SetBitmapId(5215, 0);
    m_button2.SetBitmapId(5216, 0);
  }
}

void CHxPropertySpinButton::InitValue() {
  if (!m_pProperty || m_bValueInit) return;
  const OdGiVariant* cur = m_pProperty->current(m_nValueIndex);
  if (cur && cur->type() == OdGiVariant::kLong) {
    m_nCount = cur->asLong() > 0 ? cur->asLong() : 0;
    // The walk stays within 1 ... N: it starts at the first vertex.
    m_nVertex = m_nCount > 0 ? 1 : 0;
    bool walk = m_nCount > 1;
    for (CHxPropertyButton* b : {&m_button1, &m_button2})
      if (b->m_hWnd) b->EnableWindowEx(walk);
    m_value = formatInt(m_nVertex);
    if (m_edit.m_hWnd) m_edit.SetWindowText(m_value);
    m_static.setValue(m_value);
  }
  m_bValueInit = true;
  m_nEnabled = 1;
  m_name = m_pProperty->name(m_nValueIndex).c_str();
  if (m_static.m_hWnd) m_static.setBackColor(m_editColor);
}

void CHxPropertySpinButton::currentPoint(double p[3]) const {
  p[0] = p[1] = p[2] = 0;
  if (!m_pProperty) return;
  int first = m_pProperty->kind == 3 ? 1 : 0;
  const OdGiVariant* x = m_pProperty->newValue(first);
  const OdGiVariant* y = m_pProperty->newValue(first + 1);
  if (!x || !y || x->type() != OdGiVariant::kDouble || y->type() != OdGiVariant::kDouble) return;
  p[0] = x->asDouble();
  p[1] = y->asDouble();
  const OdGiVariant* z = m_pProperty->newValue(first + 2);
  if (m_pProperty->coordinateCount == 3 && z && z->type() == OdGiVariant::kDouble) {
    p[2] = z->asDouble();
  } else if (!m_pProperty->objectIds.empty()) {
    // The first vertex of the first object, in the current UCS.
    OdDbObjectPtr obj = m_pProperty->objectIds[0].openObject(OdDb::kForRead);
    if (OdDbPolyline* pl = OdDbPolyline::cast(obj.get()).get(); pl && pl->numVerts() > 0) {
      OdGePoint3d v;
      pl->getPointAt(0, v);
      resbuf from{}, to{};
      from.restype = to.restype = RTSHORT;
      from.resval.rint = 0;
      to.resval.rint = 1;
      ads_point in{v.x, v.y, v.z};
      hxedTrans(in, &from, &to, 0, p);
    } else if (OdDb2dPolyline* pl2 = OdDb2dPolyline::cast(obj.get()).get()) {
      // Its first vertex that the outline passes: a simple or a spline
      // control vertex (fit vertices are generated); the polyline's plane
      // gives its height.
      for (OdDbObjectIteratorPtr it = pl2->vertexIterator(); !it->done(); it->step()) {
        OdDb2dVertexPtr vx = OdDb2dVertex::cast(it->entity().get());
        if (vx.isNull() || (vx->vertexType() != OdDb::k2dVertex && vx->vertexType() != OdDb::k2dSplineCtlVertex)) continue;
        OdGePoint3d at = vx->position();
        OdGeVector3d n = pl2->normal();
        double ecs[3] = {at.x, at.y, pl2->elevation()}, normal[3] = {n.x, n.y, n.z};
        hxdbEcs2Ucs(ecs, p, normal, false);
        break;
      }
    }
  }
}

void CHxPropertySpinButton::drawCross(const double p[3]) {
  // Two diagonals VIEWSIZE / 25 long, in complement ink.
  double h = hxedGetVarR(L"VIEWSIZE", 10.0) / 25.0 / (2.0 * std::sqrt(2.0));
  ads_point a{p[0] - h, p[1] - h, p[2]}, b{p[0] + h, p[1] + h, p[2]};
  ads_point c{p[0] - h, p[1] + h, p[2]}, d{p[0] + h, p[1] - h, p[2]};
  hxedGrDraw(a, b, -1, 0);
  hxedGrDraw(c, d, -1, 0);
}

void CHxPropertySpinButton::goTo(int vertex) {
  m_nVertex = vertex;
  m_value = formatInt(vertex);
  if (m_edit.m_hWnd) m_edit.SetWindowText(m_value);
  m_static.setValue(m_value);
  if (m_pProperty)
    if (OdGiVariant* nv = m_pProperty->newValue(m_nValueIndex)) nv->set(OdInt32(vertex));
  // The old cross goes, the new vertex is marked.
  if (m_bMarked) drawCross(m_marked);
  currentPoint(m_marked);
  drawCross(m_marked);
  m_bMarked = true;
}

int CHxPropertySpinButton::OnButton1Clk() {
  if (m_nCount > 0) goTo(m_nVertex > 1 ? m_nVertex - 1 : m_nCount);
  return 0;
}

int CHxPropertySpinButton::OnButton2Clk() {
  if (m_nCount > 0) goTo(m_nVertex < m_nCount ? m_nVertex + 1 : 1);
  return 0;
}

int CHxPropertySpinButton::GetValue() {
  if (!m_edit.m_hWnd) return 0;
  CString s;
  m_edit.GetWindowText(s);
  double d = 0;
  int m = 0;
  bool ok = hxdbDisToF(s, -1, &d) == kNormal && d == std::floor(d) && d > 0 && d <= m_nCount;
  if (ok) m = int(d);
  if (ok && m != m_nVertex) goTo(m);
  else m_edit.SetWindowText(formatInt(m_nVertex));
  return 0;
}

int CHxPropertySpinButton::showSubControl() {
  CHxPropertyEditTButton::showSubControl();
  if (m_nFocused && !m_bMarked) {
    currentPoint(m_marked);
    drawCross(m_marked);
    m_bMarked = true;
  } else if (!m_nFocused && m_bMarked) {
    drawCross(m_marked);
    m_bMarked = false;
  }
  return 1;
}
