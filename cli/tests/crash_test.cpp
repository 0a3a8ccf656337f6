// velorin-cli killed in the middle of a rename, of a rename that goes round, or of an
// undo, then undone: no file is ever lost or doubled, and undo brings back exactly the
// original names.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/tests/cli_binary.h"
#include "cli_environment.h"

namespace velorin::cli {
namespace {

using testing::CliBinary;

constexpr int kFiles = 2000;

struct Child {
  pid_t pid = -1;
  int out = -1;  // its standard output
};

Child Spawn(const std::vector<std::string>& args) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  // A small pipe keeps the child close behind what has been read of its output: it
  // cannot get more than a few lines ahead of the kill.
  fcntl(pipeFds[0], F_SETPIPE_SZ, 4096);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  Child child;
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  child.out = pipeFds[0];
  return child;
}

// Reads the child's output until `moves` lines of moves have come (or it ends), then
// kills it. Returns the output read.
std::string KillAfterMoves(const Child& child, int moves) {
  std::string output;
  int seen = 0;
  size_t scanned = 0;
  char buffer[4096];
  while (seen < moves) {
    const ssize_t got = read(child.out, buffer, sizeof buffer);
    if (got <= 0) break;
    output.append(buffer, static_cast<size_t>(got));
    for (size_t end; (end = output.find('\n', scanned)) != std::string::npos; scanned = end + 1) {
      if (output.compare(scanned, 8, "renamed\t") == 0) ++seen;
    }
  }
  kill(child.pid, SIGKILL);
  int status = 0;
  waitpid(child.pid, &status, 0);
  close(child.out);
  return output;
}

int RunToEnd(const Child& child, std::string& output) {
  char buffer[4096];
  for (ssize_t got; (got = read(child.out, buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<size_t>(got));
  close(child.out);
  int status = 0;
  waitpid(child.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FileName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "file_%04d", number);
  return name;
}

// Content -> the names that hold it.
std::map<std::string, std::vector<std::string>> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::vector<std::string>> contents;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(item.path());
    std::string content;
    std::getline(in, content);
    contents[content].push_back(item.path().filename());
  }
  return contents;
}

class CrashThenUndo : public ::testing::TestWithParam<int> {};

TEST_P(CrashThenUndo, LosesNothingAndRestoresTheOriginals) {
  const std::string cli = CliBinary();
  if (cli.empty()) GTEST_SKIP() << "velorin-cli not found next to the tests";
  testing::CliEnvironment env;
  velorin::testing::TempFolder dir;
  for (int i = 1; i <= kFiles; ++i) dir.File(FileName(i), std::to_string(i));

  const int killAfter = GetParam();
  SCOPED_TRACE("killed after " + std::to_string(killAfter) + " move lines");
  const Child rename =
      Spawn({cli, "rename", "--change-number", "+1", "--pad", "4", "--include", "file_*", dir.root().string()});
  ASSERT_GT(rename.pid, 0);
  KillAfterMoves(rename, killAfter);

  // Every original once, under its own name or the next number's.
  auto contents = Contents(dir.root());
  ASSERT_EQ(contents.size(), static_cast<size_t>(kFiles));
  int moved = 0;
  for (int i = 1; i <= kFiles; ++i) {
    const auto& names = contents[std::to_string(i)];
    ASSERT_EQ(names.size(), 1u) << i;
    EXPECT_TRUE(names[0] == FileName(i) || names[0] == FileName(i + 1)) << i << " is " << names[0];
    moved += names[0] == FileName(i + 1);
  }
  RecordProperty("moved_before_kill", moved);

  std::string output;
  EXPECT_EQ(RunToEnd(Spawn({cli, "undo"}), output), 0) << output;
  contents = Contents(dir.root());
  ASSERT_EQ(contents.size(), static_cast<size_t>(kFiles));
  for (int i = 1; i <= kFiles; ++i) EXPECT_EQ(contents[std::to_string(i)], std::vector<std::string>{FileName(i)});

  output.clear();
  EXPECT_EQ(RunToEnd(Spawn({cli, "undo"}), output), 0);
  EXPECT_EQ(output, "Nothing to undo.\n");
}

// Kill points: before the first move line, early, in the middle, near the end, one
// drawn at random (the seed is in the test's name), and after the end.
INSTANTIATE_TEST_SUITE_P(Cli, CrashThenUndo,
                         ::testing::Values(0, 1, 500, 1500, 1990, static_cast<int>(std::random_device{}() % kFiles),
                                           kFiles + 1));

// Every content once, under any name; the names of the files holding none of them.
void ExpectEachContentOnce(const std::filesystem::path& folder) {
  const auto contents = Contents(folder);
  ASSERT_EQ(contents.size(), static_cast<size_t>(kFiles));
  for (int i = 1; i <= kFiles; ++i) {
    const auto found = contents.find(std::to_string(i));
    ASSERT_NE(found, contents.end()) << i << " is lost";
    EXPECT_EQ(found->second.size(), 1u) << i << " is doubled";
  }
}

void ExpectOriginals(const std::filesystem::path& folder) {
  auto contents = Contents(folder);
  ASSERT_EQ(contents.size(), static_cast<size_t>(kFiles));
  for (int i = 1; i <= kFiles; ++i) EXPECT_EQ(contents[std::to_string(i)], std::vector<std::string>{FileName(i)});
}

// velorin-cli edit turning every name into the next one round (file_0001 to file_0002,
// ..., file_2000 to file_0001): one cycle of 2000, which goes through a temporary name.
// Killed half-way round, then undone.
class CycleCrashThenUndo : public ::testing::TestWithParam<int> {};

TEST_P(CycleCrashThenUndo, LosesNothingAndRestoresTheOriginals) {
  const std::string cli = CliBinary();
  if (cli.empty()) GTEST_SKIP() << "velorin-cli not found next to the tests";
  testing::CliEnvironment env;
  velorin::testing::TempFolder dir, tools;
  for (int i = 1; i <= kFiles; ++i) dir.File(FileName(i), std::to_string(i));
  const std::string editor = tools.WriteBytes(
      "rotate-names",
      "#!/bin/sh\nfor f; do :; done\n"
      "awk '/^#/ {print; next} {n[++c] = $0} END {for (i = 1; i <= c; i++) print n[i % c + 1]}' \"$f\" > \"$f.new\" "
      "&& mv \"$f.new\" \"$f\"\n",
      0755);
  setenv("VISUAL", editor.c_str(), 1);
  // The killed edit cannot remove its names file: it is left in the test's own folder.
  setenv("TMPDIR", tools.root().c_str(), 1);

  const int killAfter = GetParam();
  SCOPED_TRACE("killed after " + std::to_string(killAfter) + " move lines");
  const Child edit = Spawn({cli, "edit", "--yes", dir.root().string()});
  ASSERT_GT(edit.pid, 0);
  KillAfterMoves(edit, killAfter);
  unsetenv("VISUAL");
  unsetenv("TMPDIR");

  ExpectEachContentOnce(dir.root());
  bool halfWay = false;
  for (const auto& item : std::filesystem::directory_iterator(dir.root())) {
    halfWay |= item.path().filename().string().starts_with(".velorin-swap-");
  }
  EXPECT_TRUE(halfWay) << "killed half-way round: one file is under the temporary name";

  std::string output;
  EXPECT_EQ(RunToEnd(Spawn({cli, "undo"}), output), 0) << output;
  ExpectOriginals(dir.root());
  output.clear();
  EXPECT_EQ(RunToEnd(Spawn({cli, "undo"}), output), 0);
  EXPECT_EQ(output, "Nothing to undo.\n");
}

// Within the cycle's 2001 moves, far enough from its end that the kill lands before it.
INSTANTIATE_TEST_SUITE_P(Cli, CycleCrashThenUndo,
                         ::testing::Values(1, 2, 1000, 1 + static_cast<int>(std::random_device{}() % 1800)));

// The undo killed in the middle, then undone again: the first undo's records let the
// second go on where it stopped.
class UndoCrashThenUndo : public ::testing::TestWithParam<int> {};

TEST_P(UndoCrashThenUndo, LosesNothingAndRestoresTheOriginals) {
  const std::string cli = CliBinary();
  if (cli.empty()) GTEST_SKIP() << "velorin-cli not found next to the tests";
  testing::CliEnvironment env;
  velorin::testing::TempFolder dir;
  for (int i = 1; i <= kFiles; ++i) dir.File(FileName(i), std::to_string(i));
  std::string output;
  ASSERT_EQ(RunToEnd(Spawn({cli, "rename", "--change-number", "+1", "--pad", "4", dir.root().string()}), output), 0);

  const Child undo = Spawn({cli, "undo"});
  ASSERT_GT(undo.pid, 0);
  KillAfterMoves(undo, GetParam());
  ExpectEachContentOnce(dir.root());

  output.clear();
  EXPECT_EQ(RunToEnd(Spawn({cli, "undo"}), output), 0) << output;
  ExpectOriginals(dir.root());
  output.clear();
  EXPECT_EQ(RunToEnd(Spawn({cli, "history", "--json"}), output), 0);
  EXPECT_NE(output.find("\"state\":\"undone\""), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Cli, UndoCrashThenUndo,
                         ::testing::Values(1, 700, static_cast<int>(std::random_device{}() % kFiles)));

}  // namespace
}  // namespace velorin::cli
