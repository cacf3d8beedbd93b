// The modules the console loads at start: the profile's module list, filled
// on first run with the system's own modules installed beside hxad.
#pragma once

#include <string>
#include <vector>

// The system's own modules in a folder, as the module list names them:
// first the libraries that are loaded as modules (the general command
// library, the protocol-extension library) when they are there, then every
// ".hxm" file by name. Modules marked as test modules (HX_TEST_MODULE_MARK)
// are left out, and so is everything in a folder that another user could
// write.
std::vector<std::wstring> hxSystemModules(const std::string& folder);

// Whether a module file carries the test-module mark (read from its section
// table, without loading it).
bool hxIsTestModule(const std::string& path);

// The profile's module list (the values of
// HKEY_CURRENT_USER\<product key>\Profiles\<current profile>\Modules, in
// order); false when the profile has no module list at all.
bool hxProfileModules(std::vector<std::wstring>& modules);
// Writes the profile's module list.
bool hxSetProfileModules(const std::vector<std::wstring>& modules);
