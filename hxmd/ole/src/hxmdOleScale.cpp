// OLESCALE: the height of one of an OLE object's fonts in drawing units;
// the frame is scaled so that text of that font and size comes out at the
// height asked for. Dropped and pasted objects repeat the last choice.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

#include "AfxCtrls.h"
#include "AfxMsgMap.h"
#include "DbDatabase.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdOle.h"
#include "hxmdOleScale.h"
#include "hxmdTexts.h"

namespace {

OleFontEntry g_lastChoice{};
bool g_haveLastChoice = false;

int pointsOf(int pixelHeight, int dpi) { return int(std::floor(pixelHeight * 72.0 / (dpi > 0 ? dpi : 96) + 0.9)); }

double pointsToUnits(int points) { return points * 25.4 / 72.0; }

// ---- the dialog

const DWORD kCombo = WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL;
const DWORD kPush = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
const HxDlgItem kScaleItems[] = {
    {L"ComboBox", 42751, L"", kCombo, 10, 10, 200, 150, 0},
    {L"ComboBox", 42752, L"", kCombo, 220, 10, 80, 150, 0},
    {L"Edit", 42753, L"", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, 44, 120, 22, 0},
    {L"Button", 42754, L"=", kPush, 140, 44, 30, 22, 0},
    {L"Button", 42755, L"x10", kPush, 10, 74, 50, 22, 0},
    {L"Button", 42756, L"x0.1", kPush, 66, 74, 50, 22, 0},
    {L"Button", 42760, L"x5", kPush, 122, 74, 50, 22, 0},
    {L"Button", 42757, L"x0.2", kPush, 178, 74, 50, 22, 0},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 310, 10, 80, 24, 0},
    {L"Button", IDCANCEL, L"Cancel", kPush, 310, 40, 80, 24, 0},
};
const HxDlgTemplate kScaleTemplate = {42750, L"OLE Text Size", 0, 400, 110, kScaleItems,
                                      int(sizeof(kScaleItems) / sizeof(kScaleItems[0]))};

class CScaleOleDlg : public CDialog {
  DECLARE_MESSAGE_MAP()

 public:
  CScaleOleDlg(const std::vector<OleFontEntry>& entries, int preselected, OdDbDatabase* db)
      : m_entries(entries), m_preselected(preselected), m_db(db) {}
  INT_PTR DoModal() override {
    if (!InitModalIndirect(&kScaleTemplate, nullptr)) return IDCANCEL;
    return CDialog::DoModal();
  }
  int chosen = -1;
  double height = 0;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CComboBox* fonts = combo(42751);
    for (const OleFontEntry& e : m_entries)
      if (fonts->FindStringExact(-1, e.face) == CB_ERR || !hasFace(fonts, e.face)) fonts->AddString(e.face);
    if (fonts->GetCount() == 0) {
      fonts->EnableWindow(FALSE);
      combo(42752)->EnableWindow(FALSE);
      return TRUE;
    }
    const int start = m_preselected >= 0 ? m_preselected : 0;
    fonts->SetCurSel(std::max(0, fonts->FindStringExact(-1, m_entries[size_t(start)].face)));
    fillSizes(start);
    if (m_preselected >= 0) setHeight(m_entries[size_t(m_preselected)].textHeight, precision());
    return TRUE;
  }
  void OnOK() override {
    CComboBox* sizes = combo(42752);
    if (sizes->GetCount() == 0 || sizes->GetCurSel() < 0) {
      EndDialog(IDCANCEL);
      return;
    }
    chosen = int(sizes->GetItemData(sizes->GetCurSel()));
    height = editValue();
    if (height < 1e-5) {
      CEdit* edit = static_cast<CEdit*>(GetDlgItem(42753));
      edit->SetSel(0, -1);
      edit->SetFocus();
      return;
    }
    CDialog::OnOK();
  }
  void OnFontChange() {
    CComboBox* fonts = combo(42751);
    CString face;
    fonts->GetLBText(fonts->GetCurSel(), face);
    for (size_t i = 0; i < m_entries.size(); ++i)
      if (face.CompareNoCase(m_entries[i].face) == 0) {
        fillSizes(int(i));
        break;
      }
  }
  void OnSizeChange() {
    CComboBox* sizes = combo(42752);
    if (sizes->GetCurSel() < 0) return;
    setHeight(pointsToUnits(m_entries[sizes->GetItemData(sizes->GetCurSel())].pointSize), 5);
  }
  void OnTimes10() { multiply(10); }
  void OnTimesTenth() { multiply(0.1); }
  void OnTimes5() { multiply(5); }
  void OnTimesFifth() { multiply(0.2); }

 private:
  CComboBox* combo(int id) { return static_cast<CComboBox*>(GetDlgItem(id)); }
  static bool hasFace(CComboBox* fonts, const wchar_t* face) {
    CString t;
    for (int i = 0; i < fonts->GetCount(); ++i) {
      fonts->GetLBText(i, t);
      if (t == face) return true;
    }
    return false;
  }
  int precision() const { return m_db ? m_db->getLUPREC() : 4; }
  void fillSizes(int firstOfFace) {
    CComboBox* sizes = combo(42752);
    sizes->ResetContent();
    const std::wstring face = m_entries[size_t(firstOfFace)].face;
    int select = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
      if (CString(m_entries[i].face).CompareNoCase(face.c_str()) != 0) continue;
      wchar_t text[64] = {0};
      hxdbRToS(m_entries[i].pointSize, m_db ? m_db->getLUNITS() : 2, 1, text, 64);
      const int at = sizes->AddString(text);
      sizes->SetItemData(at, DWORD_PTR(i));
      if (int(i) == m_preselected) select = at;
    }
    sizes->SetCurSel(select);
    OnSizeChange();
  }
  void setHeight(double value, int prec) {
    wchar_t text[64] = {0};
    hxdbRToS(value, 2, prec, text, 64);
    SetDlgItemText(42753, text);
  }
  double editValue() {
    CString t;
    GetDlgItemText(42753, t);
    return std::wcstod(t.GetString(), nullptr);
  }
  void multiply(double f) { setHeight(editValue() * f, precision()); }

  std::vector<OleFontEntry> m_entries;
  int m_preselected;
  OdDbDatabase* m_db;
};

BEGIN_MESSAGE_MAP(CScaleOleDlg, CDialog)
  ON_CBN_SELCHANGE(42751, OnFontChange)
  ON_CBN_SELCHANGE(42752, OnSizeChange)
  ON_BN_CLICKED(42754, OnSizeChange)
  ON_BN_CLICKED(42755, OnTimes10)
  ON_BN_CLICKED(42756, OnTimesTenth)
  ON_BN_CLICKED(42760, OnTimes5)
  ON_BN_CLICKED(42757, OnTimesFifth)
END_MESSAGE_MAP()

// The "ACAD" data of the frame from its second 1000 group: the face, the
// pixel height and (when writing) the text height.
resbuf* secondString(resbuf* list) {
  int seen = 0;
  for (resbuf* rb = list; rb; rb = rb->rbnext)
    if (rb->restype == 1000 && ++seen == 2) return rb;
  return nullptr;
}

}  // namespace

COleFontScale::COleFontScale(OdDbOle2Frame* frame, const COleClientItem* item) : m_frame(frame), m_item(item) {}

int COleFontScale::collect(HENHMETAFILE picture) {
  m_entries.clear();
  if (!picture) return 0;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  if (screen) ReleaseDC(nullptr, screen);
  EnumEnhMetaFile(dc, picture, &COleFontScale::enumRecord, this, nullptr);
  DeleteDC(dc);
  if (m_entries.size() > 1)
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const OleFontEntry& a, const OleFontEntry& b) { return a.pointSize < b.pointSize; });
  return int(m_entries.size());
}

int COleFontScale::enumRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handles, LPARAM self) {
  reinterpret_cast<COleFontScale*>(self)->processRecord(dc, table, record, handles);
  return 1;
}

void COleFontScale::processRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handles) {
  if (record->iType == EMR_EXTTEXTOUTA || record->iType == EMR_EXTTEXTOUTW) {
    LOGFONTW font{};
    HGDIOBJ current = GetCurrentObject(dc, OBJ_FONT);
    if (current && GetObjectW(current, sizeof(font), &font) > 0) {
      // The record's bounds: top at 12, bottom at 20.
      const BYTE* b = reinterpret_cast<const BYTE*>(record);
      auto rd = [&](size_t at) { return at + 4 <= record->nSize ? int32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24) : 0; };
      int pixels = rd(20) - rd(12);
      if (pixels <= 0) pixels = std::abs(font.lfHeight);
      const int points = pointsOf(pixels, GetDeviceCaps(dc, LOGPIXELSY));
      bool known = false;
      for (const OleFontEntry& e : m_entries)
        if (std::wcscmp(e.face, font.lfFaceName) == 0 && e.pointSize == points) known = true;
      if (!known) {
        OleFontEntry e{};
        std::wcsncpy(e.face, font.lfFaceName, 31);
        e.pixelHeight = pixels;
        e.pointSize = points;
        m_entries.push_back(e);
      }
    }
  }
  PlayEnhMetaFileRecord(dc, table, record, UINT(handles));
}

bool COleFontScale::chooseTextSize(int& selectedIndex, double& scale) {
  selectedIndex = -1;
  for (OleFontEntry& e : m_entries) e.textHeight = pointsToUnits(e.pointSize) * scale;
  scale = 1;
  // The frame's last choice preselects its entry.
  int preselected = -1;
  if (m_frame) {
    resbuf* data = m_frame->xData(L"ACAD");
    if (resbuf* at = secondString(data)) {
      const std::wstring face = at->resval.rstring ? std::wstring(at->resval.rstring).substr(0, 31) : std::wstring();
      int pixels = -1;
      for (resbuf* rb = at->rbnext; rb && rb->restype != 1040; rb = rb->rbnext)
        if (rb->restype == 1071) pixels = int(rb->resval.rlong);
      if (!face.empty())
        for (size_t i = 0; i < m_entries.size(); ++i)
          if (face == m_entries[i].face && m_entries[i].pixelHeight == pixels) {
            preselected = int(i);
            break;
          }
    }
    if (data) odutRelRb(data);
  }
  CScaleOleDlg dialog(m_entries, preselected, m_frame ? m_frame->database() : nullptr);
  if (dialog.DoModal() != IDOK || dialog.chosen < 0 || size_t(dialog.chosen) >= m_entries.size()) return false;
  selectedIndex = dialog.chosen;
  const double m = pointsToUnits(m_entries[size_t(selectedIndex)].pointSize);
  if (std::fabs(m) <= 1e-10) return false;
  scale = dialog.height / m;
  for (OleFontEntry& e : m_entries) e.textHeight = pointsToUnits(e.pointSize) * scale;
  g_lastChoice = m_entries[size_t(selectedIndex)];
  g_haveLastChoice = true;
  return true;
}

double currentOleScale(const OdDbOle2Frame* frame, const COleClientItem& item) {
  SIZE extent;
  if (!item.GetExtent(&extent) || extent.cy == 0) return 1;
  OdRectangle3d r;
  frame->position(r);
  return std::fabs(r.upLeft.distanceTo(r.lowLeft) / (extent.cy * hxmdHimetricFactor(frame->database())));
}

void scaleOleFrame(OdDbOle2Frame* frame, const COleClientItem& item, double scale) {
  SIZE extent;
  if (!item.GetExtent(&extent)) extent = SIZE{100, 100};
  const double factor = hxmdHimetricFactor(frame->database());
  const double w = extent.cx * factor * scale, h = extent.cy * factor * scale;
  OdRectangle3d r;
  frame->position(r);
  const OdGePoint3d L = r.lowLeft;
  r.upLeft = L + OdGeVector3d(0, h, 0);
  r.upRight = L + OdGeVector3d(w, h, 0);
  r.lowRight = L + OdGeVector3d(w, 0, 0);
  frame->setPosition(r);
}

bool hxmdLastOleTextChoice(OleFontEntry& entry) {
  entry = g_lastChoice;
  return g_haveLastChoice;
}

void hxmdForgetOleTextChoice() {
  g_lastChoice = OleFontEntry{};
  g_haveLastChoice = false;
}

void applyOleTextSize(const COleClientItem& item, OdDbOle2Frame* frame, bool interactive, HENHMETAFILE picture) {
  COleFontScale fonts(frame, &item);
  fonts.collect(picture);
  if (fonts.entries().empty() && interactive) {
    // The font the screen uses.
    HDC screen = GetDC(nullptr);
    LOGFONTW font{};
    HGDIOBJ current = screen ? GetCurrentObject(screen, OBJ_FONT) : nullptr;
    if (current && GetObjectW(current, sizeof(font), &font) > 0) {
      OleFontEntry e{};
      std::wcsncpy(e.face, font.lfFaceName, 31);
      e.pixelHeight = std::abs(font.lfHeight);
      e.pointSize = pointsOf(e.pixelHeight, GetDeviceCaps(screen, LOGPIXELSY));
      fonts.entries().push_back(e);
    }
    if (screen) ReleaseDC(nullptr, screen);
  }
  if (fonts.entries().empty()) return;
  double scale = 1;
  if (interactive) {
    scale = currentOleScale(frame, item);
  } else if (g_haveLastChoice) {
    for (const OleFontEntry& e : fonts.entries())
      if (e.pixelHeight == g_lastChoice.pixelHeight) {
        scaleOleFrame(frame, item, g_lastChoice.textHeight / pointsToUnits(g_lastChoice.pointSize));
        return;
      }
  }
  int selected = -1;
  if (!fonts.chooseTextSize(selected, scale)) return;
  // The frame's "ACAD" data keeps the choice where it has the groups.
  resbuf* data = frame->xData(L"ACAD");
  if (resbuf* at = secondString(data)) {
    const OleFontEntry& e = fonts.entries()[size_t(selected)];
    // The old face goes with the new one in its place.
    odutUpdString(e.face, &at->resval.rstring);
    bool pixelsDone = false;
    for (resbuf* rb = at->rbnext; rb; rb = rb->rbnext) {
      if (rb->restype == 1071 && !pixelsDone) {
        rb->resval.rlong = e.pixelHeight;
        pixelsDone = true;
      } else if (rb->restype == 1040) {
        rb->resval.rreal = e.textHeight;
        break;
      }
    }
    frame->setXData(data);
  }
  if (data) odutRelRb(data);
  scaleOleFrame(frame, item, scale);
}

void hxmdCmdOlescale() {
  OdDbOle2FramePtr frame = pickSelectedOleFrame();
  if (frame.isNull()) return;
  COleClientItem item;
  if (hxmdOleClientItem(frame.get(), item)) applyOleTextSize(item, frame.get(), true, nullptr);
}
