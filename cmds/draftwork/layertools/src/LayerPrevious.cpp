#include "LayerPrevious.h"

#include "HxEdRegistry.h"
#include "RxClass.h"

ODRX_NO_CONS_DEFINE_MEMBERS(LayerpDBReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(LayerpVpReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(LayerpLTRReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(LayerEditReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(LayerpDocMagReactor, HxApDocManagerReactor)

void LayerPRecorder::openMark() {
  if (markOpen) return;
  markOpen = true;
  groups.emplace_back();
}

void LayerPRecorder::closeMark() {
  markOpen = false;
  while (!groups.empty() && groups.back().empty()) groups.pop_back();
}

void LayerPRecorder::setRecording(bool on) {
  if (recording == on) return;
  recording = on;
  if (!on && markOpen) closeMark();
}

std::map<const OdDbDatabase*, LayerPRecorder*>& layerPreviousRecorders() {
  static std::map<const OdDbDatabase*, LayerPRecorder*> s_recorders;
  return s_recorders;
}

void attachLayerPreviousDatabase(OdDbDatabase* db) {
  if (!db) return;
  auto& m = layerPreviousRecorders();
  if (m.count(db)) return;
  LayerPRecorder* r = new LayerPRecorder();
  r->recording = readLayerPMode();
  m[db] = r;
}

void detachLayerPreviousDatabase(const OdDbDatabase* db) {
  auto& m = layerPreviousRecorders();
  auto it = m.find(db);
  if (it == m.end()) return;
  delete it->second;
  m.erase(it);
}

bool readLayerPMode() {
  CHxEdRegistry root = CHxEdRegistry::RegDialogSettingRoot();
  wchar_t buf[64] = {0};
  root.GetValueS(L"LayerTools\\LayerPMode", buf, L"", 64);
  if (!buf[0]) return true;
  return wcstol(buf, nullptr, 10) > 0;
}

void writeLayerPMode(bool on) {
  CHxEdRegistry root = CHxEdRegistry::RegDialogSettingRoot();
  root.SetValueS(L"LayerTools\\LayerPMode", on ? L"1" : L"0");
}

void LayerpDocMagReactor::documentCreated(HxApDocument* doc) {
  if (doc) attachLayerPreviousDatabase(doc->database());
}

void LayerpDocMagReactor::documentToBeDestroyed(HxApDocument* doc) {
  if (doc) detachLayerPreviousDatabase(doc->database());
}

void setupLayerPrevious() {
  LayerpDBReactor::rxInit();
  LayerpVpReactor::rxInit();
  LayerpLTRReactor::rxInit();
  LayerpDocMagReactor::rxInit();
  LayerEditReactor::rxInit();
}

void shutdownLayerPrevious() {
  LayerpDBReactor::rxUninit();
  LayerpVpReactor::rxUninit();
  LayerpLTRReactor::rxUninit();
  LayerpDocMagReactor::rxUninit();
  LayerEditReactor::rxUninit();
  auto& m = layerPreviousRecorders();
  for (auto& e : m) delete e.second;
  m.clear();
}
