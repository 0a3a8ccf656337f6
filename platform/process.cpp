/*
 * Starts other programs in two ways and looks programs up on PATH. RunProgram spawns a child and
 * blocks until it ends, changing this process's signal handling meanwhile. StartProgram forks
 * twice, so the program outlives the call as nobody's child here, and learns of a failed start
 * through a pipe. Both build a null-terminated argv that borrows the caller's strings. FindProgram
 * only searches and starts nothing.
 */
#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

extern char** environ;

namespace velorin {
namespace {

// Ignores a signal for as long as it lives, then puts back what was there.
class IgnoredSignal {
 public:
  // The handling belongs to the whole process, so it changes for every thread while this object
  // lives.
  explicit IgnoredSignal(int signal) : signal_(signal) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(signal_, &ignore, &before_);
  }
  ~IgnoredSignal() { sigaction(signal_, &before_, nullptr); }
  IgnoredSignal(const IgnoredSignal&) = delete;
  IgnoredSignal& operator=(const IgnoredSignal&) = delete;

 private:
  int signal_;
  struct sigaction before_ {};
};

bool Runnable(const std::string& path) {
  struct stat status {};
  // The regular-file test is needed because X_OK also succeeds on a folder that may be searched.
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Writes all of `size` bytes, as far as the pipe takes them.
void WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    // A signal that arrived before any byte was written is no failure, so the same bytes are tried
    // again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
}

}  // namespace

int StartProgram(std::span<const std::string> arguments) {
  if (arguments.empty()) return EINVAL;
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // The grandchild tells a failed exec through a pipe that closes on a successful one.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  // Between fork and exec only calls that are safe in a forked copy of a threaded
  // process: the host may be a file manager with many threads.
  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return error;
  }
  if (child == 0) {
    close(report[0]);
    // The new session cuts the program off from the caller's terminal; the grandchild inherits it.
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execv(argv[0], argv.data());
      const int error = errno;
      WriteAll(report[1], &error, sizeof error);
      _exit(127);
    }
    if (grandchild < 0) {
      const int error = errno;
      WriteAll(report[1], &error, sizeof error);
    }
    // Exiting at once orphans the grandchild, which the system then adopts. _exit skips exit
    // handlers and stdio buffers copied from the parent, which would otherwise run or be flushed
    // twice.
    _exit(0);
  }
  // This must come before the read: while the parent holds a write end, the pipe never reports its
  // end.
  close(report[1]);
  int status = 0;
  // Reaps the short-lived middle process, not the program.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  // A failed exec sends a whole int, such as ENOENT; a successful one closes the pipe, so read
  // gives 0 bytes and the result is 0.
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

ProgramRun RunProgram(std::span<const std::string> arguments) {
  ProgramRun run;
  if (arguments.empty()) {
    run.startError = EINVAL;
    return run;
  }
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // The program starts with the default handling of the signals this process ignores.
  posix_spawnattr_t attributes;
  // Ignored signals stay ignored across exec, so without this the program would inherit SIG_IGN.
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  // Set before the spawn, so that a Ctrl-C right after the start cannot end this process.
  const IgnoredSignal interrupt(SIGINT);
  const IgnoredSignal quit(SIGQUIT);
  pid_t pid = -1;
  // The error is the return value, not errno.
  run.startError = posix_spawnp(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (run.startError != 0) return run;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      run.startError = errno;
      return run;
    }
  }
  // An exit with 3 gives exitStatus 3 and signal 0; a SIGKILL gives signal 9 and leaves exitStatus
  // 0.
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  return run;
}

std::string FindProgram(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return Runnable(name) ? name : std::string();
  const char* path = std::getenv("PATH");
  std::string_view folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::string candidate;
  while (true) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    // An empty entry means the working folder: "/a::/b" tries /a, then ".", then /b.
    candidate.assign(folder.empty() ? std::string_view(".") : folder);
    candidate += '/';
    candidate += name;
    if (Runnable(candidate)) return candidate;
    if (colon == std::string_view::npos) return {};
    folders.remove_prefix(colon + 1);
  }
}

}  // namespace velorin
