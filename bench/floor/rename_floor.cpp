// The floor of renumbering a folder of files named like "photo_000001.jpg": a raw read
// of the folder (getdents64, then statx of each entry, as a renamer must look at what it
// renames) and a raw renameat2(RENAME_NOREPLACE) loop over the same moves velorin-cli
// makes, highest first, every name known in advance. scripts/bench-peers.sh times it
// beside velorin-cli and perl rename.
//
//   velorin_rename_floor FOLDER COUNT [read|rename|both]
#include <fcntl.h>
#include <linux/stat.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The head of one getdents64 record; the name follows it, ending in a zero.
struct LinuxDirent64 {
  ino64_t d_ino;
  off64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
};
constexpr std::size_t kNameOffset = offsetof(LinuxDirent64, d_type) + 1;

constexpr unsigned kMask = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_BTIME;

// Every entry but "." and "..", each examined; returns how many, or -1.
long ReadFolder(int folder) {
  alignas(8) static char buffer[1 << 16];
  long entries = 0;
  struct statx info;
  for (;;) {
    const long got = syscall(SYS_getdents64, folder, buffer, sizeof buffer);
    if (got < 0) return -1;
    if (got == 0) return entries;
    for (long at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + at);
      at += entry->d_reclen;
      const char* name = reinterpret_cast<const char*>(entry) + kNameOffset;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
      if (statx(folder, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kMask, &info) != 0) return -1;
      ++entries;
    }
  }
}

bool Renumber(int folder, long count) {
  char from[64], to[64];
  for (long i = count; i >= 1; --i) {
    std::snprintf(from, sizeof from, "photo_%06ld.jpg", i);
    std::snprintf(to, sizeof to, "photo_%06ld.jpg", i + 1);
    if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) != 0) {
      std::fprintf(stderr, "rename %s: %s\n", from, std::strerror(errno));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FOLDER COUNT [read|rename|both]\n", argv[0]);
    return 2;
  }
  const long count = std::strtol(argv[2], nullptr, 10);
  const std::string part = argc > 3 ? argv[3] : "both";
  const int folder = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    std::perror(argv[1]);
    return 1;
  }
  if (part != "rename" && ReadFolder(folder) < 0) {
    std::perror("reading the folder");
    return 1;
  }
  if (part != "read" && !Renumber(folder, count)) return 1;
  close(folder);
  return 0;
}
