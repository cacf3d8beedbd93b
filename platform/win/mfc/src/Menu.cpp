// Menus as records, and the windows' system menus. Nothing is shown: the
// state of a system menu's items decides what the user's close box,
// Alt+F4 and system-menu choices may do.
#include "WinUser.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WinInternal.h"

using namespace hxw;

namespace {

struct MenuItem {
  UINT id = 0;
  UINT flags = 0;  // MF_ state and type bits, MF_POPUP for a pop-up
  std::wstring text;
  HMENU popup = nullptr;
};

struct Menu {
  std::vector<MenuItem> items;
};

struct Menus {
  std::map<uintptr_t, std::unique_ptr<Menu>> all;
  uintptr_t next = 0x9000;
};

Menus& M() {
  static auto* m = new Menus();  // lives for the process
  return *m;
}

Menu* menu(HMENU h) {
  auto it = M().all.find(reinterpret_cast<uintptr_t>(h));
  return it == M().all.end() ? nullptr : it->second.get();
}

HMENU newMenu() {
  Menus& m = M();
  HMENU h = reinterpret_cast<HMENU>(m.next);
  m.next += 4;
  m.all[reinterpret_cast<uintptr_t>(h)] = std::make_unique<Menu>();
  return h;
}

const UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// The menu and index of an item given by command (searched through the
// pop-ups too) or by position.
bool findItem(HMENU h, UINT idOrPosition, UINT flags, Menu*& owner, size_t& index) {
  Menu* m = menu(h);
  if (!m) return false;
  if (flags & MF_BYPOSITION) {
    if (idOrPosition >= m->items.size()) return false;
    owner = m;
    index = idOrPosition;
    return true;
  }
  for (size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& it = m->items[i];
    if (it.popup) {
      if (findItem(it.popup, idOrPosition, flags, owner, index)) return true;
      continue;
    }
    if (!(it.flags & MF_SEPARATOR) && it.id == idOrPosition) {
      owner = m;
      index = i;
      return true;
    }
  }
  return false;
}

MenuItem makeItem(UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  MenuItem it;
  it.flags = flags & (kStateBits | MF_SEPARATOR | MF_POPUP | MF_BITMAP | MF_OWNERDRAW | MF_MENUBREAK | MF_MENUBARBREAK);
  if (flags & MF_POPUP) it.popup = reinterpret_cast<HMENU>(idOrPopup);
  else it.id = UINT(idOrPopup);
  if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text) it.text = text;
  return it;
}

// The standard system menu of a window, by its styles.
HMENU standardSystemMenu(DWORD style) {
  HMENU h = CreatePopupMenu();
  bool minBox = style & WS_MINIMIZEBOX, maxBox = style & WS_MAXIMIZEBOX;
  if (minBox || maxBox) AppendMenuW(h, MF_STRING | MF_GRAYED, SC_RESTORE, L"&Restore");
  AppendMenuW(h, MF_STRING, SC_MOVE, L"&Move");
  if (style & WS_THICKFRAME) AppendMenuW(h, MF_STRING, SC_SIZE, L"&Size");
  if (minBox) AppendMenuW(h, MF_STRING, SC_MINIMIZE, L"Mi&nimize");
  if (maxBox) AppendMenuW(h, MF_STRING, SC_MAXIMIZE, L"Ma&ximize");
  AppendMenuW(h, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(h, MF_STRING | MF_DEFAULT, SC_CLOSE, L"&Close\tAlt+F4");
  return h;
}

}  // namespace

HMENU CreateMenu() { return newMenu(); }
HMENU CreatePopupMenu() { return newMenu(); }

BOOL DestroyMenu(HMENU h) {
  auto it = M().all.find(reinterpret_cast<uintptr_t>(h));
  if (it == M().all.end()) return FALSE;
  std::unique_ptr<Menu> m = std::move(it->second);
  M().all.erase(it);
  for (const MenuItem& item : m->items)
    if (item.popup) DestroyMenu(item.popup);
  return TRUE;
}

BOOL IsMenu(HMENU h) { return menu(h) ? TRUE : FALSE; }

BOOL AppendMenuW(HMENU h, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  Menu* m = menu(h);
  if (!m) return FALSE;
  m->items.push_back(makeItem(flags, idOrPopup, text));
  return TRUE;
}

BOOL InsertMenuW(HMENU h, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  Menu* owner = nullptr;
  size_t index = 0;
  if (!findItem(h, position, flags, owner, index)) {
    // Past the end (or no such command): appended to the menu itself.
    Menu* m = menu(h);
    if (!m) return FALSE;
    m->items.push_back(makeItem(flags & ~MF_BYPOSITION, idOrPopup, text));
    return TRUE;
  }
  owner->items.insert(owner->items.begin() + std::ptrdiff_t(index), makeItem(flags & ~MF_BYPOSITION, idOrPopup, text));
  return TRUE;
}

BOOL ModifyMenuW(HMENU h, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  Menu* owner = nullptr;
  size_t index = 0;
  if (!findItem(h, position, flags, owner, index)) return FALSE;
  HMENU oldPopup = owner->items[index].popup;
  owner->items[index] = makeItem(flags & ~MF_BYPOSITION, idOrPopup, text);
  if (oldPopup && oldPopup != owner->items[index].popup) DestroyMenu(oldPopup);
  return TRUE;
}

BOOL RemoveMenu(HMENU h, UINT position, UINT flags) {
  Menu* owner = nullptr;
  size_t index = 0;
  if (!findItem(h, position, flags, owner, index)) return FALSE;
  owner->items.erase(owner->items.begin() + std::ptrdiff_t(index));
  return TRUE;
}

BOOL DeleteMenu(HMENU h, UINT position, UINT flags) {
  Menu* owner = nullptr;
  size_t index = 0;
  if (!findItem(h, position, flags, owner, index)) return FALSE;
  HMENU popup = owner->items[index].popup;
  owner->items.erase(owner->items.begin() + std::ptrdiff_t(index));
  if (popup) DestroyMenu(popup);
  return TRUE;
}

UINT EnableMenuItem(HMENU h, UINT idOrPosition, UINT enable) {
  Menu* owner = nullptr;
  size_t index = 0;
  if (!findItem(h, idOrPosition, enable, owner, index)) return UINT(-1);
  MenuItem& it = owner->items[index];
  UINT previous = it.flags & (MF_GRAYED | MF_DISABLED);
  it.flags = (it.flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

DWORD CheckMenuItem(HMENU h, UINT idOrPosition, UINT check) {
  Menu* owner = nullptr;
  size_t index = 0;
  if (!findItem(h, idOrPosition, check, owner, index)) return DWORD(-1);
  MenuItem& it = owner->items[index];
  DWORD previous = it.flags & MF_CHECKED;
  it.flags = (it.flags & ~UINT(MF_CHECKED)) | (check & MF_CHECKED);
  return previous;
}

UINT GetMenuState(HMENU h, UINT idOrPosition, UINT flags) {
  Menu* owner = nullptr;
  size_t index = 0;
  if (!findItem(h, idOrPosition, flags, owner, index)) return UINT(-1);
  const MenuItem& it = owner->items[index];
  UINT state = it.flags & ~UINT(MF_POPUP);
  if (it.popup) {
    Menu* sub = menu(it.popup);
    state |= MF_POPUP | (UINT(sub ? sub->items.size() & 0xFF : 0) << 8);
  }
  return state;
}

int GetMenuItemCount(HMENU h) {
  Menu* m = menu(h);
  return m ? int(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU h, int position) {
  Menu* m = menu(h);
  if (!m || position < 0 || size_t(position) >= m->items.size()) return UINT(-1);
  const MenuItem& it = m->items[size_t(position)];
  return it.popup ? UINT(-1) : it.id;
}

HMENU GetSubMenu(HMENU h, int position) {
  Menu* m = menu(h);
  if (!m || position < 0 || size_t(position) >= m->items.size()) return nullptr;
  return m->items[size_t(position)].popup;
}

int GetMenuStringW(HMENU h, UINT idOrPosition, LPWSTR text, int max, UINT flags) {
  Menu* owner = nullptr;
  size_t index = 0;
  if (!findItem(h, idOrPosition, flags, owner, index)) return 0;
  const std::wstring& t = owner->items[index].text;
  if (!text || max <= 0) return int(t.size());
  return int(copyText(t, WPARAM(max), reinterpret_cast<LPARAM>(text)));
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  Window* w = win(hwnd);
  if (!w) return nullptr;
  if (revert) {
    if (w->sysMenu) DestroyMenu(w->sysMenu);
    w->sysMenu = nullptr;
    return nullptr;
  }
  if (!(w->style & WS_SYSMENU)) return nullptr;
  if (!w->sysMenu || !IsMenu(w->sysMenu)) w->sysMenu = standardSystemMenu(w->style);
  return w->sysMenu;
}

namespace hxw {

bool systemCommandEnabled(HWND hwnd, UINT command) {
  Window* w = win(hwnd);
  if (!w || !(w->style & WS_SYSMENU)) return false;
  // A window that never asked for its own copy has the standard menu.
  HMENU h = w->sysMenu && IsMenu(w->sysMenu) ? w->sysMenu : nullptr;
  if (!h) {
    HMENU standard = standardSystemMenu(w->style);
    UINT state = GetMenuState(standard, command, MF_BYCOMMAND);
    DestroyMenu(standard);
    return state != UINT(-1) && !(state & (MF_GRAYED | MF_DISABLED));
  }
  UINT state = GetMenuState(h, command, MF_BYCOMMAND);
  return state != UINT(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

bool systemCloseEnabled(HWND hwnd) { return systemCommandEnabled(hwnd, SC_CLOSE); }

void destroyWindowMenus(Window& w) {
  if (w.sysMenu) DestroyMenu(w.sysMenu);
  w.sysMenu = nullptr;
}

}  // namespace hxw
