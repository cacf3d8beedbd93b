// The tree view as a state machine: items with parents, siblings and
// children, expansion, selection (the caret), hit tests and notifications.
#include <algorithm>
#include <functional>

#include "CommCtrl.h"
#include "WinInternal.h"

using namespace hxw;

namespace {

struct Node {
  uintptr_t id = 0;
  Node* parent = nullptr;
  std::vector<Node*> children;
  std::wstring text;
  bool callback = false;
  LPARAM lParam = 0;
  UINT state = 0;
  int image = 0, selImage = 0;
  int cChildren = 0;
};

struct TreeState : ControlState {
  Node root;
  std::vector<std::unique_ptr<Node>> store;
  std::map<uintptr_t, Node*> byId;
  uintptr_t nextId = 0x3000;
  Node* caret = nullptr;
  Node* dropHilite = nullptr;
  int firstVisible = 0;
  int indent = 19;
  int itemHeight = 0;
  HFONT font = nullptr;
  HIMAGELIST images[3] = {};
  bool focused = false;
  ~TreeState() override = default;
};

TreeState& ts(HWND h) {
  auto& s = controlState<TreeState>(h);
  if (!s.itemHeight) s.itemHeight = fontLineHeight(nullptr) + 3;
  return s;
}

HTREEITEM handleOf(const Node* n) { return n ? reinterpret_cast<HTREEITEM>(n->id) : nullptr; }

Node* nodeOf(TreeState& s, HTREEITEM h) {
  if (h == TVI_ROOT) return &s.root;
  auto it = s.byId.find(reinterpret_cast<uintptr_t>(h));
  return it == s.byId.end() ? nullptr : it->second;
}

bool expanded(const Node* n) { return n->state & TVIS_EXPANDED; }

// Rows in display order: the pre-order walk of expanded items.
std::vector<Node*> visibleRows(TreeState& s) {
  std::vector<Node*> rows;
  std::function<void(Node*)> walk = [&](Node* n) {
    for (Node* c : n->children) {
      rows.push_back(c);
      if (expanded(c)) walk(c);
    }
  };
  walk(&s.root);
  return rows;
}

int depth(const Node* n) {
  int d = 0;
  for (const Node* p = n->parent; p && p->parent; p = p->parent) ++d;
  return d;
}

void fillItem(HWND h, const Node* n, TVITEMW& out, UINT mask) {
  out.hItem = handleOf(n);
  if ((mask & TVIF_TEXT) && out.pszText) copyText(n->text, WPARAM(out.cchTextMax), reinterpret_cast<LPARAM>(out.pszText));
  if (mask & TVIF_PARAM) out.lParam = n->lParam;
  if (mask & TVIF_STATE) out.state = n->state & (out.stateMask ? out.stateMask : 0xFFFF);
  if (mask & TVIF_IMAGE) out.iImage = n->image;
  if (mask & TVIF_SELECTEDIMAGE) out.iSelectedImage = n->selImage;
  if (mask & TVIF_CHILDREN) out.cChildren = n->cChildren || !n->children.empty() ? 1 : 0;
  (void)h;
}

LRESULT treeNotify(HWND h, UINT code, UINT action, Node* oldN, Node* newN) {
  NMTREEVIEWW nm{};
  nm.hdr.code = code;
  nm.action = action;
  if (oldN) {
    nm.itemOld.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    fillItem(h, oldN, nm.itemOld, TVIF_PARAM | TVIF_STATE);
  }
  if (newN) {
    nm.itemNew.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    fillItem(h, newN, nm.itemNew, TVIF_PARAM | TVIF_STATE);
  }
  return notifyParent(h, &nm.hdr);
}

bool doExpand(HWND h, Node* n, UINT code) {
  if (!n || n == &ts(h).root) return false;
  bool want = code == TVE_EXPAND ? true : code == TVE_COLLAPSE ? false : !expanded(n);
  if (want == expanded(n)) return false;
  if (n->children.empty() && n->cChildren == 0) return false;
  if (treeNotify(h, TVN_ITEMEXPANDINGW, want ? TVE_EXPAND : TVE_COLLAPSE, nullptr, n)) return false;
  if (!isLive(h)) return false;
  if (want) n->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  else n->state &= ~TVIS_EXPANDED;
  // A collapse that hides the caret moves it to the collapsed item.
  TreeState& s = ts(h);
  if (!want && s.caret) {
    for (Node* p = s.caret->parent; p; p = p->parent)
      if (p == n) {
        s.caret->state &= ~TVIS_SELECTED;
        s.caret = n;
        n->state |= TVIS_SELECTED;
        break;
      }
  }
  treeNotify(h, TVN_ITEMEXPANDEDW, want ? TVE_EXPAND : TVE_COLLAPSE, nullptr, n);
  if (isLive(h)) InvalidateRect(h, nullptr, TRUE);
  return true;
}

void ensureVisible(HWND h, Node* n) {
  TreeState& s = ts(h);
  for (Node* p = n->parent; p && p != &s.root; p = p->parent)
    if (!expanded(p)) doExpand(h, p, TVE_EXPAND);
  if (!isLive(h)) return;
  auto rows = visibleRows(ts(h));
  int idx = int(std::find(rows.begin(), rows.end(), n) - rows.begin());
  RECT rc;
  GetClientRect(h, &rc);
  int page = std::max(int(rc.bottom) / ts(h).itemHeight, 1);
  if (idx < ts(h).firstVisible) ts(h).firstVisible = idx;
  else if (idx >= ts(h).firstVisible + page) ts(h).firstVisible = idx - page + 1;
}

bool selectNode(HWND h, Node* n, UINT action) {
  TreeState& s = ts(h);
  if (n == s.caret) return true;
  Node* old = s.caret;
  if (treeNotify(h, TVN_SELCHANGINGW, action, old, n)) return false;
  if (!isLive(h)) return false;
  TreeState& s2 = ts(h);
  if (old) old->state &= ~TVIS_SELECTED;
  s2.caret = n;
  if (n) {
    n->state |= TVIS_SELECTED;
    ensureVisible(h, n);
  }
  if (!isLive(h)) return false;
  treeNotify(h, TVN_SELCHANGEDW, action, old, n);
  if (isLive(h)) InvalidateRect(h, nullptr, FALSE);
  return true;
}

void deleteNode(HWND h, Node* n) {
  for (Node* c : std::vector<Node*>(n->children)) deleteNode(h, c);
  if (!isLive(h)) return;
  treeNotify(h, TVN_DELETEITEMW, 0, n, nullptr);
  if (!isLive(h)) return;
  TreeState& s = ts(h);
  if (s.caret == n) {
    s.caret = nullptr;
    Node* p = n->parent;
    auto& sib = p->children;
    auto it = std::find(sib.begin(), sib.end(), n);
    Node* next = nullptr;
    if (it != sib.end()) {
      if (it + 1 != sib.end()) next = *(it + 1);
      else if (it != sib.begin()) next = *(it - 1);
    }
    if (!next && p != &s.root) next = p;
    if (next) selectNode(h, next, TVC_UNKNOWN);
    if (!isLive(h)) return;
  }
  TreeState& s2 = ts(h);
  if (s2.dropHilite == n) s2.dropHilite = nullptr;
  auto& sib = n->parent->children;
  sib.erase(std::remove(sib.begin(), sib.end(), n), sib.end());
  s2.byId.erase(n->id);
  s2.store.erase(std::remove_if(s2.store.begin(), s2.store.end(), [&](const std::unique_ptr<Node>& p) { return p.get() == n; }),
                 s2.store.end());
}

RECT rowRect(HWND h, int row) {
  TreeState& s = ts(h);
  RECT rc;
  GetClientRect(h, &rc);
  int y = (row - s.firstVisible) * s.itemHeight;
  return RECT{0, y, rc.right, y + s.itemHeight};
}

int xOf(HWND h, const Node* n) {
  DWORD st = winRef(h).style;
  int d = depth(n) + ((st & TVS_LINESATROOT) ? 1 : 0);
  return d * ts(h).indent;
}

Node* hitTest(HWND h, POINT pt, UINT* flags) {
  TreeState& s = ts(h);
  auto rows = visibleRows(s);
  if (flags) *flags = TVHT_NOWHERE;
  if (pt.y < 0) return nullptr;
  int row = s.firstVisible + pt.y / s.itemHeight;
  if (row < 0 || row >= int(rows.size())) return nullptr;
  Node* n = rows[size_t(row)];
  int x = xOf(h, n);
  HFONT f = controlFont(h);
  int labelW = hxTextExtent(f, n->text.c_str()).cx + 4;
  if (flags) {
    if (pt.x < x - s.indent) *flags = TVHT_ONITEMINDENT;
    else if (pt.x < x) *flags = (!n->children.empty() || n->cChildren) ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    else if (pt.x < x + labelW) *flags = TVHT_ONITEMLABEL;
    else *flags = TVHT_ONITEMRIGHT;
  }
  return n;
}

void paintTree(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT rc;
  GetClientRect(h, &rc);
  FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW));
  HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(h)));
  TreeState& s = ts(h);
  auto rows = visibleRows(s);
  SetBkMode(dc, TRANSPARENT);
  for (int r = s.firstVisible; r < int(rows.size()); ++r) {
    RECT rr = rowRect(h, r);
    if (rr.top >= rc.bottom) break;
    Node* n = rows[size_t(r)];
    RECT tr{xOf(h, n), rr.top, rr.right, rr.bottom};
    if (n->state & TVIS_SELECTED) {
      RECT sel = tr;
      sel.right = sel.left + hxTextExtent(controlFont(h), n->text.c_str()).cx + 4;
      FillRect(dc, &sel, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    DrawTextW(dc, n->text.c_str(), -1, &tr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  SelectObject(dc, old);
  EndPaint(h, &ps);
}

}  // namespace

namespace hxw {

LRESULT TreeViewWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  TreeState& s = ts(h);
  switch (msg) {
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wParam);
      s.itemHeight = fontLineHeight(s.font) + 3;
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case TVM_INSERTITEMW: {
      const TVINSERTSTRUCTW* is = reinterpret_cast<const TVINSERTSTRUCTW*>(lParam);
      if (!is) return 0;
      Node* parent = (!is->hParent || is->hParent == TVI_ROOT) ? &s.root : nodeOf(s, is->hParent);
      if (!parent) return 0;
      auto node = std::make_unique<Node>();
      Node* n = node.get();
      n->id = s.nextId;
      s.nextId += 4;
      n->parent = parent;
      const TVITEMW& it = is->item;
      if (it.mask & TVIF_TEXT) {
        if (it.pszText == LPSTR_TEXTCALLBACKW) n->callback = true;
        else if (it.pszText) n->text = it.pszText;
      }
      if (it.mask & TVIF_PARAM) n->lParam = it.lParam;
      if (it.mask & TVIF_STATE) n->state = it.state & it.stateMask & ~UINT(TVIS_SELECTED);
      if (it.mask & TVIF_IMAGE) n->image = it.iImage;
      if (it.mask & TVIF_SELECTEDIMAGE) n->selImage = it.iSelectedImage;
      if (it.mask & TVIF_CHILDREN) n->cChildren = it.cChildren;
      auto& sib = parent->children;
      HTREEITEM after = is->hInsertAfter;
      if (after == TVI_FIRST) sib.insert(sib.begin(), n);
      else if (after == TVI_SORT) {
        auto pos = std::find_if(sib.begin(), sib.end(), [&](Node* o) { return compareNoCase(n->text, o->text) < 0; });
        sib.insert(pos, n);
      } else if (after == TVI_LAST || !after) sib.push_back(n);
      else {
        Node* a = nodeOf(s, after);
        auto pos = std::find(sib.begin(), sib.end(), a);
        sib.insert(pos == sib.end() ? sib.end() : pos + 1, n);
      }
      s.byId[n->id] = n;
      s.store.push_back(std::move(node));
      InvalidateRect(h, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(handleOf(n));
    }
    case TVM_DELETEITEM: {
      HTREEITEM hi = reinterpret_cast<HTREEITEM>(lParam);
      if (!hi || hi == TVI_ROOT) {
        for (Node* c : std::vector<Node*>(s.root.children)) {
          deleteNode(h, c);
          if (!isLive(h)) return TRUE;
        }
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
      }
      Node* n = nodeOf(s, hi);
      if (!n) return FALSE;
      deleteNode(h, n);
      if (isLive(h)) InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case TVM_EXPAND: {
      Node* n = nodeOf(s, reinterpret_cast<HTREEITEM>(lParam));
      if (!n) return FALSE;
      UINT code = UINT(wParam) & 3;
      bool want = code == TVE_EXPAND ? true : code == TVE_COLLAPSE ? false : !expanded(n);
      if (want == expanded(n)) return TRUE;
      return doExpand(h, n, code) ? TRUE : FALSE;
    }
    case TVM_GETITEMRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return FALSE;
      Node* n = nodeOf(s, *reinterpret_cast<HTREEITEM*>(lParam));
      if (!n) return FALSE;
      auto rows = visibleRows(s);
      auto it = std::find(rows.begin(), rows.end(), n);
      if (it == rows.end()) return FALSE;
      RECT rr = rowRect(h, int(it - rows.begin()));
      if (wParam) {
        rr.left = xOf(h, n);
        rr.right = rr.left + hxTextExtent(controlFont(h), n->text.c_str()).cx + 4;
      }
      *r = rr;
      return TRUE;
    }
    case TVM_GETCOUNT: return LRESULT(s.byId.size());
    case TVM_GETINDENT: return s.indent;
    case TVM_SETINDENT: s.indent = std::max(int(wParam), 0); InvalidateRect(h, nullptr, TRUE); return 0;
    case TVM_SETIMAGELIST: {
      if (wParam > 2) return 0;
      HIMAGELIST old = s.images[wParam];
      s.images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETIMAGELIST: return wParam <= 2 ? reinterpret_cast<LRESULT>(s.images[wParam]) : 0;
    case TVM_GETITEMHEIGHT: return s.itemHeight;
    case TVM_SETITEMHEIGHT: {
      int old = s.itemHeight;
      if (int(INT_PTR(wParam)) > 0) s.itemHeight = int(wParam);
      return old;
    }
    case TVM_GETVISIBLECOUNT: {
      RECT rc;
      GetClientRect(h, &rc);
      return rc.bottom / s.itemHeight;
    }
    case TVM_GETNEXTITEM: {
      Node* n = nodeOf(s, reinterpret_cast<HTREEITEM>(lParam));
      switch (wParam) {
        case TVGN_ROOT: return reinterpret_cast<LRESULT>(s.root.children.empty() ? nullptr : handleOf(s.root.children.front()));
        case TVGN_CARET: return reinterpret_cast<LRESULT>(handleOf(s.caret));
        case TVGN_DROPHILITE: return reinterpret_cast<LRESULT>(handleOf(s.dropHilite));
        case TVGN_FIRSTVISIBLE: {
          auto rows = visibleRows(s);
          return s.firstVisible < int(rows.size()) ? reinterpret_cast<LRESULT>(handleOf(rows[size_t(s.firstVisible)])) : 0;
        }
        case TVGN_LASTVISIBLE: {
          auto rows = visibleRows(s);
          return rows.empty() ? 0 : reinterpret_cast<LRESULT>(handleOf(rows.back()));
        }
      }
      if (!n || n == &s.root) {
        if (wParam == TVGN_CHILD) return s.root.children.empty() ? 0 : reinterpret_cast<LRESULT>(handleOf(s.root.children.front()));
        return 0;
      }
      auto& sib = n->parent->children;
      auto it = std::find(sib.begin(), sib.end(), n);
      switch (wParam) {
        case TVGN_NEXT: return (it + 1 < sib.end()) ? reinterpret_cast<LRESULT>(handleOf(*(it + 1))) : 0;
        case TVGN_PREVIOUS: return (it != sib.begin()) ? reinterpret_cast<LRESULT>(handleOf(*(it - 1))) : 0;
        case TVGN_PARENT: return n->parent == &s.root ? 0 : reinterpret_cast<LRESULT>(handleOf(n->parent));
        case TVGN_CHILD: return n->children.empty() ? 0 : reinterpret_cast<LRESULT>(handleOf(n->children.front()));
        case TVGN_NEXTVISIBLE:
        case TVGN_PREVIOUSVISIBLE: {
          auto rows = visibleRows(s);
          auto r = std::find(rows.begin(), rows.end(), n);
          if (r == rows.end()) return 0;
          if (wParam == TVGN_NEXTVISIBLE) return (r + 1 < rows.end()) ? reinterpret_cast<LRESULT>(handleOf(*(r + 1))) : 0;
          return r != rows.begin() ? reinterpret_cast<LRESULT>(handleOf(*(r - 1))) : 0;
        }
      }
      return 0;
    }
    case TVM_SELECTITEM: {
      HTREEITEM hi = reinterpret_cast<HTREEITEM>(lParam);
      Node* n = hi ? nodeOf(s, hi) : nullptr;
      if (hi && !n) return FALSE;
      if (wParam == TVGN_CARET) return selectNode(h, n, TVC_UNKNOWN) ? TRUE : FALSE;
      if (wParam == TVGN_DROPHILITE) {
        if (s.dropHilite) s.dropHilite->state &= ~TVIS_DROPHILITED;
        s.dropHilite = n;
        if (n) n->state |= TVIS_DROPHILITED;
        return TRUE;
      }
      if (wParam == TVGN_FIRSTVISIBLE && n) {
        auto rows = visibleRows(s);
        auto it = std::find(rows.begin(), rows.end(), n);
        if (it != rows.end()) s.firstVisible = int(it - rows.begin());
        return TRUE;
      }
      return FALSE;
    }
    case TVM_GETITEMW: {
      TVITEMW* it = reinterpret_cast<TVITEMW*>(lParam);
      if (!it) return FALSE;
      Node* n = nodeOf(s, it->hItem);
      if (!n || n == &s.root) return FALSE;
      fillItem(h, n, *it, it->mask);
      return TRUE;
    }
    case TVM_SETITEMW: {
      const TVITEMW* it = reinterpret_cast<const TVITEMW*>(lParam);
      if (!it) return FALSE;
      Node* n = nodeOf(s, it->hItem);
      if (!n || n == &s.root) return FALSE;
      if (it->mask & TVIF_TEXT) {
        if (it->pszText == LPSTR_TEXTCALLBACKW) n->callback = true;
        else if (it->pszText) n->text = it->pszText;
      }
      if (it->mask & TVIF_PARAM) n->lParam = it->lParam;
      if (it->mask & TVIF_STATE) {
        // The selected state may be set on any item (trees that select
        // several items keep it themselves); the caret stays where it is.
        UINT mask = it->stateMask & ~UINT(TVIS_EXPANDED);
        n->state = (n->state & ~mask) | (it->state & mask);
        if (it->stateMask & TVIS_EXPANDED) {
          if (it->state & TVIS_EXPANDED) n->state |= TVIS_EXPANDED;
          else n->state &= ~UINT(TVIS_EXPANDED);
        }
      }
      if (it->mask & TVIF_IMAGE) n->image = it->iImage;
      if (it->mask & TVIF_SELECTEDIMAGE) n->selImage = it->iSelectedImage;
      if (it->mask & TVIF_CHILDREN) n->cChildren = it->cChildren;
      InvalidateRect(h, nullptr, FALSE);
      return TRUE;
    }
    case TVM_GETITEMSTATE: {
      Node* n = nodeOf(s, reinterpret_cast<HTREEITEM>(wParam));
      return n ? LRESULT(n->state & UINT(lParam)) : 0;
    }
    case TVM_HITTEST: {
      TVHITTESTINFO* ht = reinterpret_cast<TVHITTESTINFO*>(lParam);
      if (!ht) return 0;
      Node* n = hitTest(h, ht->pt, &ht->flags);
      ht->hItem = handleOf(n);
      return reinterpret_cast<LRESULT>(ht->hItem);
    }
    case TVM_ENSUREVISIBLE: {
      Node* n = nodeOf(s, reinterpret_cast<HTREEITEM>(lParam));
      if (!n || n == &s.root) return FALSE;
      ensureVisible(h, n);
      return TRUE;
    }
    case TVM_SORTCHILDREN:
    case TVM_SORTCHILDRENCB: {
      Node* p;
      std::function<bool(Node*, Node*)> less;
      if (msg == TVM_SORTCHILDREN) {
        p = nodeOf(s, reinterpret_cast<HTREEITEM>(lParam));
        less = [](Node* a, Node* b) { return compareNoCase(a->text, b->text) < 0; };
      } else {
        const TVSORTCB* sc = reinterpret_cast<const TVSORTCB*>(lParam);
        if (!sc || !sc->lpfnCompare) return FALSE;
        p = nodeOf(s, sc->hParent ? sc->hParent : TVI_ROOT);
        less = [sc](Node* a, Node* b) { return sc->lpfnCompare(a->lParam, b->lParam, sc->lParam) < 0; };
      }
      if (!p) return FALSE;
      std::stable_sort(p->children.begin(), p->children.end(), less);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case TVM_SETBKCOLOR:
    case TVM_SETTEXTCOLOR: return 0;
    case TVM_GETEDITCONTROL: return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      SetFocus(h);
      if (!isLive(h)) return 0;
      UINT flags = 0;
      Node* n = hitTest(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, &flags);
      if (n && msg == WM_LBUTTONDOWN && (flags & TVHT_ONITEMBUTTON)) doExpand(h, n, TVE_TOGGLE);
      else if (n && msg == WM_LBUTTONDOWN && (flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON | TVHT_ONITEMRIGHT)))
        selectNode(h, n, TVC_BYMOUSE);
      if (!isLive(h)) return 0;
      NMHDR nh{};
      nh.code = msg == WM_LBUTTONDOWN ? NM_CLICK : NM_RCLICK;
      notifyParent(h, &nh);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      UINT flags = 0;
      Node* n = hitTest(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, &flags);
      NMHDR nh{};
      nh.code = NM_DBLCLK;
      if (notifyParent(h, &nh) || !isLive(h)) return 0;
      if (n && (flags & TVHT_ONITEMLABEL)) doExpand(h, n, TVE_TOGGLE);
      return 0;
    }
    case WM_KEYDOWN: {
      NMTVKEYDOWN kd{};
      kd.hdr.code = TVN_KEYDOWN;
      kd.wVKey = WORD(wParam);
      notifyParent(h, &kd.hdr);
      if (!isLive(h)) return 0;
      TreeState& s2 = ts(h);
      auto rows = visibleRows(s2);
      if (rows.empty()) return 0;
      int cur = s2.caret ? int(std::find(rows.begin(), rows.end(), s2.caret) - rows.begin()) : -1;
      Node* target = nullptr;
      switch (wParam) {
        case VK_UP: target = rows[size_t(std::max(cur - 1, 0))]; break;
        case VK_DOWN: target = rows[size_t(std::min(cur + 1, int(rows.size()) - 1))]; break;
        case VK_HOME: target = rows.front(); break;
        case VK_END: target = rows.back(); break;
        case VK_LEFT:
          if (s2.caret && expanded(s2.caret)) doExpand(h, s2.caret, TVE_COLLAPSE);
          else if (s2.caret && s2.caret->parent != &s2.root) target = s2.caret->parent;
          break;
        case VK_RIGHT:
          if (s2.caret && !expanded(s2.caret)) doExpand(h, s2.caret, TVE_EXPAND);
          else if (s2.caret && !s2.caret->children.empty()) target = s2.caret->children.front();
          break;
        case VK_RETURN: {
          NMHDR nh{};
          nh.code = NM_RETURN;
          notifyParent(h, &nh);
          return 0;
        }
      }
      if (target && isLive(h)) selectNode(h, target, TVC_BYKEYBOARD);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      auto rows = visibleRows(s);
      s.firstVisible = std::clamp(s.firstVisible - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3, 0,
                                  std::max(int(rows.size()) - 1, 0));
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case WM_SETFOCUS: {
      s.focused = true;
      NMHDR nh{};
      nh.code = NM_SETFOCUS;
      notifyParent(h, &nh);
      return 0;
    }
    case WM_KILLFOCUS: {
      s.focused = false;
      NMHDR nh{};
      nh.code = NM_KILLFOCUS;
      notifyParent(h, &nh);
      return 0;
    }
    case WM_DESTROY: {
      for (Node* c : std::vector<Node*>(s.root.children)) {
        deleteNode(h, c);
        if (!isLive(h)) return 0;
      }
      return 0;
    }
    case WM_PAINT: paintTree(h); return 0;
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw
