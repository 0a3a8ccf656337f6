#pragma once
// What the file system of one folder says about the names in it: whether two names that
// differ only in letter case are one name there, and how long a name may be.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

struct FolderNameRules {
  // Names that differ only in letter case are the same name: vfat, exfat, NTFS, HFS+,
  // SMB shares, and ext4 or f2fs folders with the casefold attribute. Elsewhere names
  // are the same only byte for byte.
  bool foldsCase = false;
  // The longest name in bytes (pathconf _PC_NAME_MAX); 255 when the system does not say.
  std::size_t nameMax = 255;
};

// Whether a file system of type `fsType` (statfs f_type) with inode flags `inodeFlags`
// (FS_IOC_GETFLAGS of the folder) treats names without regard to case.
bool FoldsCase(std::int64_t fsType, unsigned long inodeFlags);

// The rules of the folder open as `fd` (opened for reading, not O_PATH).
FolderNameRules NameRulesOf(int fd);

// A folder's identity: the same folder reached by two paths (a symbolic link, a bind
// mount) has one identity.
struct FolderIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// The identity of the folder at `path` (followed through links); nothing when there is
// no folder there.
std::optional<FolderIdentity> IdentityOfFolder(std::u16string_view path);
// The path of the folder at `path` without links, "." or ".." in it, ending in "/";
// nothing when there is no folder there.
std::optional<std::u16string> RealFolderPath(std::u16string_view path);

struct FolderIdentityHash {
  std::size_t operator()(const FolderIdentity& id) const {
    return static_cast<std::size_t>(id.inode) * 31u + static_cast<std::size_t>(id.device);
  }
};

}  // namespace velorin
