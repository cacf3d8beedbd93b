#include "HxApEditorContext.h"

#include "HxApRefEdit.h"

HxApEditorContext::HxApEditorContext() = default;
HxApEditorContext::~HxApEditorContext() = default;

HxApRefEditWorkingSet* HxApEditorContext::refEditWorkingSet(bool create) {
  if (!m_refEdit && create) m_refEdit.reset(new HxApRefEditWorkingSet);
  return m_refEdit.get();
}

OdString HxApEditorContext::value(const wchar_t* name) const {
  auto it = m_values.find(name ? name : L"");
  return it == m_values.end() ? OdString() : OdString(it->second.c_str());
}

void HxApEditorContext::setValue(const wchar_t* name, const wchar_t* value) {
  m_values[name ? name : L""] = value ? value : L"";
}
