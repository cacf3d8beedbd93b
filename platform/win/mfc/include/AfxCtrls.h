// The framework's control classes over the common controls of the
// headless window system. Owner-drawn controls receive DrawItem,
// MeasureItem, CompareItem and DeleteItem through reflection
// (OnChildNotify), as the framework does.
#pragma once

#include "AfxWin.h"
#include "CommCtrl.h"

class CImageList : public CObject {
  DECLARE_DYNCREATE(CImageList)
 public:
  HIMAGELIST m_hImageList = nullptr;
  CImageList() = default;
  ~CImageList() override { DeleteImageList(); }
  operator HIMAGELIST() const { return m_hImageList; }
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  BOOL DeleteImageList();
  BOOL Attach(HIMAGELIST h) {
    m_hImageList = h;
    return h != nullptr;
  }
  HIMAGELIST Detach() {
    HIMAGELIST h = m_hImageList;
    m_hImageList = nullptr;
    return h;
  }
  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  BOOL SetImageCount(UINT n) { return ImageList_SetImageCount(m_hImageList, n); }
  int Add(CBitmap* image, CBitmap* mask) { return ImageList_Add(m_hImageList, image ? HBITMAP(*image) : nullptr, mask ? HBITMAP(*mask) : nullptr); }
  int Add(CBitmap* image, COLORREF mask) { return ImageList_AddMasked(m_hImageList, image ? HBITMAP(*image) : nullptr, mask); }
  int Add(HICON icon) { return ImageList_ReplaceIcon(m_hImageList, -1, icon); }
  int Replace(int index, HICON icon) { return ImageList_ReplaceIcon(m_hImageList, index, icon); }
  BOOL Remove(int index) { return ImageList_Remove(m_hImageList, index); }
  COLORREF SetBkColor(COLORREF c) { return ImageList_SetBkColor(m_hImageList, c); }
  BOOL Draw(CDC* dc, int index, POINT pt, UINT style) { return ImageList_Draw(m_hImageList, index, dc ? dc->m_hDC : nullptr, pt.x, pt.y, style); }
  HICON ExtractIcon(int index) { return ImageList_GetIcon(m_hImageList, index, 0); }
  BOOL GetIconSize(int* cx, int* cy) const { return ImageList_GetIconSize(m_hImageList, cx, cy); }
};

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  BOOL Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
  HBITMAP SetBitmap(HBITMAP bitmap) { return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap))); }
  HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0)); }
  HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon), 0)); }
  HICON GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON, 0, 0)); }
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  BOOL Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const { return int(SendMessage(BM_GETCHECK)); }
  void SetCheck(int check) { SendMessage(BM_SETCHECK, WPARAM(check)); }
  UINT GetState() const { return UINT(SendMessage(BM_GETSTATE)); }
  void SetState(BOOL highlight) { SendMessage(BM_SETSTATE, highlight); }
  UINT GetButtonStyle() const { return UINT(GetStyle() & 0xFFFF); }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
  HBITMAP SetBitmap(HBITMAP bitmap) { return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap))); }
  HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0)); }
  HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon))); }
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  DWORD GetSel() const { return DWORD(SendMessage(EM_GETSEL)); }
  void GetSel(int& start, int& end) const;
  void SetSel(int start, int end, BOOL noScroll = FALSE) { SendMessage(EM_SETSEL, WPARAM(start), end); }
  void SetSel(DWORD selection, BOOL noScroll = FALSE) { SetSel(LOWORD(selection), HIWORD(selection), noScroll); }
  void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE) { SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text)); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return BOOL(SendMessage(EM_SETREADONLY, readOnly)); }
  void SetPasswordChar(wchar_t ch) { SendMessage(EM_SETPASSWORDCHAR, ch); }
  wchar_t GetPasswordChar() const { return wchar_t(SendMessage(EM_GETPASSWORDCHAR)); }
  void LimitText(int max = 0) { SendMessage(EM_LIMITTEXT, WPARAM(max)); }
  void SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
  UINT GetLimitText() const { return UINT(SendMessage(EM_GETLIMITTEXT)); }
  BOOL GetModify() const { return BOOL(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
  int GetLineCount() const { return int(SendMessage(EM_GETLINECOUNT)); }
  int LineIndex(int line = -1) const { return int(SendMessage(EM_LINEINDEX, WPARAM(line))); }
  int LineLength(int pos = -1) const { return int(SendMessage(EM_LINELENGTH, WPARAM(pos))); }
  int LineFromChar(int pos = -1) const { return int(SendMessage(EM_LINEFROMCHAR, WPARAM(pos))); }
  int GetLine(int line, LPWSTR buffer, int max) const;
  void SetMargins(UINT left, UINT right) { SendMessage(EM_SETMARGINS, 3, MAKELPARAM(left, right)); }
  BOOL CanUndo() const { return BOOL(SendMessage(EM_CANUNDO)); }
  BOOL Undo() { return BOOL(SendMessage(EM_UNDO)); }
  void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
  void Clear() { SendMessage(WM_CLEAR); }
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
  CPoint PosFromChar(UINT ch) const { return CPoint(LPARAM(SendMessage(EM_POSFROMCHAR, ch))); }
  int CharFromPos(CPoint pt) const { return int(SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y))); }
};

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const { return int(SendMessage(CB_GETCOUNT)); }
  int GetCurSel() const { return int(SendMessage(CB_GETCURSEL)); }
  int SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(index))); }
  int AddString(LPCWSTR text) { return int(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
  int InsertString(int index, LPCWSTR text) { return int(SendMessage(CB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text))); }
  int DeleteString(UINT index) { return int(SendMessage(CB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetLBText(int index, LPWSTR text) const { return int(SendMessage(CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text))); }
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const { return int(SendMessage(CB_GETLBTEXTLEN, WPARAM(index))); }
  int FindString(int start, LPCWSTR text) const { return int(SendMessage(CB_FINDSTRING, WPARAM(start), reinterpret_cast<LPARAM>(text))); }
  int FindStringExact(int start, LPCWSTR text) const { return int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(start), reinterpret_cast<LPARAM>(text))); }
  int SelectString(int start, LPCWSTR text) { return int(SendMessage(CB_SELECTSTRING, WPARAM(start), reinterpret_cast<LPARAM>(text))); }
  DWORD_PTR GetItemData(int index) const { return DWORD_PTR(SendMessage(CB_GETITEMDATA, WPARAM(index))); }
  int SetItemData(int index, DWORD_PTR data) { return int(SendMessage(CB_SETITEMDATA, WPARAM(index), LPARAM(data))); }
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  int SetItemDataPtr(int index, void* p) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(p)); }
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
  BOOL GetDroppedState() const { return BOOL(SendMessage(CB_GETDROPPEDSTATE)); }
  int SetExtendedUI(BOOL extended = TRUE) { return int(SendMessage(CB_SETEXTENDEDUI, extended)); }
  BOOL GetExtendedUI() const { return BOOL(SendMessage(CB_GETEXTENDEDUI)); }
  int SetDroppedWidth(UINT width) { return int(SendMessage(CB_SETDROPPEDWIDTH, width)); }
  int GetDroppedWidth() const { return int(SendMessage(CB_GETDROPPEDWIDTH)); }
  void GetDroppedControlRect(LPRECT rc) const { SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(rc)); }
  int SetItemHeight(int index, UINT height) { return int(SendMessage(CB_SETITEMHEIGHT, WPARAM(index), LPARAM(height))); }
  int GetItemHeight(int index) const { return int(SendMessage(CB_GETITEMHEIGHT, WPARAM(index))); }
  BOOL LimitText(int max) { return BOOL(SendMessage(CB_LIMITTEXT, WPARAM(max))); }
  DWORD GetEditSel() const { return DWORD(SendMessage(CB_GETEDITSEL)); }
  BOOL SetEditSel(int start, int end) { return BOOL(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end))); }
  int SetTopIndex(int index) { return int(SendMessage(CB_SETTOPINDEX, WPARAM(index))); }
  int GetTopIndex() const { return int(SendMessage(CB_GETTOPINDEX)); }
  BOOL SetMinVisibleItems(int n) { return BOOL(SendMessage(CB_SETMINVISIBLE, WPARAM(n))); }
  BOOL GetComboBoxInfo(PCOMBOBOXINFO info) const { return ::GetComboBoxInfo(m_hWnd, info); }
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT mis) {}
  virtual int CompareItem(LPCOMPAREITEMSTRUCT cis) { return 0; }
  virtual void DeleteItem(LPDELETEITEMSTRUCT dis) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const { return int(SendMessage(LB_GETCOUNT)); }
  int GetCurSel() const { return int(SendMessage(LB_GETCURSEL)); }
  int SetCurSel(int index) { return int(SendMessage(LB_SETCURSEL, WPARAM(index))); }
  int GetSel(int index) const { return int(SendMessage(LB_GETSEL, WPARAM(index))); }
  int SetSel(int index, BOOL select = TRUE) { return int(SendMessage(LB_SETSEL, select, index)); }
  int GetSelCount() const { return int(SendMessage(LB_GETSELCOUNT)); }
  int GetSelItems(int max, LPINT out) const { return int(SendMessage(LB_GETSELITEMS, WPARAM(max), reinterpret_cast<LPARAM>(out))); }
  int AddString(LPCWSTR text) { return int(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
  int InsertString(int index, LPCWSTR text) { return int(SendMessage(LB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text))); }
  int DeleteString(UINT index) { return int(SendMessage(LB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetText(int index, LPWSTR text) const { return int(SendMessage(LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text))); }
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const { return int(SendMessage(LB_GETTEXTLEN, WPARAM(index))); }
  int FindString(int start, LPCWSTR text) const { return int(SendMessage(LB_FINDSTRING, WPARAM(start), reinterpret_cast<LPARAM>(text))); }
  int FindStringExact(int start, LPCWSTR text) const { return int(SendMessage(LB_FINDSTRINGEXACT, WPARAM(start), reinterpret_cast<LPARAM>(text))); }
  int SelectString(int start, LPCWSTR text) { return int(SendMessage(LB_SELECTSTRING, WPARAM(start), reinterpret_cast<LPARAM>(text))); }
  DWORD_PTR GetItemData(int index) const { return DWORD_PTR(SendMessage(LB_GETITEMDATA, WPARAM(index))); }
  int SetItemData(int index, DWORD_PTR data) { return int(SendMessage(LB_SETITEMDATA, WPARAM(index), LPARAM(data))); }
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  int SetItemDataPtr(int index, void* p) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(p)); }
  int GetItemHeight(int index) const { return int(SendMessage(LB_GETITEMHEIGHT, WPARAM(index))); }
  int SetItemHeight(int index, UINT height) { return int(SendMessage(LB_SETITEMHEIGHT, WPARAM(index), MAKELPARAM(height, 0))); }
  int GetItemRect(int index, LPRECT rc) const { return int(SendMessage(LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rc))); }
  int GetTopIndex() const { return int(SendMessage(LB_GETTOPINDEX)); }
  int SetTopIndex(int index) { return int(SendMessage(LB_SETTOPINDEX, WPARAM(index))); }
  int GetCaretIndex() const { return int(SendMessage(LB_GETCARETINDEX)); }
  int SetCaretIndex(int index, BOOL = TRUE) { return int(SendMessage(LB_SETCARETINDEX, WPARAM(index))); }
  int GetAnchorIndex() const { return int(SendMessage(LB_GETANCHORINDEX)); }
  void SetAnchorIndex(int index) { SendMessage(LB_SETANCHORINDEX, WPARAM(index)); }
  void SetHorizontalExtent(int extent) { SendMessage(LB_SETHORIZONTALEXTENT, WPARAM(extent)); }
  int GetHorizontalExtent() const { return int(SendMessage(LB_GETHORIZONTALEXTENT)); }
  UINT ItemFromPoint(CPoint pt, BOOL& outside) const;
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT mis) {}
  virtual int CompareItem(LPCOMPAREITEMSTRUCT cis) { return 0; }
  virtual void DeleteItem(LPDELETEITEMSTRUCT dis) {}
  virtual int VKeyToItem(UINT key, UINT index) { return -1; }
  virtual int CharToItem(UINT ch, UINT index) { return -1; }
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetScrollPos() const { return int(SendMessage(SBM_GETPOS)); }
  int SetScrollPos(int pos, BOOL redraw = TRUE) { return int(SendMessage(SBM_SETPOS, WPARAM(pos), redraw)); }
  void GetScrollRange(LPINT minPos, LPINT maxPos) const { SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos)); }
  void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE) { SendMessage(redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, WPARAM(minPos), maxPos); }
  BOOL SetScrollInfo(LPSCROLLINFO si, BOOL redraw = TRUE) { SendMessage(SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(si)); return TRUE; }
  BOOL GetScrollInfo(LPSCROLLINFO si, UINT mask = SIF_ALL) {
    si->cbSize = sizeof(SCROLLINFO);
    si->fMask = mask;
    return BOOL(SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(si)));
  }
  int GetScrollLimit();
  void ShowScrollBar(BOOL show = TRUE) { ShowWindow(show ? SW_SHOW : SW_HIDE); }
};

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
  void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, WPARAM(lower), upper); }
  DWORD GetRange() const { return DWORD(SendMessage(UDM_GETRANGE)); }
  void GetRange(int& lower, int& upper) const;
  void GetRange32(int& lower, int& upper) const { SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper)); }
  int SetPos(int pos) { return int(short(LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(pos, 0))))); }
  int GetPos() const { return int(SendMessage(UDM_GETPOS)); }
  int SetPos32(int pos) { return int(SendMessage(UDM_SETPOS32, 0, pos)); }
  int GetPos32(LPBOOL error = nullptr) const { return int(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error))); }
  CWnd* SetBuddy(CWnd* buddy) { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr)))); }
  CWnd* GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
  int SetBase(int base) { return int(SendMessage(UDM_SETBASE, WPARAM(base))); }
  UINT GetBase() const { return UINT(SendMessage(UDM_GETBASE)); }
  BOOL SetAccel(int n, UDACCEL* accel) { return BOOL(SendMessage(UDM_SETACCEL, WPARAM(n), reinterpret_cast<LPARAM>(accel))); }
};

class CSliderCtrl : public CWnd {
  DECLARE_DYNAMIC(CSliderCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetPos() const { return int(SendMessage(TBM_GETPOS)); }
  void SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
  void SetRange(int minPos, int maxPos, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGE, redraw, MAKELPARAM(minPos, maxPos)); }
  void GetRange(int& minPos, int& maxPos) const { minPos = GetRangeMin(), maxPos = GetRangeMax(); }
  void SetRangeMin(int minPos, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGEMIN, redraw, minPos); }
  void SetRangeMax(int maxPos, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGEMAX, redraw, maxPos); }
  int GetRangeMin() const { return int(SendMessage(TBM_GETRANGEMIN)); }
  int GetRangeMax() const { return int(SendMessage(TBM_GETRANGEMAX)); }
  void SetTicFreq(int freq) { SendMessage(TBM_SETTICFREQ, WPARAM(freq)); }
  BOOL SetTic(int pos) { return BOOL(SendMessage(TBM_SETTIC, 0, pos)); }
  void ClearTics(BOOL redraw = FALSE) { SendMessage(TBM_CLEARTICS, redraw); }
  UINT GetNumTics() const { return UINT(SendMessage(TBM_GETNUMTICS)); }
  int SetPageSize(int size) { return int(SendMessage(TBM_SETPAGESIZE, 0, size)); }
  int GetPageSize() const { return int(SendMessage(TBM_GETPAGESIZE)); }
  int SetLineSize(int size) { return int(SendMessage(TBM_SETLINESIZE, 0, size)); }
  int GetLineSize() const { return int(SendMessage(TBM_GETLINESIZE)); }
  void SetSelection(int a, int b) { SendMessage(TBM_SETSEL, FALSE, MAKELPARAM(a, b)); }
  void ClearSel(BOOL redraw = FALSE) { SendMessage(TBM_CLEARSEL, redraw); }
};

class CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(lower, upper)); }
  void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, WPARAM(lower), upper); }
  void GetRange(int& lower, int& upper) const;
  int SetPos(int pos) { return int(SendMessage(PBM_SETPOS, WPARAM(pos))); }
  int GetPos() const { return int(SendMessage(PBM_GETPOS)); }
  int OffsetPos(int delta) { return int(SendMessage(PBM_DELTAPOS, WPARAM(delta))); }
  int SetStep(int step) { return int(SendMessage(PBM_SETSTEP, WPARAM(step))); }
  int StepIt() { return int(SendMessage(PBM_STEPIT)); }
};

class CHeaderCtrl : public CWnd {
  DECLARE_DYNAMIC(CHeaderCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetItemCount() const { return int(SendMessage(HDM_GETITEMCOUNT)); }
  int InsertItem(int pos, HDITEM* item) { return int(SendMessage(HDM_INSERTITEMW, WPARAM(pos), reinterpret_cast<LPARAM>(item))); }
  BOOL DeleteItem(int pos) { return BOOL(SendMessage(HDM_DELETEITEM, WPARAM(pos))); }
  BOOL GetItem(int pos, HDITEM* item) const { return BOOL(SendMessage(HDM_GETITEMW, WPARAM(pos), reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(int pos, HDITEM* item) { return BOOL(SendMessage(HDM_SETITEMW, WPARAM(pos), reinterpret_cast<LPARAM>(item))); }
  BOOL GetItemRect(int index, LPRECT rc) const { return BOOL(SendMessage(HDM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rc))); }
  int HitTest(HDHITTESTINFO* info) { return int(SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
  BOOL Layout(HDLAYOUT* layout) { return BOOL(SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(layout))); }
  int OrderToIndex(int order) const { return int(SendMessage(HDM_ORDERTOINDEX, WPARAM(order))); }
  BOOL GetOrderArray(LPINT out, int count) const { return BOOL(SendMessage(HDM_GETORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(out))); }
  BOOL SetOrderArray(int count, LPINT in) { return BOOL(SendMessage(HDM_SETORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(in))); }
  CImageList* SetImageList(CImageList* list);
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int InsertColumn(int col, const LVCOLUMN* column) { return int(SendMessage(LVM_INSERTCOLUMNW, WPARAM(col), reinterpret_cast<LPARAM>(column))); }
  int InsertColumn(int col, LPCWSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int col) { return BOOL(SendMessage(LVM_DELETECOLUMN, WPARAM(col))); }
  BOOL GetColumn(int col, LVCOLUMN* column) const { return BOOL(SendMessage(LVM_GETCOLUMNW, WPARAM(col), reinterpret_cast<LPARAM>(column))); }
  BOOL SetColumn(int col, const LVCOLUMN* column) { return BOOL(SendMessage(LVM_SETCOLUMNW, WPARAM(col), reinterpret_cast<LPARAM>(column))); }
  int GetColumnWidth(int col) const { return int(SendMessage(LVM_GETCOLUMNWIDTH, WPARAM(col))); }
  BOOL SetColumnWidth(int col, int cx) { return BOOL(SendMessage(LVM_SETCOLUMNWIDTH, WPARAM(col), MAKELPARAM(cx, 0))); }
  BOOL GetColumnOrderArray(LPINT out, int count = -1);
  BOOL SetColumnOrderArray(int count, LPINT in) { return BOOL(SendMessage(LVM_SETCOLUMNORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(in))); }
  CHeaderCtrl* GetHeaderCtrl() const;
  int InsertItem(const LVITEM* item) { return int(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  int InsertItem(int index, LPCWSTR text);
  int InsertItem(int index, LPCWSTR text, int image);
  int InsertItem(UINT mask, int index, LPCWSTR text, UINT state, UINT stateMask, int image, LPARAM lParam);
  BOOL DeleteItem(int index) { return BOOL(SendMessage(LVM_DELETEITEM, WPARAM(index))); }
  BOOL DeleteAllItems() { return BOOL(SendMessage(LVM_DELETEALLITEMS)); }
  int GetItemCount() const { return int(SendMessage(LVM_GETITEMCOUNT)); }
  BOOL GetItem(LVITEM* item) const { return BOOL(SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(const LVITEM* item) { return BOOL(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(int index, int sub, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask, LPARAM lParam);
  CString GetItemText(int index, int sub) const;
  int GetItemText(int index, int sub, LPWSTR text, int len) const;
  BOOL SetItemText(int index, int sub, LPCWSTR text);
  DWORD_PTR GetItemData(int index) const;
  BOOL SetItemData(int index, DWORD_PTR data);
  UINT GetItemState(int index, UINT mask) const { return UINT(SendMessage(LVM_GETITEMSTATE, WPARAM(index), mask)); }
  BOOL SetItemState(int index, UINT state, UINT mask);
  BOOL SetItemState(int index, LVITEM* item) { return BOOL(SendMessage(LVM_SETITEMSTATE, WPARAM(index), reinterpret_cast<LPARAM>(item))); }
  int GetNextItem(int index, int flags) const { return int(SendMessage(LVM_GETNEXTITEM, WPARAM(index), MAKELPARAM(flags, 0))); }
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& pos) const;
  UINT GetSelectedCount() const { return UINT(SendMessage(LVM_GETSELECTEDCOUNT)); }
  int GetSelectionMark() const { return int(SendMessage(LVM_GETSELECTIONMARK)); }
  int SetSelectionMark(int index) { return int(SendMessage(LVM_SETSELECTIONMARK, 0, index)); }
  BOOL GetItemRect(int index, LPRECT rc, UINT code) const;
  BOOL GetSubItemRect(int index, int sub, int code, CRect& rc) const;
  int HitTest(LVHITTESTINFO* info) const { return int(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
  int HitTest(CPoint pt, UINT* flags = nullptr) const;
  int SubItemHitTest(LVHITTESTINFO* info) { return int(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info))); }
  BOOL EnsureVisible(int index, BOOL partialOK) { return BOOL(SendMessage(LVM_ENSUREVISIBLE, WPARAM(index), partialOK)); }
  int GetTopIndex() const { return int(SendMessage(LVM_GETTOPINDEX)); }
  int GetCountPerPage() const { return int(SendMessage(LVM_GETCOUNTPERPAGE)); }
  BOOL Scroll(CSize size) { return BOOL(SendMessage(LVM_SCROLL, WPARAM(size.cx), size.cy)); }
  DWORD SetExtendedStyle(DWORD style) { return DWORD(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style)); }
  DWORD GetExtendedStyle() const { return DWORD(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
  CImageList* SetImageList(CImageList* list, int type);
  CImageList* GetImageList(int type) const;
  BOOL SetBkColor(COLORREF c) { return BOOL(SendMessage(LVM_SETBKCOLOR, 0, c)); }
  BOOL SetTextColor(COLORREF c) { return BOOL(SendMessage(LVM_SETTEXTCOLOR, 0, c)); }
  BOOL SetTextBkColor(COLORREF c) { return BOOL(SendMessage(LVM_SETTEXTBKCOLOR, 0, c)); }
  COLORREF GetBkColor() const { return COLORREF(SendMessage(LVM_GETBKCOLOR)); }
  BOOL SortItems(PFNLVCOMPARE fn, DWORD_PTR data) { return BOOL(SendMessage(LVM_SORTITEMS, WPARAM(data), reinterpret_cast<LPARAM>(fn))); }
  int FindItem(LVFINDINFO* info, int start = -1) const { return int(SendMessage(LVM_FINDITEMW, WPARAM(start), reinterpret_cast<LPARAM>(info))); }
  BOOL RedrawItems(int first, int last) { return BOOL(SendMessage(LVM_REDRAWITEMS, WPARAM(first), last)); }
  BOOL Update(int index) { return BOOL(SendMessage(LVM_UPDATE, WPARAM(index))); }
  BOOL GetCheck(int index) const { return ((GetItemState(index, LVIS_STATEIMAGEMASK) >> 12) - 1) != 0; }
  BOOL SetCheck(int index, BOOL check = TRUE) { return SetItemState(index, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK); }
  int GetStringWidth(LPCWSTR text) const { return int(SendMessage(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text))); }
  DWORD SetView(int view) { return DWORD(SendMessage(LVM_SETVIEW, WPARAM(view))); }
  DWORD GetView() const { return DWORD(SendMessage(LVM_GETVIEW)); }
  CEdit* GetEditControl() const { return nullptr; }
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  HTREEITEM InsertItem(LPTVINSERTSTRUCT is) { return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(is))); }
  HTREEITEM InsertItem(UINT mask, LPCWSTR text, int image, int selImage, UINT state, UINT stateMask, LPARAM lParam,
                       HTREEITEM parent, HTREEITEM after);
  HTREEITEM InsertItem(LPCWSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCWSTR text, int image, int selImage, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  BOOL DeleteItem(HTREEITEM item) { return BOOL(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL DeleteAllItems() { return BOOL(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT))); }
  BOOL Expand(HTREEITEM item, UINT code) { return BOOL(SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item))); }
  BOOL GetItemRect(HTREEITEM item, LPRECT rc, BOOL textOnly) const;
  UINT GetCount() const { return UINT(SendMessage(TVM_GETCOUNT)); }
  UINT GetIndent() const { return UINT(SendMessage(TVM_GETINDENT)); }
  void SetIndent(UINT indent) { SendMessage(TVM_SETINDENT, indent); }
  UINT GetVisibleCount() const { return UINT(SendMessage(TVM_GETVISIBLECOUNT)); }
  CImageList* SetImageList(CImageList* list, int type);
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const { return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item))); }
  HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
  HTREEITEM GetPrevVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUSVISIBLE); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  BOOL SelectItem(HTREEITEM item) { return BOOL(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item))); }
  BOOL SelectDropTarget(HTREEITEM item) { return BOOL(SendMessage(TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(item))); }
  BOOL GetItem(TVITEM* item) const { return BOOL(SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(TVITEM* item) { return BOOL(SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCWSTR text);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  UINT GetItemState(HTREEITEM item, UINT mask) const { return UINT(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask)); }
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selImage) const;
  BOOL SetItemImage(HTREEITEM item, int image, int selImage);
  BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }
  HTREEITEM HitTest(CPoint pt, UINT* flags = nullptr) const;
  HTREEITEM HitTest(TVHITTESTINFO* info) const { return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
  BOOL EnsureVisible(HTREEITEM item) { return BOOL(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SortChildren(HTREEITEM item) { return BOOL(SendMessage(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SortChildrenCB(LPTVSORTCB sort) { return BOOL(SendMessage(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(sort))); }
  SHORT GetItemHeight() const { return SHORT(SendMessage(TVM_GETITEMHEIGHT)); }
  SHORT SetItemHeight(SHORT h) { return SHORT(SendMessage(TVM_SETITEMHEIGHT, WPARAM(h))); }
  BOOL GetCheck(HTREEITEM item) const { return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2; }
  BOOL SetCheck(HTREEITEM item, BOOL check = TRUE) { return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), TVIS_STATEIMAGEMASK); }
};

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  LONG InsertItem(int index, TCITEM* item) { return LONG(SendMessage(TCM_INSERTITEMW, WPARAM(index), reinterpret_cast<LPARAM>(item))); }
  LONG InsertItem(int index, LPCWSTR text);
  LONG InsertItem(int index, LPCWSTR text, int image);
  LONG InsertItem(UINT mask, int index, LPCWSTR text, int image, LPARAM lParam);
  BOOL DeleteItem(int index) { return BOOL(SendMessage(TCM_DELETEITEM, WPARAM(index))); }
  BOOL DeleteAllItems() { return BOOL(SendMessage(TCM_DELETEALLITEMS)); }
  int GetItemCount() const { return int(SendMessage(TCM_GETITEMCOUNT)); }
  int GetCurSel() const { return int(SendMessage(TCM_GETCURSEL)); }
  int SetCurSel(int index) { return int(SendMessage(TCM_SETCURSEL, WPARAM(index))); }
  int GetCurFocus() const { return int(SendMessage(TCM_GETCURFOCUS)); }
  void SetCurFocus(int index) { SendMessage(TCM_SETCURFOCUS, WPARAM(index)); }
  BOOL GetItem(int index, TCITEM* item) const { return BOOL(SendMessage(TCM_GETITEMW, WPARAM(index), reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(int index, TCITEM* item) { return BOOL(SendMessage(TCM_SETITEMW, WPARAM(index), reinterpret_cast<LPARAM>(item))); }
  BOOL GetItemRect(int index, LPRECT rc) const { return BOOL(SendMessage(TCM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rc))); }
  int HitTest(TCHITTESTINFO* info) const { return int(SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
  void AdjustRect(BOOL larger, LPRECT rc) { SendMessage(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(rc)); }
  CSize SetItemSize(CSize size) { LRESULT r = SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy)); return CSize(LOWORD(r), HIWORD(r)); }
  int GetRowCount() const { return int(SendMessage(TCM_GETROWCOUNT)); }
  CImageList* SetImageList(CImageList* list);
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)
 public:
  virtual BOOL Create(CWnd* parent, DWORD style = 0);
  BOOL AddTool(CWnd* wnd, LPCWSTR text = LPSTR_TEXTCALLBACK, LPCRECT toolRect = nullptr, UINT_PTR toolId = 0);
  BOOL AddTool(CWnd* wnd, UINT textId, LPCRECT toolRect = nullptr, UINT_PTR toolId = 0);
  void DelTool(CWnd* wnd, UINT_PTR toolId = 0);
  void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate); }
  void RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
  void SetDelayTime(UINT delay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(delay, 0)); }
  void SetDelayTime(DWORD type, int time) { SendMessage(TTM_SETDELAYTIME, type, MAKELPARAM(time, 0)); }
  int GetDelayTime(DWORD type) const { return int(SendMessage(TTM_GETDELAYTIME, type)); }
  void SetTipBkColor(COLORREF c) { SendMessage(TTM_SETTIPBKCOLOR, c); }
  COLORREF GetTipBkColor() const { return COLORREF(SendMessage(TTM_GETTIPBKCOLOR)); }
  void SetTipTextColor(COLORREF c) { SendMessage(TTM_SETTIPTEXTCOLOR, c); }
  COLORREF GetTipTextColor() const { return COLORREF(SendMessage(TTM_GETTIPTEXTCOLOR)); }
  void SetMargin(LPRECT rc) { SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(rc)); }
  void GetMargin(LPRECT rc) const { SendMessage(TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(rc)); }
  int SetMaxTipWidth(int width) { return int(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
  int GetMaxTipWidth() const { return int(SendMessage(TTM_GETMAXTIPWIDTH)); }
  void Pop() { SendMessage(TTM_POP); }
  void Popup() { SendMessage(TTM_POPUP); }
  void Update() { SendMessage(TTM_UPDATE); }
  void UpdateTipText(LPCWSTR text, CWnd* wnd, UINT_PTR toolId = 0);
  int GetToolCount() const { return int(SendMessage(TTM_GETTOOLCOUNT)); }
  void GetText(CString& text, CWnd* wnd, UINT_PTR toolId = 0) const;
  void SetToolRect(CWnd* wnd, UINT_PTR toolId, LPCRECT rc);
};
