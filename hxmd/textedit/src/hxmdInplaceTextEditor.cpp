#include "hxmdInplaceTextEditor.h"

CLmTextEditor* inplaceTextEditor() {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return nullptr;
  if (!sys->textEditor()) sys->setTextEditor(new HxEdInplaceTextEditor);
  return sys->textEditor();
}
