// The UCS monitor: the text commands remember per document the last text
// object they made, to continue below it; when UCSNAME changes that memory
// no longer fits and is forgotten. Published as the service "CUcsMonitor".
#pragma once

#include "CLmSystem.h"
#include "Editor.h"

// The per-document value the text commands keep (the handle of the object
// as text; empty for none).
inline constexpr const wchar_t* kHxLastTextObject = L"last text object";

class CUcsMonitor : public CLmUnknown, public OdEditorReactor {
 public:
  // Attaches itself to the editor.
  CUcsMonitor();
  ~CUcsMonitor() override;
  CUcsMonitor(const CUcsMonitor&) = delete;
  CUcsMonitor& operator=(const CUcsMonitor&) = delete;
  void addRef() override {}
  void release() override {}
  void sysVarChanged(const wchar_t* name, int success) override;
};
