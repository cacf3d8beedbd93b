#include "HxApProductInfo.h"

#include <sys/utsname.h>

#include <string>
#include <utility>
#include <vector>

#include "CLmSystem.h"
#include "OdString.h"

resbuf* hxapProductInfo() {
  CLmSystem* sys = CLmSystem::instance();
  std::vector<std::pair<std::wstring, std::wstring>> pairs;
  pairs.emplace_back(L"Product: ", sys ? sys->productName() : L"");
  pairs.emplace_back(L"Edition: ", sys ? sys->editionName() : L"");
  pairs.emplace_back(L"Version: ", sys ? sys->versionText() : L"");
  struct utsname system {};
  if (uname(&system) == 0)
    pairs.emplace_back(L"Operating system: ", odFromUtf8(std::string(system.sysname) + " " + system.release));
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  auto append = [&](const std::wstring& text) {
    resbuf* rb = odutNewRb(RTSTR);
    rb->resval.rstring = odutNewString(text.c_str());
    if (tail)
      tail->rbnext = rb;
    else
      head = rb;
    tail = rb;
  };
  for (const auto& p : pairs) {
    append(p.first);
    append(p.second);
  }
  return head;
}
