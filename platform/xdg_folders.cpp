#include "platform/xdg_folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace velorin {
namespace {

// The variable's value when it is an absolute path; relative ones would depend on the
// working folder of whatever program runs.
const char* AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string HomeFolder() {
  if (const char* home = AbsoluteVariable("HOME")) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/') {
    return entry->pw_dir;
  }
  return {};
}

std::string XdgBaseFolder(XdgBase base) {
  const char* variable = base == XdgBase::Config  ? "XDG_CONFIG_HOME"
                         : base == XdgBase::State ? "XDG_STATE_HOME"
                                                  : "XDG_CACHE_HOME";
  if (const char* folder = AbsoluteVariable(variable)) return folder;
  std::string home = HomeFolder();
  if (home.empty()) return {};
  if (home.back() == '/') home.pop_back();  // "/" itself
  return home + (base == XdgBase::Config ? "/.config" : base == XdgBase::State ? "/.local/state" : "/.cache");
}

}  // namespace velorin
