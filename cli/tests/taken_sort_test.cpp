// velorin-cli --sort taken as a user runs it: photos numbered in the order they were
// taken, files without a date after them whichever way the dates run, and a rename that
// follows the preview.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/exit_codes.h"
#include "cli/tests/cli_binary.h"
#include "cli_environment.h"
#include "engine/tests/picture_bytes.h"
#include "testsupport/temp_folder.h"

namespace velorin::cli {
namespace {

namespace fs = std::filesystem;
using namespace velorin::testing;
using testing::Output;
using testing::RunCliProcess;

Bytes Photo(const std::string& date) {
  TiffFixture tiff;
  tiff.date = date;
  return Jpeg({kJfif, ExifSegment(tiff.Build()), kScan});
}

// Names in neither taking order nor its reverse; an undated photo and a text file.
class TakenSort : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteBytes("beach.jpg", Photo("2023:08:14 16:20:00"));
    dir.WriteBytes("alps.jpg", Photo("2024:01:05 11:00:00"));
    dir.WriteBytes("cat.jpg", Photo("2022:11:30 07:45:10"));
    dir.WriteBytes("scan.jpg", Jpeg({kJfif, kScan}));
    dir.File("notes.txt", "no photo");
  }

  testing::CliEnvironment env;
  TempFolder dir;
};

TEST_F(TakenSort, PreviewNumbersInTakingOrderWithUndatedLast) {
  const struct {
    const char* sort;
    const char* out;
  } cases[] = {
      {"taken",
       "Ready\tcat.jpg\t1_cat.jpg\nReady\tbeach.jpg\t2_beach.jpg\nReady\talps.jpg\t3_alps.jpg\n"
       "Ready\tnotes.txt\t4_notes.txt\nReady\tscan.jpg\t5_scan.jpg\n"},
      {"taken:desc",
       "Ready\talps.jpg\t1_alps.jpg\nReady\tbeach.jpg\t2_beach.jpg\nReady\tcat.jpg\t3_cat.jpg\n"
       "Ready\tnotes.txt\t4_notes.txt\nReady\tscan.jpg\t5_scan.jpg\n"},
  };
  for (const auto& c : cases) {
    const Output r = RunCliProcess({"preview", "--auto-text", "<1>_", "--sort", c.sort, dir.root().string()});
    EXPECT_EQ(r.status, kExitOk) << c.sort << ": " << r.err;
    EXPECT_EQ(r.out, std::string(c.out) + "5 listed, 5 matched, 5 to rename: Ready\n") << c.sort;
  }
}

TEST_F(TakenSort, RenameGivesTheNumbersThePreviewShowed) {
  const Output r =
      RunCliProcess({"rename", "--auto-text", "<1:2>_", "--sort", "taken", "--include", "*.jpg", dir.root().string()});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  for (const char* name : {"01_cat.jpg", "02_beach.jpg", "03_alps.jpg", "04_scan.jpg", "notes.txt"}) {
    EXPECT_TRUE(fs::exists(dir.root() / name)) << name << "\n" << r.out;
  }
}

TEST_F(TakenSort, AMisspeltKeyNamesTheKeys) {
  const Output r = RunCliProcess({"preview", "--sort", "date", dir.root().string()});
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_NE(r.err.find("readonly or taken, not 'date'"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace velorin::cli
