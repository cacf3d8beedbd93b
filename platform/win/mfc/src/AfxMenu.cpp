#include "AfxMenu.h"

#include <unordered_map>

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

// Framework objects of menu handles: permanent ones (owned by the code
// that made them) and temporaries made by FromHandle, dropped once their
// menu is gone.
struct MenuMaps {
  std::unordered_map<HMENU, CMenu*> permanent;
  std::unordered_map<HMENU, CMenu*> temporary;
};

MenuMaps& maps() {
  static auto* m = new MenuMaps();  // lives for the process
  return *m;
}

void dropTemporary(HMENU h) {
  auto& t = maps().temporary;
  auto it = t.find(h);
  if (it == t.end()) return;
  CMenu* menu = it->second;
  t.erase(it);
  menu->m_hMenu = nullptr;
  delete menu;
}

void dropDeadTemporaries() {
  auto& t = maps().temporary;
  for (auto it = t.begin(); it != t.end();) {
    if (::IsMenu(it->first)) {
      ++it;
      continue;
    }
    CMenu* menu = it->second;
    it = t.erase(it);
    menu->m_hMenu = nullptr;
    delete menu;
  }
}

}  // namespace

CMenu::~CMenu() {
  auto& p = maps().permanent;
  auto it = p.find(m_hMenu);
  if (m_hMenu && it != p.end() && it->second == this) {
    p.erase(it);
    ::DestroyMenu(m_hMenu);
  }
}

CMenu* CMenu::FromHandle(HMENU h) {
  if (!h || !::IsMenu(h)) return nullptr;
  MenuMaps& m = maps();
  auto p = m.permanent.find(h);
  if (p != m.permanent.end()) return p->second;
  auto t = m.temporary.find(h);
  if (t != m.temporary.end()) return t->second;
  dropDeadTemporaries();
  auto* menu = new CMenu;
  menu->m_hMenu = h;
  m.temporary[h] = menu;
  return menu;
}

BOOL CMenu::Attach(HMENU h) {
  if (!h) return FALSE;
  dropTemporary(h);
  m_hMenu = h;
  maps().permanent[h] = this;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU h = m_hMenu;
  auto& p = maps().permanent;
  auto it = p.find(h);
  if (it != p.end() && it->second == this) p.erase(it);
  m_hMenu = nullptr;
  return h;
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  HMENU h = Detach();
  return ::DestroyMenu(h);
}

int CMenu::GetMenuString(UINT idOrPosition, CString& text, UINT flags) const {
  int n = ::GetMenuStringW(m_hMenu, idOrPosition, nullptr, 0, flags);
  std::wstring buf(size_t(n) + 1, L'\0');
  int got = ::GetMenuStringW(m_hMenu, idOrPosition, buf.data(), n + 1, flags);
  text = buf.c_str();
  return got;
}
