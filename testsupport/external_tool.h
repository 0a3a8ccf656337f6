#pragma once
// Runs the programs that make real test files (taggers, encoders, image tools), so tests
// can read what users' tools write. A test skips with the package to install when a
// program is missing.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace velorin::testing {

// The program's path: `name` itself when it holds a "/", else the first match on PATH;
// empty when there is no such executable.
inline std::string FindTool(const std::string& name) {
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::string candidate = std::string(folders.substr(0, colon)) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
  }
  return {};
}

// Runs the program with its arguments, no input and its output discarded. Returns its
// exit status, or -1 when it could not be started or did not exit normally.
inline int RunTool(const std::vector<std::string>& args) {
  if (args.empty()) return -1;
  const std::string program = FindTool(args[0]);
  if (program.empty()) return -1;
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A tool and the Debian package it comes with, for the skip message.
struct Tool {
  std::string name;
  std::string package;
};

// The first tool of the list that is missing, as "NAME (Debian package PACKAGE)"; empty
// when all are there.
inline std::string MissingTool(const std::vector<Tool>& tools) {
  for (const Tool& tool : tools) {
    if (FindTool(tool.name).empty()) return tool.name + " (Debian package " + tool.package + ")";
  }
  return {};
}

}  // namespace velorin::testing
