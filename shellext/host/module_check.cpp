/*
 * Checks a module path step by step and returns the first objection as text, so an empty optional
 * means that each check passed.
 */
#include "shellext/host/module_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velorin::shellhost {

std::optional<std::string> ModuleRefusal(const std::string& path) {
  if (path.empty() || path.front() != '/') return "the path is not absolute";
  struct stat status {};
  // stat follows symbolic links, so the file judged below is the link's target.
  if (stat(path.c_str(), &status) != 0) return std::string(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return "it is not a regular file";
  if (status.st_uid != 0 && status.st_uid != geteuid()) return "it belongs to another user";
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "other users may write to it";
  return std::nullopt;
}

}  // namespace velorin::shellhost
