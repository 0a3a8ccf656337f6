#include "platform/state_paths.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace velorin {

std::string StateFolderPath() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/velorin";
  std::string home;
  if (const char* value = std::getenv("HOME"); value && value[0]) {
    home = value;
  } else if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
    home = entry->pw_dir;
  }
  return home + "/.local/state/velorin";
}

}  // namespace velorin
