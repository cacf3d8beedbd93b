// Registration of the classes that came with associative dimensions,
// visual styles, hyperlinks, annotation scales and the layout manager, and of the hyperlink
// protocol on every object. Runs when the library loads, after the other
// classes.
#include "DbAnnotationScale.h"
#include "DbArcAlignedText.h"
#include "DbLongTransaction.h"
#include "DbDimAssoc.h"
#include "DbEvalWatcher.h"
#include "DbHostAppServices.h"
#include "DbHyperlink.h"
#include "DbLayerStateManager.h"
#include "DbLayoutManager.h"
#include "DbVisualStyle.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "RxObjectImpl.h"

void oddbInitExtendedClasses() {
  oddbInitClasses();
  OdDbEvalWatcherPE::rxInit();
  OdDbHatchWatcherPE::rxInit();
  OdDbLayerStateManager::rxInit();
  if (OdDbVisualStyle::g_pDesc && odrxClassDictionary()->has(OdString(L"OdDbVisualStyle"))) return;
  OdDbVisualStyle::rxInit();
  OdDbOsnapPointRef::rxInit();
  OdDbDimAssoc::rxInit();
  OdDbHyperlinkCollection::rxInit();
  OdDbEntityHyperlinkPE::rxInit();
  OdDbLayoutManager::rxInit();
  OdDbLayoutManagerReactor::rxInit();
  OdDbArcAlignedText::rxInit();
  OdDbLongTransaction::rxInit();
  static OdStaticRxObject<OdDbEntityHyperlinkPE> s_hyperlinks;
  OdDbObject::desc()->addX(OdDbEntityHyperlinkPE::desc(), &s_hyperlinks);
  oddbInitAnnotationClasses();
}

namespace {
struct Registrar {
  Registrar() { oddbInitExtendedClasses(); }
} s_registrar;
}  // namespace
