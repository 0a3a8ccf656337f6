#include "platform/directory.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/path_open.h"
#include "platform/utf.h"

namespace velorin {
namespace {

constexpr unsigned kStatxMask = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_BTIME;

// Most names are plain ASCII: widen those directly, without the general decoder.
std::u16string NameText(const char* name) {
  const std::string_view bytes(name);
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return Utf8ToUtf16(bytes);
  }
  return std::u16string(bytes.begin(), bytes.end());
}

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

class DirCloser {
 public:
  explicit DirCloser(DIR* dir) : dir_(dir) {}
  ~DirCloser() { closedir(dir_); }
  DirCloser(const DirCloser&) = delete;
  DirCloser& operator=(const DirCloser&) = delete;

 private:
  DIR* dir_;
};

void FillFromStatx(const struct statx& info, DirectoryEntry& entry) {
  entry.isDirectory = S_ISDIR(info.stx_mode);
  entry.readOnly = (info.stx_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  entry.size = entry.isDirectory ? 0 : info.stx_size;
  entry.modified = FileTicksFromStatx(info.stx_mtime);
  entry.created = (info.stx_mask & STATX_BTIME) ? FileTicksFromStatx(info.stx_btime) : entry.modified;
}

}  // namespace

DirectoryListing ReadDirectory(std::u16string_view folderPath) { return ReadDirectory(folderPath, nullptr); }

DirectoryListing ReadDirectory(std::u16string_view folderPath, const KnownEntry& known) {
  DirectoryListing listing;
  const std::string path = Utf16ToUtf8(folderPath);
  int fd = -1;
  if ((listing.error = OpenPath(path, O_RDONLY | O_DIRECTORY, fd)) != 0) return listing;
  listing.rules = NameRulesOf(fd);
  DIR* dir = fdopendir(fd);
  if (!dir) {
    listing.error = errno;
    close(fd);
    return listing;
  }
  DirCloser closer(dir);
  // The folder's size hints at its number of entries (tmpfs counts 20 bytes for each,
  // other file systems more): room for them all at once spares growing the list again
  // and again. The hint is capped, as some file systems count whole name lengths.
  struct stat folderStatus {};
  std::size_t expected = 64;
  if (fstat(fd, &folderStatus) == 0) listing.identity = {folderStatus.st_dev, folderStatus.st_ino};
  if (folderStatus.st_size > 0) {
    expected = std::clamp<std::size_t>(static_cast<std::size_t>(folderStatus.st_size) / 20, 64, std::size_t{1} << 17);
  }
  listing.entries.reserve(expected);
  struct statx info;
  for (;;) {
    errno = 0;
    const dirent* found = readdir(dir);
    if (!found) {
      if (errno != 0) {
        listing.error = errno;
        listing.entries.clear();
        return listing;
      }
      break;
    }
    if (IsDotOrDotDot(found->d_name)) continue;
    DirectoryEntry entry;
    entry.name = NameText(found->d_name);
    if (known && known(entry.name, entry) &&
        (found->d_type == DT_UNKNOWN || (found->d_type == DT_DIR) == entry.isDirectory)) {
      listing.entries.push_back(std::move(entry));
      continue;
    }
    if (statx(fd, found->d_name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatxMask, &info) == 0) {
      FillFromStatx(info, entry);
    } else if (errno == ENOENT) {
      continue;
    } else {
      entry.isDirectory = found->d_type == DT_DIR;
    }
    listing.entries.push_back(std::move(entry));
  }
  listing.ok = true;
  return listing;
}

}  // namespace velorin
