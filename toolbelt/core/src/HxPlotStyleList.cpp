#include "HxPlotStyleList.h"

#include <cstring>

#include "AfxColl.h"
#include "CLmPlotStyles.h"
#include "CLmSystem.h"
#include "hxut.h"

bool hxSearchPlotStyleList(CStringArray& output, int flagSwitch) {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return true;
  CLmPlotStyleService* list = sys->plotStyleService();
  list->refreshList();
  // The count is asked again after every entry.
  for (int i = 0; i < list->tableCount(); ++i) {
    const CLmPlotStyleTableEntry* entry = list->tableAt(i);
    if (!entry) continue;
    wchar_t fileName[260];
    std::memset(fileName, 0, sizeof(fileName));
    hxutSplitPath(entry->path.c_str(), nullptr, fileName, 260);
    if (hxutStrValid(fileName) && (!entry->flag || flagSwitch != 0)) output.Add(CString(fileName));
  }
  return true;
}
