/*
 * Lists a folder's subfolders through one descriptor, which feeds the directory stream and also
 * serves to examine single entries relative to the open folder. The outcome rests on errno, so the
 * order of the calls around it matters.
 */
#include "platform/subfolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/utf.h"

namespace velorin {
namespace {

bool IsFolder(int folder, const dirent& entry) {
  switch (entry.d_type) {
    case DT_DIR: return true;
    case DT_LNK:
    case DT_UNKNOWN: {
      // A link counts when it leads to a folder; an entry of unknown type is looked at.
      struct stat status {};
      const int flags = entry.d_type == DT_UNKNOWN ? AT_SYMLINK_NOFOLLOW : 0;
      if (fstatat(folder, entry.d_name, &status, flags) != 0) return false;
      if (S_ISDIR(status.st_mode)) return true;
      // Reached with a link only when the type was unknown: the first look did not follow it, this
      // one does.
      if (S_ISLNK(status.st_mode) && fstatat(folder, entry.d_name, &status, 0) == 0) return S_ISDIR(status.st_mode);
      return false;
    }
    default: return false;
  }
}

}  // namespace

SubfolderListing ReadSubfolders(std::u16string_view folderPath) {
  SubfolderListing listing;
  const std::string path = Utf16ToUtf8(folderPath);
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    listing.error = errno;
    return listing;
  }
  DIR* dir = fdopendir(fd);
  if (!dir) {
    listing.error = errno;
    // The stream did not take over the descriptor; once it has, closedir closes it.
    close(fd);
    return listing;
  }
  errno = 0;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 && IsFolder(fd, *entry)) {
      listing.names.push_back(Utf8ToUtf16(entry->d_name));
    }
    // readdir returns null both at the end and on failure, and a dangling link in IsFolder may
    // have set errno.
    errno = 0;
  }
  listing.error = errno;
  listing.ok = listing.error == 0;
  closedir(dir);
  return listing;
}

}  // namespace velorin
