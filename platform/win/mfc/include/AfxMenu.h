// The framework's menu class over the window system's menu records.
#pragma once

#include "AfxCore.h"
#include "WinUser.h"

class CMenu : public CObject {
  DECLARE_DYNCREATE(CMenu)
 public:
  HMENU m_hMenu = nullptr;
  CMenu() = default;
  ~CMenu() override;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  operator HMENU() const { return m_hMenu; }
  HMENU GetSafeHmenu() const { return m_hMenu; }
  // The framework object of a menu handle: the permanent one when an
  // object owns the handle, else a temporary that lives while the menu
  // does.
  static CMenu* FromHandle(HMENU menu);

  BOOL Attach(HMENU menu);
  HMENU Detach();
  BOOL CreateMenu() { return Attach(::CreateMenu()); }
  BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
  BOOL DestroyMenu();

  BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCWSTR text = nullptr) {
    return ::AppendMenuW(m_hMenu, flags, idOrPopup, text);
  }
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCWSTR text = nullptr) {
    return ::InsertMenuW(m_hMenu, position, flags, idOrPopup, text);
  }
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCWSTR text = nullptr) {
    return ::ModifyMenuW(m_hMenu, position, flags, idOrPopup, text);
  }
  BOOL DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }
  BOOL RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
  UINT EnableMenuItem(UINT idOrPosition, UINT enable) { return ::EnableMenuItem(m_hMenu, idOrPosition, enable); }
  UINT CheckMenuItem(UINT idOrPosition, UINT check) { return UINT(::CheckMenuItem(m_hMenu, idOrPosition, check)); }
  UINT GetMenuState(UINT idOrPosition, UINT flags) const { return ::GetMenuState(m_hMenu, idOrPosition, flags); }
  int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
  UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
  int GetMenuString(UINT idOrPosition, CString& text, UINT flags) const;
  CMenu* GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }
};
