#pragma once
// The velorin-cli program of this build, and running it as a process.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/tests/cli_output.h"

extern char** environ;

namespace velorin::cli::testing {

// The path of velorin-cli: $VELORIN_BIN_DIR, else beside this test program or in ../bin.
inline std::string CliBinary() {
  std::vector<std::filesystem::path> candidates;
  if (const char* dir = std::getenv("VELORIN_BIN_DIR"); dir && *dir) candidates.emplace_back(dir);
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  candidates.push_back(self);
  candidates.push_back(self / ".." / "bin");
  for (const auto& dir : candidates) {
    if (std::filesystem::exists(dir / "velorin-cli")) return (dir / "velorin-cli").string();
  }
  return {};
}

// Runs velorin-cli with `args` (its arguments as a shell would pass them) to the end;
// standard output and standard error are kept apart. Status -1: it did not run.
inline Output RunCliProcess(const std::vector<std::string>& args) {
  Output result{-1, {}, {}};
  const std::string binary = CliBinary();
  int outPipe[2], errPipe[2];
  if (binary.empty() || pipe2(outPipe, O_CLOEXEC) != 0) return result;
  if (pipe2(errPipe, O_CLOEXEC) != 0) {
    close(outPipe[0]);
    close(outPipe[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(outPipe[1]);
  close(errPipe[1]);
  // The outputs here are small: standard error is read once standard output has ended.
  const auto drain = [](int fd, std::string& text) {
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fd);
  };
  drain(outPipe[0], result.out);
  drain(errPipe[0], result.err);
  int status = 0;
  if (started && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

}  // namespace velorin::cli::testing
