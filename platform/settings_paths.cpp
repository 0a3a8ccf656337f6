/*
 * Works out paths afresh on each call, from environment variables first and fixed or system
 * locations after. An override is returned as given, without a check that it exists.
 */
#include "platform/settings_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/xdg_folders.h"

namespace velorin {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string UserStorePath() {
  if (std::string path = Environment("VELORIN_USER_STORE"); !path.empty()) return path;
  const std::string config = XdgBaseFolder(XdgBase::Config);
  if (config.empty()) return {};
  return config + "/velorin/settings.db";
}

std::string ClassesStorePath() {
  if (std::string path = Environment("VELORIN_CLASSES_STORE"); !path.empty()) return path;
  return "/etc/velorin/classes.db";
}

std::string ProgramFolder() {
  std::error_code error;
  // The link names the running file itself, however it was started. With the error code a failure
  // gives an empty result instead of an exception.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path().string();
}

}  // namespace velorin
