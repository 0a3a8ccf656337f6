/*
 * Checks the reading of Linux mountinfo text and the questions answered from it: which mounts are
 * removable media, which mount holds a path, and whether that one is on the network. A fixed
 * sample keeps the results independent of the machine; the last test reads the real table of the
 * running process.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/mount_table.h"

namespace velorin {
namespace {

// The optional fields before the lone "-" number one, two or none, so type and source can only be
// found by looking for that dash. \040 is the octal escape for a space.
constexpr const char* kMountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "35 22 0:31 / /home rw shared:2 master:1 - ext4 /dev/sda2 rw\n"
    "40 22 8:17 / /media/ann/USB\\040STICK rw,nosuid - vfat /dev/sdb1 rw,uid=1000\n"
    "41 22 8:33 / /run/media/bob/Photos rw - exfat /dev/sdc1 rw\n"
    "42 35 0:50 / /home/ann/server rw - nfs4 srv:/export rw\n"
    "43 35 0:51 / /home/ann/share rw - cifs //host/share rw\n"
    "44 35 0:52 / /home/ann/ssh rw - fuse.sshfs ann@host: rw\n"
    "45 22 0:53 / /mediafiles rw - ext4 /dev/sdd1 rw\n"
    "this line does not read\n";

TEST(MountTable, ReadsMountPointsTypesAndSourcesWithEscapesUndone) {
  const std::vector<MountPoint> mounts = ParseMountInfo(kMountInfo);
  // Nine lines give eight mounts: the unreadable one is skipped without spoiling the others.
  ASSERT_EQ(mounts.size(), 8u);
  EXPECT_EQ(mounts[1].path, "/home");
  EXPECT_EQ(mounts[2].path, "/media/ann/USB STICK");
  EXPECT_EQ(mounts[2].type, "vfat");
  EXPECT_EQ(mounts[2].source, "/dev/sdb1");
  EXPECT_EQ(mounts[5].source, "//host/share");
}

TEST(MountTable, RemovableMediaAreTheMountsUnderMediaAndRunMedia) {
  const std::vector<MountPoint> media = RemovableMedia(ParseMountInfo(kMountInfo));
  // /mediafiles begins with the same letters as /media but does not lie under it.
  ASSERT_EQ(media.size(), 2u);
  EXPECT_EQ(media[0].path, "/media/ann/USB STICK");
  EXPECT_EQ(media[1].path, "/run/media/bob/Photos");
}

TEST(MountTable, TellsTheMountHoldingAPathAndWhetherItIsOnTheNetwork) {
  const std::vector<MountPoint> mounts = ParseMountInfo(kMountInfo);
  struct Case {
    const char* path;
    const char* mount;
    bool network;
  };
  // The deepest mount wins, and only at whole path components: /home/ann/serverless is not under
  // /home/ann/server and falls back to /home.
  const Case cases[] = {
      {"/home/ann/server/projects", "/home/ann/server", true},
      {"/home/ann/server", "/home/ann/server", true},
      {"/home/ann/serverless", "/home", false},
      {"/home/ann/share/x", "/home/ann/share", true},
      {"/home/ann/ssh", "/home/ann/ssh", true},
      {"/media/ann/USB STICK/DCIM", "/media/ann/USB STICK", false},
      {"/etc", "/", false},
  };
  for (const Case& c : cases) {
    const MountPoint* mount = MountHolding(mounts, c.path);
    ASSERT_NE(mount, nullptr) << c.path;
    EXPECT_EQ(mount->path, c.mount) << c.path;
    EXPECT_EQ(IsNetworkFileSystem(mount->type), c.network) << c.path;
  }
}

TEST(MountTable, ThisProcessHasARootMount) {
  const std::vector<MountPoint> mounts = ReadMountTable();
  ASSERT_FALSE(mounts.empty());
  EXPECT_NE(MountHolding(mounts, "/"), nullptr);
}

}  // namespace
}  // namespace velorin
