#include "platform/settings_paths.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace velorin {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

}  // namespace

std::string UserStorePath() {
  if (std::string path = Environment("VELORIN_USER_STORE"); !path.empty()) return path;
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty()) config = HomeFolder() + "/.config";
  return config + "/velorin/settings.db";
}

std::string ClassesStorePath() {
  if (std::string path = Environment("VELORIN_CLASSES_STORE"); !path.empty()) return path;
  return "/etc/velorin/classes.db";
}

std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path().string();
}

}  // namespace velorin
