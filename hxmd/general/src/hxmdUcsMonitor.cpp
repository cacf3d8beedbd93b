#include "hxmdUcsMonitor.h"

#include "HxApDocManager.h"
#include "HxApEditorContext.h"
#include "OdString.h"

CUcsMonitor::CUcsMonitor() {
  if (OdEditor* editor = odedEditor()) editor->addReactor(this);
}

CUcsMonitor::~CUcsMonitor() {
  if (OdEditor* editor = odedEditor()) editor->removeReactor(this);
}

void CUcsMonitor::sysVarChanged(const wchar_t* name, int success) {
  if (!success || !name || OdString(name).iCompare(L"UCSNAME") != 0) return;
  HxApDocManager* manager = hxDocManagerPtr();
  HxApDocument* document = manager ? manager->curDocument() : nullptr;
  HxApEditorContext* context = document ? document->editorContext() : nullptr;
  if (!context) return;
  context->setValue(kHxLastTextObject, L"");
}
