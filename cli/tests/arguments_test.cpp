// velorin-cli's arguments as a shell passes them: what the option parser makes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli/exit_codes.h"
#include "cli/tests/cli_binary.h"
#include "cli_environment.h"
#include "testsupport/temp_folder.h"

namespace velorin::cli {
namespace {

namespace fs = std::filesystem;
using testing::Output;
using testing::RunCliProcess;

TEST(CliArguments, VersionIsPrinted) {
  const Output r = RunCliProcess({"--version"});
  EXPECT_EQ(r.status, kExitOk);
  // "velorin-cli MAJOR.MINOR.PATCH"
  const std::string prefix = "velorin-cli ";
  ASSERT_EQ(r.out.substr(0, prefix.size()), prefix);
  const std::string version = r.out.substr(prefix.size());
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
  EXPECT_EQ(version.find_first_not_of("0123456789."), version.size() - 1) << version;
  EXPECT_EQ(version.back(), '\n');
}

TEST(CliArguments, TakenAsTyped) {
  testing::CliEnvironment env;
  velorin::testing::TempFolder dir;
  dir.File("[d]/f1");
  const std::string folder = (dir.root() / "[d]").string();
  // Brackets would make a list of an argument of an option that takes several values.
  Output r = RunCliProcess({"preview", "--regex", "^[f](\\d)$", "[$1]", folder});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out, "Ready\tf1\t[1]\n1 listed, 1 matched, 1 to rename: Ready\n");
  r = RunCliProcess({"preview", "--change-text", "f", "[a,b]", folder});
  EXPECT_EQ(r.out, "Ready\tf1\t[a,b]1\n1 listed, 1 matched, 1 to rename: Ready\n") << r.err;

  // A value that begins with "-" is a value, for either of the two.
  dir.File("[d]/_2");
  r = RunCliProcess({"preview", "--regex", "_(\\d)$", "-N$1", folder});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_NE(r.out.find("Ready\t_2\t-N2\n"), std::string::npos) << r.out;
  r = RunCliProcess({"preview", "--change-text", "-", "--json", folder});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out.find("{"), std::string::npos) << "--json is the replacement here: " << r.out;
  r = RunCliProcess({"preview", "--change-text", "_", "-x", folder});
  EXPECT_NE(r.out.find("Ready\t_2\t-x2\n"), std::string::npos) << r.out << r.err;
  fs::remove(dir.root() / "[d]" / "_2");

  // An option given with an empty value is given.
  r = RunCliProcess({"preview", "--auto-text", "", "--position", "replace", folder});
  EXPECT_EQ(r.status, kExitProblem);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "EmptyName\tf1\t");
}

TEST(CliArguments, BadRegexSaysWhereAndRenamesNothing) {
  testing::CliEnvironment env;
  velorin::testing::TempFolder dir;
  dir.File("a1");
  const Output r = RunCliProcess({"rename", "--regex", "é(a", "b", dir.root().string()});
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_EQ(r.out, "");
  // The offset counts bytes of the argument: "é" is two.
  EXPECT_EQ(r.err, "velorin-cli: --regex pattern error at offset 4: missing closing parenthesis\n");
  EXPECT_TRUE(std::filesystem::exists(dir.root() / "a1"));
}

TEST(CliArguments, UnknownOptionsAreNoPaths) {
  velorin::testing::TempFolder dir;
  const Output r = RunCliProcess({"preview", "--no-such-option", dir.root().string()});
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_NE(r.err.find("--no-such-option"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace velorin::cli
