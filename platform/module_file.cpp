/*
 * Finds the file of a loaded module from an address inside it, and cuts a path down to its folder.
 */
#include "platform/module_file.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace velorin {

std::string ModuleFileOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0') return {};
  // realpath allocates the result with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(info.dli_fname, nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

std::string FolderOfFile(const std::string& file) {
  const auto slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace velorin
