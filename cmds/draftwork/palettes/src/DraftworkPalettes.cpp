#include "DraftworkPalettes.h"

#include <algorithm>

#include "CLmSystem.h"
#include "HxEdHostWindows.h"
#include "HxRxPaletteSetManager.h"
#include "ModuleRegistry.h"
#include "PaletteState.h"
#include "ResText.h"
#include "hxdbEntity.h"
#include "hxed.h"

IMPLEMENT_DYNAMIC(CHxQuickCalcPaletteSet, CHxRxPaletteSet)
IMPLEMENT_DYNAMIC(CHxXRefControlPanel, CHxRxPaletteSet)
IMPLEMENT_DYNAMIC(CHxPropertiesPaletteSet, CHxRxPaletteSet)
IMPLEMENT_DYNAMIC(CHxQuickPropertiesPaletteSet, CHxRxPaletteSet)
IMPLEMENT_DYNAMIC(CHxVisualStylePanel, CHxRxPaletteSet)
IMPLEMENT_DYNAMIC(CHxToolPaletteWindow, CHyUiPaletteSet)

namespace {

const int kPaletteCount = 5;
CHxRxPaletteSet* g_kept[kPaletteCount] = {};

CHxRxPaletteSet*& slot(DwPalette which) { return g_kept[int(which)]; }

CLmSystem* host() { return CLmSystem::instance(); }

bool isManaged(CHxRxPaletteSet* set) {
  CHxRxPaletteSetManager* m = CHxRxPaletteSetManager::instancePtr();
  if (!m || !set) return false;
  const auto& sets = m->paletteSets();
  return std::find(sets.begin(), sets.end(), set) != sets.end();
}

void addToHostList(void* set) {
  if (set && host()) host()->paletteSet(set, 1);
}

void removeFromHostList(void* set) {
  if (set && host()) host()->paletteSet(set, 0);
}

resbuf* stateOf(DwPalette which) {
  CHxRxPaletteSet* set = draftworkPalette(which);
  return paletteStateValue(set && set->m_hWnd && set->IsWindowVisibleEx());
}

}  // namespace

CHxRxPaletteSet* draftworkPalette(DwPalette which) {
  CHxRxPaletteSet*& kept = slot(which);
  if (kept && !isManaged(kept)) {
    // Released by its manager: the pointer is stale and must not reach
    // the host either.
    removeFromHostList(kept);
    kept = nullptr;
  }
  return kept;
}

OdDbObjectIdArray CHxPropertiesPaletteSet::selectedObjectIds() {
  OdDbObjectIdArray ids;
  resbuf* grips = nullptr;
  resbuf* picks = nullptr;
  if (hxedSSGetFirst(&grips, &picks) == RTNORM && picks && picks->restype == RTPICKS) {
    ads_name set = {picks->resval.rlname[0], picks->resval.rlname[1]};
    OdInt32 count = 0;
    hxedSSLength(set, &count);
    for (OdInt32 i = 0; i < count; ++i) {
      ads_name ent;
      OdDbObjectId id;
      if (hxedSSName(set, i, ent) == RTNORM && oddbGetObjectId(id, ent) == eOk) ids.push_back(id);
    }
  }
  odutRelRb(grips);
  odutRelRb(picks);
  return ids;
}

void CHxPropertiesPaletteSet::setModelessOperation(bool running, bool notify) {
  if (m_modeless == running) return;
  m_modeless = running;
  if (!notify) return;
  ResText name(41295, L"特性修改");
  if (running) {
    hxedSendModelessOperationStart(name.load());
    return;
  }
  hxedSendModelessOperationEnded(name.load());
  for (const OdDbObjectId& id : selectedObjectIds()) {
    ads_name ent;
    if (oddbGetAdsName(ent, id) == eOk) hxdbEntUpd(ent);
  }
  hxedUpdateDisplay();
}

CHxToolPaletteWindow& toolPaletteWindow() {
  static CHxToolPaletteWindow s_window;
  return s_window;
}

void createPaletteSetManager() {
  if (!CHxRxPaletteSetManager::instancePtr()) new CHxRxPaletteSetManager();
}

void deletePaletteSetManager() {
  for (CHxRxPaletteSet*& kept : g_kept) kept = nullptr;
  delete CHxRxPaletteSetManager::instancePtr();
}

void createDraftworkPalettes() {
  CLmSystem* sys = host();
  // The tool palettes dock at the right of the main window; their list is
  // kept whether or not the window could be made.
  CHxToolPaletteWindow& tools = toolPaletteWindow();
  CWnd* mainWindow = nullptr;
  if (CWinApp* app = hxedGetHxadWinApp()) mainWindow = app->m_pMainWnd;
  tools.setFrame(mainWindow);
  tools.SetPaneId(59592);
  if (!tools.m_hWnd &&
      tools.Create(ResText(23080, L"工具选项板").load(), 0x40400054, CRect(350, 200, 510, 350), mainWindow, 0x2e)) {
    tools.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    if (CFrameWnd* frame = dynamic_cast<CFrameWnd*>(mainWindow)) frame->DockPane(&tools, AFX_IDW_DOCKBAR_RIGHT);
  }
  addToHostList(&tools);

  CHxRxPaletteSetManager* m = CHxRxPaletteSetManager::instancePtr();
  if (!m) return;
  auto append = [&](DwPalette which, CHxRxPaletteSet* set, const wchar_t* title, bool listed) {
    slot(which) = m->Append(set, title);
    if (listed) addToHostList(slot(which));
  };
  auto quickCalc = new CHxQuickCalcPaletteSet;
  quickCalc->SetPaneId(59593);
  append(DwPalette::kQuickCalc, quickCalc, ResText(25082, L"快速计算器").load(), true);
  auto xref = new CHxXRefControlPanel;
  xref->SetPaneId(59594);
  append(DwPalette::kXref, xref, ResText(22958, L"外部参照").load(), true);
  append(DwPalette::kProperties, new CHxPropertiesPaletteSet, ResText(23602, L"特性").load(), true);
  // Quick properties float hidden until the palette shows itself; the
  // host does not list it.
  slot(DwPalette::kQuickProperties) =
      m->Append(new CHxQuickPropertiesPaletteSet, ResText(57070, L"Quick Properties").load(), 1);
  // The manager owns the object sets it takes; one it already holds is
  // not taken twice.
  auto* quickObjects = new CHxQuickPropertiesObjSet;
  if (!m->Append(quickObjects)) delete quickObjects;
  auto* arrayObjects = new CHxArrayObjSet;
  if (!m->Append(arrayObjects)) delete arrayObjects;
  auto visualStyles = new CHxVisualStylePanel;
  visualStyles->SetPaneId(59597);
  append(DwPalette::kVisualStyles, visualStyles, ResText(28038, L"视觉样式管理器").load(), true);
  if (sys && draftworkPalette(DwPalette::kVisualStyles)) sys->registerSysVar(L"VSSTATE", &visualStylesStateValue);
}

void releaseDraftworkPalettes() {
  CLmSystem* sys = host();
  if (CHxRxPaletteSet* vs = draftworkPalette(DwPalette::kVisualStyles)) {
    if (sys) sys->removeSysVar(L"VSSTATE");
    removeFromHostList(vs);
  }
  CHxToolPaletteWindow& tools = toolPaletteWindow();
  removeFromHostList(&tools);
  for (DwPalette p : {DwPalette::kQuickCalc, DwPalette::kXref, DwPalette::kProperties})
    removeFromHostList(draftworkPalette(p));
  // The tool-palette window saves nothing here yet; it is destroyed so a
  // reload makes it again.
  if (tools.m_hWnd) tools.DestroyWindow();
  tools.setFrame(nullptr);
}

resbuf* toolPaletteStateValue() {
  CHxToolPaletteWindow& tools = toolPaletteWindow();
  return paletteStateValue(tools.m_hWnd && tools.isVisible());
}
resbuf* quickCalcStateValue() { return stateOf(DwPalette::kQuickCalc); }
resbuf* xrefPaletteStateValue() { return stateOf(DwPalette::kXref); }
resbuf* propertiesStateValue() { return stateOf(DwPalette::kProperties); }
resbuf* visualStylesStateValue() { return stateOf(DwPalette::kVisualStyles); }

DW_ON_START(kStartPaletteSetManager, createPaletteSetManager)
DW_ON_START(kStartPalettes, createDraftworkPalettes)
DW_DEFINE_STATE_VARIABLE(L"TPSTATE", toolPaletteStateValue, kStartStateVariables, kUnloadStateVariables + 3)
DW_DEFINE_STATE_VARIABLE(L"QCSTATE", quickCalcStateValue, kStartStateVariables + 1, kUnloadStateVariables + 2)
DW_DEFINE_STATE_VARIABLE(L"OPMSTATE", propertiesStateValue, kStartStateVariables + 2, kUnloadStateVariables + 1)
DW_DEFINE_STATE_VARIABLE(L"ERSTATE", xrefPaletteStateValue, kStartStateVariables + 3, kUnloadStateVariables)
DW_ON_UNLOAD(kUnloadPalettes, releaseDraftworkPalettes)
DW_ON_UNLOAD(kUnloadPaletteSetManager, deletePaletteSetManager)
