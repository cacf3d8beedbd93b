#include "CLmApp.h"

void* CLmApp::callback(int index) const {
  return index >= 1 && index < kCallbackCount ? m_callbacks[index] : nullptr;
}

bool CLmApp::setCallback(int index, void* function) {
  if (index < 1 || index >= kCallbackCount) return false;
  m_callbacks[index] = function;
  return true;
}

void CLmApp::reset() {
  for (auto& c : m_callbacks) c = nullptr;
  m_macroWarning = true;
  m_optionsChanges = 0;
}

CLmApp* gLmApp() {
  static CLmApp app;
  return &app;
}
