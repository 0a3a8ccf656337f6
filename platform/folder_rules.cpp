#include "platform/folder_rules.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/utf.h"

namespace velorin {
namespace {

// statfs f_type values of the file systems that compare names without case.
constexpr std::int64_t kCaseInsensitiveTypes[] = {
    0x4d44,      // msdos, vfat
    0x2011BAB0,  // exfat
    0x5346544e,  // ntfs, ntfs3
    0x482b,      // hfsplus
    0x4244,      // hfs
    0xFF534D42,  // cifs
    0xFE534D42,  // smb2
    0x517B,      // smb
};

// FS_CASEFOLD_FL; older kernel headers lack the name.
constexpr unsigned long kCaseFoldFlag = 0x40000000;

}  // namespace

bool FoldsCase(std::int64_t fsType, unsigned long inodeFlags) {
  if (inodeFlags & kCaseFoldFlag) return true;
  for (const std::int64_t type : kCaseInsensitiveTypes) {
    if (type == fsType) return true;
  }
  return false;
}

FolderNameRules NameRulesOf(int fd) {
  FolderNameRules rules;
  struct statfs info {};
  int flags = 0;
  // Only some file systems know the inode flags; the others fail, and have none.
  if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) flags = 0;
  if (fstatfs(fd, &info) == 0) {
    rules.foldsCase = FoldsCase(static_cast<std::int64_t>(static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFu),
                                static_cast<unsigned int>(flags));
  } else {
    rules.foldsCase = FoldsCase(0, static_cast<unsigned int>(flags));
  }
  const long nameMax = fpathconf(fd, _PC_NAME_MAX);
  if (nameMax > 0) rules.nameMax = static_cast<std::size_t>(nameMax);
  return rules;
}

std::optional<FolderIdentity> IdentityOfFolder(std::u16string_view path) {
  struct stat status {};
  if (stat(Utf16ToUtf8(path).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return FolderIdentity{status.st_dev, status.st_ino};
}

std::optional<std::u16string> RealFolderPath(std::u16string_view path) {
  char* real = realpath(Utf16ToUtf8(path).c_str(), nullptr);
  if (!real) return std::nullopt;
  std::u16string text = Utf8ToUtf16(real);
  free(real);
  if (!text.ends_with(u'/')) text += u'/';
  return text;
}

}  // namespace velorin
