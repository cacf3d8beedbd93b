#include "tolerancedlg.h"

#include <iterator>

#include "DbFcf.h"
#include "ModuleRegistry.h"
#include "ResText.h"
#include "WinUser.h"
#include "hxui.h"
#include "toleranceframe.h"

// ---------------------------------------------------------------------------
// Templates.

namespace {

const DWORD kBox = WS_VISIBLE | WS_TABSTOP | SS_NOTIFY | SS_CENTERIMAGE;
const DWORD kEdit = WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | WS_BORDER;

// Two rows of the frame grid, then the height, projected zone and datum
// identifier.
#define TOLERANCE_ROW(r, y)                                                         \
  {L"Static", 4000 + (r), L"", kBox, 10, y, 30, 24, 0},                             \
      {L"Static", 4002 + (r), L"", kBox, 50, y, 24, 24, 0},                         \
      {L"Edit", 4004 + (r), L"", kEdit, 76, y, 60, 24, 0},                          \
      {L"Static", 4006 + (r), L"", kBox, 138, y, 24, 24, 0},                        \
      {L"Static", 4008 + (r), L"", kBox, 172, y, 24, 24, 0},                        \
      {L"Edit", 4010 + (r), L"", kEdit, 198, y, 60, 24, 0},                         \
      {L"Static", 4012 + (r), L"", kBox, 260, y, 24, 24, 0},                        \
      {L"Edit", 4014 + (r), L"", kEdit, 294, y, 36, 24, 0},                         \
      {L"Static", 4016 + (r), L"", kBox, 332, y, 24, 24, 0},                        \
      {L"Edit", 4018 + (r), L"", kEdit, 366, y, 36, 24, 0},                         \
      {L"Static", 4020 + (r), L"", kBox, 404, y, 24, 24, 0},                        \
      {L"Edit", 4022 + (r), L"", kEdit, 438, y, 36, 24, 0},                         \
      {L"Static", 4024 + (r), L"", kBox, 476, y, 24, 24, 0}

const HxDlgItem kToleranceItems[] = {
    {L"Static", -1, L"符号", WS_VISIBLE, 10, 8, 40, 16, 0},
    {L"Static", -1, L"公差 1", WS_VISIBLE, 50, 8, 110, 16, 0},
    {L"Static", -1, L"公差 2", WS_VISIBLE, 172, 8, 110, 16, 0},
    {L"Static", -1, L"基准 1", WS_VISIBLE, 294, 8, 60, 16, 0},
    {L"Static", -1, L"基准 2", WS_VISIBLE, 366, 8, 60, 16, 0},
    {L"Static", -1, L"基准 3", WS_VISIBLE, 438, 8, 60, 16, 0},
    TOLERANCE_ROW(0, 28),
    TOLERANCE_ROW(1, 58),
    {L"Static", -1, L"高度(H):", WS_VISIBLE, 10, 96, 60, 20, 0},
    {L"Edit", 4026, L"", kEdit, 76, 94, 80, 24, 0},
    {L"Static", -1, L"延伸公差带:", WS_VISIBLE, 172, 96, 80, 20, 0},
    {L"Static", 4027, L"", kBox, 260, 94, 24, 24, 0},
    {L"Static", -1, L"基准标识符(D):", WS_VISIBLE, 10, 126, 100, 20, 0},
    {L"Edit", 4028, L"", kEdit, 110, 124, 60, 24, 0},
    {L"Button", IDOK, L"确定", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 260, 160, 75, 23, 0},
    {L"Button", IDCANCEL, L"取消", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 345, 160, 75, 23, 0},
};
#undef TOLERANCE_ROW

const HxDlgItem kPickerItems[] = {
    {L"Button", IDCANCEL, L"取消", WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 1, 1, 0},
};

const HxDlgTemplate kTemplates[] = {
    {284, L"形位公差", 0, 510, 193, kToleranceItems, int(std::size(kToleranceItems))},
    {285, L"特征符号", 0, 205, 123, kPickerItems, int(std::size(kPickerItems))},
    {286, L"附加符号", 0, 165, 43, kPickerItems, int(std::size(kPickerItems))},
};

HINSTANCE g_templatesUnder = nullptr;
bool g_templatesRegistered = false;

}  // namespace

void registerToleranceDialogTemplates() {
  if (g_templatesRegistered) return;
  g_templatesUnder = static_cast<HINSTANCE>(loadDraftworkRes());
  for (const HxDlgTemplate& t : kTemplates) hxRegisterDialogTemplate(g_templatesUnder, &t);
  g_templatesRegistered = true;
}

void unregisterToleranceDialogTemplates() {
  if (!g_templatesRegistered) return;
  for (const HxDlgTemplate& t : kTemplates) hxUnregisterDialogTemplate(g_templatesUnder, t.id);
  g_templatesRegistered = false;
  g_templatesUnder = nullptr;
}

DW_ON_START(kStartDialogTemplates + 7, registerToleranceDialogTemplates)
DW_ON_UNLOAD(kUnloadDialogTemplates + 7, unregisterToleranceDialogTemplates)

// ---------------------------------------------------------------------------
// The picture box.

IMPLEMENT_DYNAMIC(CBmpStatic, CStatic)

BEGIN_MESSAGE_MAP(CBmpStatic, CStatic)
  ON_WM_LBUTTONDOWN()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CBmpStatic::~CBmpStatic() = default;

void CBmpStatic::setBitmap(int bitmapId, int drawMode) {
  m_bitmap.DeleteObject();
  m_shown = nullptr;
  m_bitmapId = bitmapId;
  m_drawMode = drawMode;
  // The pictures live in the module's resource library; without them
  // nothing is painted.
  if (m_bitmap.LoadBitmap(UINT(bitmapId))) m_shown = &m_bitmap;
}

void CBmpStatic::OnLButtonDown(UINT, CPoint) {
  if (CWnd* parent = GetParent()) parent->PostMessage(kBmpStaticClicked, reinterpret_cast<WPARAM>(this), 0);
}

void CBmpStatic::OnPaint() {
  CPaintDC dc(this);
  if (!m_shown) return;
  CRect client;
  GetClientRect(&client);
  BITMAP info{};
  m_shown->GetBitmap(&info);
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap* old = memory.SelectObject(m_shown);
  const int w = client.Width(), h = client.Height();
  const int x = (w - info.bmWidth) / 2, y = (h - info.bmHeight) / 2;
  switch (m_drawMode) {
    case 0:
      dc.FillSolidRect(&client, RGB(0, 0, 0));
      dc.BitBlt(x, y, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
      break;
    case 1:
      dc.StretchBlt(0, 0, w, h, &memory, 5, 5, info.bmWidth - 5, info.bmHeight - 5, SRCCOPY);
      break;
    case 2:
      dc.FillSolidRect(&client, RGB(0, 0, 0));
      dc.StretchBlt(0, 0, w, h, &memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
      break;
    case 3:
      dc.FillSolidRect(&client, RGB(255, 255, 255));
      dc.BitBlt(x, y, info.bmWidth, info.bmHeight, &memory, 0, 0, NOTSRCCOPY);
      break;
    default:
      break;
  }
  memory.SelectObject(old);
}

// ---------------------------------------------------------------------------
// The pickers.

BEGIN_MESSAGE_MAP(CTolerancePickerDlg, CHxUiCmdDialog)
  ON_MESSAGE(kBmpStaticClicked, OnCellClicked)
END_MESSAGE_MAP()

CTolerancePickerDlg::CTolerancePickerDlg(UINT templateId, int cells, int perRow, int currentValue,
                                         HINSTANCE resources)
    : CHxUiCmdDialog(templateId, nullptr, resources), m_count(cells), m_perRow(perRow), m_current(currentValue) {}

CTolerancePickerDlg::~CTolerancePickerDlg() = default;

BOOL CTolerancePickerDlg::OnInitDialog() {
  CHxUiCmdDialog::OnInitDialog();
  const int m = HyUiGetCtrlDPISize(4), c = HyUiGetCtrlDPISize(35);
  for (int i = 0; i < m_count; ++i) {
    const int k = i % m_perRow, r = i / m_perRow;
    CRect rc(m + k * (m + c), m + r * (m + c), m + k * (m + c) + c, m + r * (m + c) + c);
    m_cells[i].Create(L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_CENTERIMAGE, rc, this, 0xFFFF);
    m_cells[i].setValue(i);
    const bool selected = i == m_current || (m_current == -1 && i == m_count - 1);
    m_cells[i].setBitmap(cellBitmap(i), selected ? 3 : 0);
  }
  return TRUE;
}

LRESULT CTolerancePickerDlg::OnCellClicked(WPARAM wParam, LPARAM) {
  CBmpStatic* clicked = reinterpret_cast<CBmpStatic*>(wParam);
  for (int i = 0; i < m_count; ++i) {
    if (clicked != &m_cells[i]) continue;
    m_pickedIndex = i;
    m_pickedBitmap = m_cells[i].bitmapId();
    EndDialog(IDOK);
    return 0;
  }
  HxUiMessageBox(L"", errorText(), MB_OK);
  return 0;
}

// ---------------------------------------------------------------------------
// The dialog.

namespace {

int boxKind(int id) {
  switch (id - 4000) {
    case 0: case 1: return kSymbolBox;
    case 2: case 3: case 8: case 9: return kDiameterBox;
    case 27: return kProjectedBox;
    default: return kMaterialBox;
  }
}

const int kBoxIds[] = {4000, 4001, 4002, 4003, 4006, 4007, 4008, 4009, 4012, 4013,
                       4016, 4017, 4020, 4021, 4024, 4025, 4027};
const int kDatumIds[] = {4014, 4015, 4018, 4019, 4022, 4023};

}  // namespace

BEGIN_MESSAGE_MAP(CToleranceDlg, CHxUiCmdDialog)
  ON_MESSAGE(kBmpStaticClicked, OnBoxClicked)
END_MESSAGE_MAP()

CToleranceDlg::CToleranceDlg(OdDbFcf* frame, int, HINSTANCE resources)
    : CHxUiCmdDialog(IDD, nullptr, resources), m_frame(frame), m_resources(resources) {}

CToleranceDlg::~CToleranceDlg() = default;

CBmpStatic* CToleranceDlg::box(int controlId) {
  for (int id : kBoxIds)
    if (id == controlId) return &m_boxes[id - 4000];
  return nullptr;
}

void CToleranceDlg::showBox(CBmpStatic& b, int value, int picture, int drawMode) {
  b.setValue(value);
  b.setBitmap(picture, drawMode);
}

BOOL CToleranceDlg::OnInitDialog() {
  SetDialogName(L"tolerance_dialog");
  CHxUiCmdDialog::OnInitDialog();
  m_text.Empty();
  m_tips.Create(this);
  auto tip = [&](int id, const wchar_t* text) {
    if (CWnd* c = GetDlgItem(id)) m_tips.AddTool(c, text);
  };
  for (int r = 0; r < 2; ++r) {
    tip(4000 + r, ResText(26467, L"显示从“符号”对话框中选择的几何特征符号。选择一个“符\n号”框时，显示该对话框。").load());
    for (int id : {4002, 4008}) tip(id + r, ResText(26468, L"在公差值前面插入直径符号。单击该框插入直径符号。").load());
    for (int id : {4004, 4010}) tip(id + r, ResText(26469, L"创建公差值。在框中输入值。").load());
    for (int id : {4006, 4012})
      tip(id + r, ResText(26470, L"显示“包容条件”对话框，从中选择修饰符号。这些符号可以作\n为几何特征和大小可改变的特征公差值的修饰符。").load());
    for (int id : {4016, 4020, 4024})
      tip(id + r, ResText(26471, L"显示“包容条件”对话框，从中选择修饰符号。这些符号可以作\n为基准参照的修饰符。").load());
    for (int id : {4014, 4018, 4022}) tip(id + r, ResText(26472, L"创建基准参照值。在框中输入值。").load());
  }
  tip(4026, ResText(26473, L"创建特征控制框中的投影公差零值。投影公差带控制固定垂直部\n分延伸区的高度变化，并以位置公差控制公差精度。在框中输入\n值。").load());
  tip(4027, ResText(26474, L"在延伸公差带值的后面插入延伸公差带符号。").load());
  tip(4028, ResText(26475, L"创建由参照字符组成的基准标识符。基准是理论上精确的几何参\n照，用于建立其他特征的位置和公差带。点、直线、平面、圆柱\n或其他几何图形都能作为基准。在该框中输入字母。").load());
  for (int id : kDatumIds) GetDlgItem(id) ? (void)GetDlgItem(id)->SendMessage(EM_LIMITTEXT, 3, 0) : (void)0;
  for (int id : kBoxIds) {
    CBmpStatic& b = m_boxes[id - 4000];
    b.SubclassDlgItem(UINT(id), this);
    b.setKind(boxKind(id));
    b.setValue(-1);
    b.setBitmap(321, 1);
  }
  if (m_frame) loadFrameText(m_frame->text().c_str());
  // The focus is left where the controls put it.
  return FALSE;
}

void CToleranceDlg::loadFrameText(const wchar_t* text) {
  ToleranceFrame frame = parseToleranceText(OdString(text));
  const bool hasRow[2] = {frame.rows[0].symbol >= 0, frame.rows[1].symbol >= 0};
  for (int r = 0; r < 2; ++r) {
    if (!hasRow[r]) continue;
    const ToleranceRow& row = frame.rows[r];
    showBox(m_boxes[0 + r], row.symbol, tolerancePicture(kSymbolBox, row.symbol), 0);
    const int dia[2] = {2, 8}, value[2] = {4, 10}, mat[2] = {6, 12};
    for (int t = 0; t < 2; ++t) {
      showBox(m_boxes[dia[t] + r], row.diameter[t], tolerancePicture(kDiameterBox, row.diameter[t]), 0);
      SetDlgItemText(4000 + value[t] + r, row.tolerance[t].c_str());
      showBox(m_boxes[mat[t] + r], row.toleranceMaterial[t], tolerancePicture(kMaterialBox, row.toleranceMaterial[t]), 0);
    }
    const int datum[3] = {14, 18, 22};
    for (int d = 0; d < 3; ++d) {
      SetDlgItemText(4000 + datum[d] + r, row.datum[d].c_str());
      showBox(m_boxes[datum[d] + 2 + r], row.datumMaterial[d], tolerancePicture(kMaterialBox, row.datumMaterial[d]), 0);
    }
  }
  if (frame.projected == 0) {
    SetDlgItemText(4026, frame.height.c_str());
    showBox(m_boxes[27], 0, 326, 0);
  }
  SetDlgItemText(4028, frame.datumIdentifier.c_str());
}

void CToleranceDlg::OnOK() {
  ToleranceFrame frame;
  auto textOf = [&](int id) {
    CString s;
    GetDlgItemText(id, s);
    return OdString(s.GetString());
  };
  for (int r = 0; r < 2; ++r) {
    ToleranceRow& row = frame.rows[r];
    row.symbol = m_boxes[0 + r].value();
    row.diameter[0] = m_boxes[2 + r].value();
    row.tolerance[0] = textOf(4004 + r);
    row.toleranceMaterial[0] = m_boxes[6 + r].value();
    row.diameter[1] = m_boxes[8 + r].value();
    row.tolerance[1] = textOf(4010 + r);
    row.toleranceMaterial[1] = m_boxes[12 + r].value();
    const int datum[3] = {14, 18, 22};
    for (int d = 0; d < 3; ++d) {
      row.datum[d] = textOf(4000 + datum[d] + r);
      row.datumMaterial[d] = m_boxes[datum[d] + 2 + r].value();
    }
  }
  frame.height = textOf(4026);
  frame.projected = m_boxes[27].value();
  frame.datumIdentifier = textOf(4028);
  m_text = buildToleranceText(frame).c_str();
  CHxUiCmdDialog::OnOK();
}

BOOL CToleranceDlg::PreTranslateMessage(MSG* msg) {
  if (msg && (msg->message == WM_MOUSEMOVE || msg->message == WM_LBUTTONDOWN || msg->message == WM_RBUTTONDOWN) &&
      m_tips.m_hWnd)
    m_tips.RelayEvent(msg);
  return CHxUiCmdDialog::PreTranslateMessage(msg);
}

LRESULT CToleranceDlg::OnBoxClicked(WPARAM wParam, LPARAM) {
  CBmpStatic* b = reinterpret_cast<CBmpStatic*>(wParam);
  bool ours = false;
  for (int id : kBoxIds)
    if (b == &m_boxes[id - 4000]) ours = true;
  if (!ours) return 0;
  switch (b->kind()) {
    case kSymbolBox: {
      CSpecialMarkDlg picker(b->value(), m_resources);
      if (picker.DoModal() == IDOK && picker.pickedIndex() >= 0) {
        b->setValue(picker.pickedIndex());
        b->setBitmap(picker.pickedBitmap() + 20, 0);
      }
      break;
    }
    case kMaterialBox: {
      CAddtionalDlg picker(b->value(), m_resources);
      if (picker.DoModal() == IDOK && picker.pickedIndex() >= 0) {
        b->setValue(picker.pickedIndex());
        b->setBitmap(picker.pickedBitmap() + 20, 0);
      }
      break;
    }
    case kDiameterBox:
    case kProjectedBox: {
      const bool on = b->value() == 0;
      b->setValue(on ? -1 : 0);
      b->setBitmap(on ? 321 : (b->kind() == kDiameterBox ? 325 : 326), 0);
      break;
    }
    default:
      break;
  }
  b->SetRedraw(TRUE);
  b->UpdateWindow();
  b->Invalidate(TRUE);
  if (CWnd* next = GetNextDlgTabItem(b)) next->SetFocus();
  return 0;
}
