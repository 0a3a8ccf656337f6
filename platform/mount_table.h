#pragma once
// The mounted file systems as /proc/self/mountinfo lists them: where each is mounted
// and its type. The folder tree shows removable media from it and tells network folders
// apart, which are not remembered as the last folder.
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

struct MountPoint {
  std::string path;    // the mount point, with the table's escapes ("\040") undone
  std::string type;    // "ext4", "nfs4", "fuse.sshfs", ...
  std::string source;  // "/dev/sdb1", "server:/export", "//host/share", ...
};

// Reads the lines of a mountinfo text; lines that do not read are skipped.
std::vector<MountPoint> ParseMountInfo(std::string_view text);
// This process's mount table; empty when it cannot be read.
std::vector<MountPoint> ReadMountTable();

// Mounts under /media/ and /run/media/, where desktops mount removable media.
std::vector<MountPoint> RemovableMedia(const std::vector<MountPoint>& mounts);
// Whether a file system type reaches its files over the network (NFS, SMB/CIFS, SSHFS,
// WebDAV, AFS, Ceph, GlusterFS, 9p, the desktop's gvfs mounts, ...).
bool IsNetworkFileSystem(std::string_view type);
// The mount that holds `path` (an absolute path): the one with the longest mount point
// that is a whole-component prefix of it; null when none is.
const MountPoint* MountHolding(const std::vector<MountPoint>& mounts, std::string_view path);

}  // namespace velorin
