// The host's user-interface library: display scaling, the message box, the
// library's start-up, and its user-interface event source.
#pragma once

#include "AfxWin.h"
#include "OdString.h"

// Scales a size in pixels to the display resolution (96 pixels per inch
// is 1:1). The headless display runs at 96 unless a test sets another.
int HyUiGetCtrlDPISize(int size);
int HyUiGetImageDPICx(int cx);
int HyUiGetImageDPICy(int cy);
void hxuiSetDisplayDpi(int dpi);
int hxuiDisplayDpi();

// The host's message box: the text with a caption (null or empty: the
// product's name) and MB_ flags, owned by the active window. Answered as
// every message box of the headless session is (see HxUiAnswers.h).
int HxUiMessageBox(LPCWSTR caption, LPCWSTR text, UINT type = MB_OK);

// The host's named images ("LAYERS", "DEFAULTICON" ...) from a module's
// resources (null: the host's own), small or large: an icon or a bitmap
// comes back. The console has no images: false, both left null.
bool hxadLoadImage(LPCWSTR module, LPCWSTR name, bool small, HICON* icon, HBITMAP* bitmap);

// Called by every module that uses the library when it is attached.
void InitHxUiDLL();

// The window system's key states (GetKeyState, GetAsyncKeyState) answer
// Shift, Ctrl and Alt as held while the host holds them for the answer it
// is reading; set up when the library loads. True once it is.
bool hxuiFollowsHostKeys();

// Objects told of user-interface events (a theme change and the like).
class HxUiEventReactor {
 public:
  virtual ~HxUiEventReactor() = default;
  virtual void onUiEvent(int code) = 0;
};

// The host's user-interface event source.
class HxUiEventSource {
 public:
  void addReactor(HxUiEventReactor* reactor);
  void removeReactor(HxUiEventReactor* reactor);
  // Tells every reactor of an event, in the order they were added.
  void fire(int code);
  // What the source offers: 1, the module holding the theme's resources
  // (null while the host has no theme module).
  HINSTANCE query(int what) const;
  void setThemeResources(HINSTANCE instance) { m_theme = instance; }
  int reactorCount() const { return int(m_reactors.size()); }

 private:
  std::vector<HxUiEventReactor*> m_reactors;
  HINSTANCE m_theme = nullptr;
};
// The event source of the host, null when the host offers none.
HxUiEventSource* hxrxUiEvent();
// Whether the host offers the event source (on by default).
void hxuiEnableUiEvents(bool enable);

// Lineweights as the user interface names them. hxuiGetLWeightUnits
// answers LWUNITS (1 millimetres, 0 inches). hxuiGetLintWeightName gives
// "ByLayer", "ByBlock" and "Default" for -1, -2 and -3, and any other
// lineweight (hundredths of a millimetre) as "0.25 mm", or, with inches
// set, as "0.010\"".
int hxuiGetLWeightUnits();
OdString hxuiGetLintWeightName(bool inches, int lineweight);
