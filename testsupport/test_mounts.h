#pragma once
// Small real file systems for tests that need one: a tiny tmpfs (to fill a disk, or to
// make it read-only), a bind mount (a second path to a folder) and a vfat image mounted through a loop device (a file
// system that compares names without case). Both need root and a kernel that allows them; a test asks `ok()` and skips
// with `why()` otherwise.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/temp_folder.h"

extern char** environ;

namespace velorin::testing {

// Runs a program with its output discarded; its exit status, or -1.
inline int RunQuietly(std::vector<std::string> args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class TestMount {
 public:
  TestMount(const TestMount&) = delete;
  TestMount& operator=(const TestMount&) = delete;
  ~TestMount() {
    if (mounted_) umount2(point_.c_str(), MNT_DETACH);
  }

  bool ok() const { return mounted_; }
  const std::string& why() const { return why_; }
  // The mounted folder.
  const std::string& path() const { return point_; }
  std::string PathOf(const std::string& relative) const { return point_ + "/" + relative; }

  // Makes the file system read-only (true) or writable again (false).
  bool SetReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return mount(source_.c_str(), point_.c_str(), type_.c_str(), flags, options_.c_str()) == 0;
  }

 protected:
  TestMount() : point_((holder_.root() / "mnt").string()) { std::filesystem::create_directory(point_); }

  bool Mount(std::string source, std::string type, std::string options, unsigned long flags = 0) {
    source_ = std::move(source);
    type_ = std::move(type);
    options_ = std::move(options);
    if (geteuid() != 0) return Refuse("not running as root");
    if (mount(source_.c_str(), point_.c_str(), type_.c_str(), flags, options_.c_str()) != 0) {
      return Refuse("the kernel refused to mount " + type_ + ": " + std::strerror(errno));
    }
    mounted_ = true;
    return true;
  }
  bool Refuse(std::string why) {
    why_ = std::move(why);
    return false;
  }
  // A mount made by another way (the mount program) is ours to undo.
  void Adopt() { mounted_ = true; }
  const TempFolder& holder() const { return holder_; }

 private:
  TempFolder holder_;
  std::string point_;
  std::string source_, type_, options_;
  bool mounted_ = false;
  std::string why_;
};

// A tmpfs of `bytes` (rounded up to pages by the kernel).
class TinyTmpfs : public TestMount {
 public:
  explicit TinyTmpfs(std::size_t bytes) { Mount("tmpfs", "tmpfs", "size=" + std::to_string(bytes) + ",mode=0755"); }

  // Fills what is left of the file system with one file; FreeFiller gives it back.
  void Fill() {
    const std::string filler = PathOf("filler");
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
  }
  void FreeFiller() { std::filesystem::remove(PathOf("filler")); }
};

// A second path to an existing folder: a bind mount of it.
class BindMount : public TestMount {
 public:
  explicit BindMount(const std::string& folder) { Mount(folder, "none", "", MS_BIND); }
};

// A vfat image of a few megabytes, made with mkfs.vfat and mounted through a loop device.
class VfatImage : public TestMount {
 public:
  VfatImage() {
    const std::string image = (holder().root() / "vfat.img").string();
    if (geteuid() != 0) {
      Refuse("not running as root");
      return;
    }
    if (!MakeImage(image)) return;
    if (RunQuietly({"mkfs.vfat", "-n", "VELORIN", image}) != 0) {
      Refuse("mkfs.vfat is missing or failed");
      return;
    }
    if (RunQuietly({"mount", "-o", "loop", image, path()}) != 0) {
      Refuse("the kernel refused to mount a vfat image through a loop device");
      return;
    }
    Adopt();
  }

 private:
  bool MakeImage(const std::string& image) {
    const int fd = open(image.c_str(), O_WRONLY | O_CREAT, 0600);
    const bool made = fd >= 0 && ftruncate(fd, 8 << 20) == 0;
    if (fd >= 0) close(fd);
    return made || Refuse("cannot make the image file");
  }
};

}  // namespace velorin::testing
