/*
 * Parses the kernel's mount list into owned strings and answers questions about it. ReadMountTable
 * feeds the text to ParseMountInfo; the other functions work on the parsed list or on a type name
 * alone, without reading the system again. The order of the list must be kept, because
 * MountHolding relies on it to settle mounts at the same point.
 */
#include "platform/mount_table.h"

#include <array>
#include <fstream>
#include <sstream>

namespace velorin {
namespace {

// Undoes the octal escapes of mountinfo ("\040" for a space, "\011", "\012", "\134").
std::string Unescape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string_view::npos) {
        // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space. Output is not scanned again, so "\134040"
        // yields a backslash followed by "040".
        out.push_back(static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0')));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

// The fields are views into `line`, usable only while its text lives. Runs of spaces give no empty
// fields.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::vector<MountPoint> ParseMountInfo(std::string_view text) {
  // id parent major:minor root mount-point options [optional fields...] - type source super-options
  std::vector<MountPoint> mounts;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const std::vector<std::string_view> fields = Fields(text.substr(lineStart, lineEnd - lineStart));
    lineStart = lineEnd + 1;
    // Six fixed fields come first, then any number of optional ones up to a lone "-". In "36 35
    // 98:0 / /mnt rw shared:1 - ext4 /dev/sda1 rw" the dash is field 7, the type field 8 and the
    // source field 9.
    std::size_t dash = 6;
    while (dash < fields.size() && fields[dash] != "-") ++dash;
    // Without a dash the index ends at or beyond the field count, so this also drops blank and
    // cut-off lines.
    if (fields.size() < 5 || dash + 1 >= fields.size()) continue;
    MountPoint mount;
    mount.path = Unescape(fields[4]);
    mount.type = Unescape(fields[dash + 1]);
    if (dash + 2 < fields.size()) mount.source = Unescape(fields[dash + 2]);
    mounts.push_back(std::move(mount));
  }
  return mounts;
}

std::vector<MountPoint> ReadMountTable() {
  std::ifstream file("/proc/self/mountinfo");
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return ParseMountInfo(text.str());
}

std::vector<MountPoint> RemovableMedia(const std::vector<MountPoint>& mounts) {
  std::vector<MountPoint> media;
  for (const MountPoint& mount : mounts) {
    if (StartsWith(mount.path, "/media/") || StartsWith(mount.path, "/run/media/")) media.push_back(mount);
  }
  return media;
}

// Matches whole names exactly; a type in neither list counts as not being on the network.
bool IsNetworkFileSystem(std::string_view type) {
  static constexpr std::array<std::string_view, 16> kNetworkTypes = {
      "nfs",  "nfs4", "cifs",      "smb3",   "smbfs", "ncpfs", "afs",   "coda",
      "ceph", "9p",   "glusterfs", "lustre", "gfs2",  "ocfs2", "davfs", "curlftpfs"};
  for (const std::string_view network : kNetworkTypes) {
    if (type == network) return true;
  }
  // FUSE file systems name their program after the dot.
  static constexpr std::array<std::string_view, 8> kNetworkFuse = {"fuse.sshfs",     "fuse.gvfsd-fuse", "fuse.davfs2",
                                                                   "fuse.glusterfs", "fuse.s3fs",       "fuse.rclone",
                                                                   "fuse.curlftpfs", "fuse.cephfs"};
  for (const std::string_view network : kNetworkFuse) {
    if (type == network) return true;
  }
  return false;
}

// The result points into `mounts` and is valid only while that vector lives unchanged.
const MountPoint* MountHolding(const std::vector<MountPoint>& mounts, std::string_view path) {
  const MountPoint* best = nullptr;
  for (const MountPoint& mount : mounts) {
    const std::string_view point = mount.path;
    // The slash test keeps "/mnt/a" from holding "/mnt/ab". The root needs its own case: in
    // "/home" the character after "/" is "h", not a slash.
    const bool holds = point == "/" || path == point ||
                       (StartsWith(path, point) && path.size() > point.size() && path[point.size()] == '/');
    // Later lines are mounted over earlier ones at the same point.
    if (holds && (!best || point.size() >= best->path.size())) best = &mount;
  }
  return best;
}

}  // namespace velorin
