// velorin-cli rename, preview and undo where things go wrong or are unusual: a journal
// that cannot be written, a second run at the same time, folders inside folders, trees
// deeper than the system's path length, folders that cannot be read, a folder given
// twice, names too long for the file system, numbers out of range, odd PATHs.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <dirent.h>
#include <filesystem>

#include "cli/auto_select_command.h"
#include "cli/exit_codes.h"
#include "cli/preview_command.h"
#include "cli/rename_command.h"
#include "cli/rename_selection.h"
#include "cli/tests/cli_output.h"
#include "cli/undo_command.h"
#include "cli_environment.h"
#include "engine/command_text.h"
#include "platform/file_system_calls.h"
#include "platform/file_time.h"
#include "renamelist/run_lock.h"
#include "renamelist/undo_journal.h"
#include "testsupport/test_mounts.h"

namespace velorin::cli {
namespace {

namespace fs = std::filesystem;

using testing::Output;

using velorin::testing::PathsBelow;

class RenameFaults : public ::testing::Test {
 protected:
  RenameOptions Options(std::vector<std::string> paths = {}) {
    RenameOptions o;
    o.list.paths = paths.empty() ? std::vector<std::string>{dir.root().string()} : std::move(paths);
    return o;
  }
  Output Rename(const RenameOptions& o) {
    return testing::Capture([&](std::ostream& out, std::ostream& err) { return RunRename(o, out, err); });
  }
  Output Preview(const ListOptions& o) {
    return testing::Capture([&](std::ostream& out, std::ostream& err) { return RunPreview(o, out, err); });
  }
  Output Undo() {
    return testing::Capture([&](std::ostream& out, std::ostream& err) { return RunUndo(false, out, err); });
  }
  std::string Path(const std::string& relative) const { return dir.PathOf(relative); }

  testing::CliEnvironment env;
  velorin::testing::TempFolder dir;
};

// The journal's n-th write fails once with ENOSPC; the plan is write 1, and a short run
// writes all its records at the end (write 2).
class JournalWriteFailsOnce : public FileSystemCalls {
 public:
  explicit JournalWriteFailsOnce(int failAt) : failAt_(failAt) {}
  int Write(int fd, const void* data, std::size_t size, std::size_t& written) override {
    if (++writes_ == failAt_) {
      written = 0;
      return ENOSPC;
    }
    return FileSystemCalls::Write(fd, data, size, written);
  }

 private:
  int failAt_;
  int writes_ = 0;
};

TEST_F(RenameFaults, AJournalThatCannotBeWrittenIsSaidExitsWithOneAndUndoStillRestores) {
  for (int i = 1; i <= 5; ++i) dir.File("f" + std::to_string(i), std::to_string(i));
  RenameOptions o = Options();
  o.list.command.changeNumber = "+1";
  Output r;
  {
    JournalWriteFailsOnce calls(2);
    ScopedFileSystemCalls seam(calls);
    r = Rename(o);
  }
  EXPECT_EQ(r.status, kExitProblem);
  EXPECT_NE(r.err.find("could not be written (No space left on device)"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("undo still moves back"), std::string::npos) << r.err;
  // The records go out at the end, after every move: the run did not stop anywhere.
  EXPECT_NE(r.err.find("after every move was made"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("stopped there"), std::string::npos) << r.err;
  const auto journal = ParseUndoJournal(velorin::testing::ReadFileBytes(env.JournalPath()));
  ASSERT_TRUE(journal);
  EXPECT_FALSE(journal->ended) << "no end record after lost records";

  const Output undone = Undo();
  EXPECT_EQ(undone.status, kExitOk) << undone.err;
  EXPECT_EQ(PathsBelow(dir.root()), (std::vector<std::string>{"f1", "f2", "f3", "f4", "f5"}));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(dir.ReadBytes("f" + std::to_string(i)), std::to_string(i));
  EXPECT_EQ(Undo().out, "Nothing to undo.\n");
}

TEST_F(RenameFaults, AJournalOnATinyRealDiskThatFillsUp) {
  velorin::testing::TinyTmpfs disk(2 * 4096);
  if (!disk.ok()) GTEST_SKIP() << "no tiny tmpfs: " << disk.why();
  setenv("XDG_STATE_HOME", disk.path().c_str(), 1);
  // Names whose plan fills one page all but a few bytes: the plan fits, the records of
  // the moves then need a page that is not there (the records take 52 bytes; each step
  // of the length moves the plan by 24, so a window of 25 always holds one).
  constexpr int kFiles = 12;
  std::vector<std::string> names;
  const std::u16string folder = dir.Path();
  RenameOptions o = Options();
  o.list.command.changeNumber = "+1";
  // The run's own record comes first in the plan: the command line, its time, its command.
  std::string why;
  int status = 0;
  const std::optional<RenameCommand> command = BuildCommand(o.list.command, why, status);
  ASSERT_TRUE(command) << why;
  const RunInfo run{u"velorin-cli", WriteCommandText(*command), CurrentFileTicks()};
  for (std::size_t length = 100; length < 300 && names.empty(); ++length) {
    std::vector<std::u16string> olds, news;
    std::vector<PlannedMove> plan;
    for (int i = 0; i < kFiles; ++i) {
      olds.push_back(std::u16string(length, static_cast<char16_t>(u'a' + i)) + u"1");
      news.push_back(std::u16string(length, static_cast<char16_t>(u'a' + i)) + u"2");
    }
    for (int i = 0; i < kFiles; ++i) plan.push_back({folder, olds[i], news[i]});
    const std::size_t planBytes = EncodeJournalPlan(plan, run).size();
    const std::size_t spare = 4096 - planBytes % 4096;
    if (planBytes < 4096 && spare >= 20 && spare <= 44) {
      for (const std::u16string& name : olds) names.push_back(Utf16ToUtf8(name));
    }
  }
  ASSERT_EQ(names.size(), static_cast<size_t>(kFiles));
  for (const std::string& name : names) dir.File(name, name.substr(0, 1));
  velorin::testing::WriteFileBytes(disk.PathOf("filler"), std::string(4096, 'f'));  // one page of two

  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitProblem) << r.out << r.err;
  EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
  const auto journal = ParseUndoJournal(velorin::testing::ReadFileBytes(disk.PathOf("velorin/history/1.journal")));
  ASSERT_TRUE(journal);
  EXPECT_FALSE(journal->ended);

  // On the same full disk undo cannot record its work: it says so, and as the names
  // show which files are back, it moves them all the same.
  const Output undone = Undo();
  EXPECT_EQ(undone.status, kExitProblem) << undone.err;
  EXPECT_NE(undone.err.find("moved back all the same"), std::string::npos) << undone.err;
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(PathsBelow(dir.root()), expected);
  for (const std::string& name : names) EXPECT_EQ(dir.ReadBytes(name), name.substr(0, 1));
  // A second undo sees every file back and moves none.
  const Output again = Undo();
  EXPECT_EQ(again.out, "Nothing to undo.\n") << again.err;
  EXPECT_EQ(PathsBelow(dir.root()), expected);
}

TEST_F(RenameFaults, ASecondRunWhileOneIsGoingOnIsRefused) {
  dir.File("a1");
  int error = 0;
  const std::optional<FileLock> running = LockRenameRun(error, std::chrono::milliseconds(0));
  ASSERT_TRUE(running) << error;
  RenameOptions o = Options();
  o.list.command.changeText = {"a", "b"};
  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitProblem);
  EXPECT_EQ(r.err, "velorin-cli: Another rename or undo is running. Try again when it has finished.\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(PathsBelow(dir.root()), std::vector<std::string>{"a1"});
  const Output u = Undo();
  EXPECT_EQ(u.status, kExitProblem);
  EXPECT_NE(u.err.find("Another rename or undo is running"), std::string::npos);
}

TEST_F(RenameFaults, FoldersInsideRenamedFoldersAreRenamedWhereThePreviewShowedThem) {
  dir.File("q/1/x1/mark", "in 1");
  dir.File("q/2/x1/mark", "in 2");
  RenameOptions o = Options({Path("q"), Path("q/1")});
  o.list.select.folders = true;
  o.list.command.changeNumber = "-1";
  const Output r = Rename(o);
  ASSERT_EQ(r.status, kExitOk) << r.out << r.err;
  // The x1 of the first q/1 becomes x0, then the folders become 0 and 1; the x1 of q/2
  // (now q/1) is not touched.
  EXPECT_EQ(PathsBelow(Path("q")), (std::vector<std::string>{"0/", "0/x0/", "0/x0/mark", "1/", "1/x1/", "1/x1/mark"}));
  EXPECT_EQ(dir.ReadBytes("q/0/x0/mark"), "in 1");
  EXPECT_EQ(dir.ReadBytes("q/1/x1/mark"), "in 2");
  EXPECT_EQ(Undo().status, kExitOk);
  EXPECT_EQ(PathsBelow(Path("q")), (std::vector<std::string>{"1/", "1/x1/", "1/x1/mark", "2/", "2/x1/", "2/x1/mark"}));
  EXPECT_EQ(dir.ReadBytes("q/1/x1/mark"), "in 1");
}

// Makes a tree deeper than the system's path length: `levels` folders of long names,
// each holding one file.
std::string MakeDeepTree(const fs::path& root, int levels) {
  int at = open(root.c_str(), O_PATH | O_DIRECTORY);
  std::string path = root.string();
  for (int level = 0; level < levels; ++level) {
    const std::string name = std::string(200, 'd') + std::to_string(level);
    EXPECT_EQ(mkdirat(at, name.c_str(), 0755), 0);
    const int next = openat(at, name.c_str(), O_PATH | O_DIRECTORY);
    close(at);
    at = next;
    path += "/" + name;
    const int file = openat(at, ("file" + std::to_string(level)).c_str(), O_WRONLY | O_CREAT, 0644);
    EXPECT_GE(file, 0);
    close(file);
  }
  close(at);
  return path;
}

int CountFiles(const std::string& path, const std::string& prefix) {
  // Walked by handles, as no full path reaches the deep end.
  int count = 0;
  std::vector<int> stack{open(path.c_str(), O_RDONLY | O_DIRECTORY)};
  while (!stack.empty()) {
    const int fd = stack.back();
    stack.pop_back();
    DIR* folder = fdopendir(fd);
    if (!folder) continue;
    while (const dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      if (entry->d_type == DT_DIR) stack.push_back(openat(dirfd(folder), name.c_str(), O_RDONLY | O_DIRECTORY));
      else count += name.starts_with(prefix);
    }
    closedir(folder);
  }
  return count;
}

TEST_F(RenameFaults, TreesDeeperThanThePathLengthAreRenamedWhole) {
  constexpr int kLevels = 30;  // about 6,000 bytes of path
  const std::string deepest = MakeDeepTree(dir.root(), kLevels);
  ASSERT_GT(deepest.size(), 4096u);
  RenameOptions o = Options();
  o.list.select.recursiveDepth = "true";
  o.list.command.changeText = {"file", "done"};
  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(CountFiles(dir.root().string(), "done"), kLevels);
  EXPECT_EQ(CountFiles(dir.root().string(), "file"), 0);

  const Output undone = Undo();
  EXPECT_EQ(undone.status, kExitOk) << undone.err;
  EXPECT_EQ(CountFiles(dir.root().string(), "file"), kLevels);

  // A deep folder given as PATH is found too.
  ListOptions deep;
  deep.paths = {deepest};
  const Output p = Preview(deep);
  EXPECT_EQ(p.status, kExitOk) << p.err;
  EXPECT_NE(p.out.find("file" + std::to_string(kLevels - 1)), std::string::npos) << p.out;
}

// Plays a folder that cannot be opened for reading.
class FolderRefused : public FileSystemCalls {
 public:
  explicit FolderRefused(std::string name) : name_(std::move(name)) {}
  int Open(int folder, const char* path, int flags, int& fd) override {
    const std::string_view text(path);
    if ((flags & O_DIRECTORY) && !(flags & O_PATH) && text.ends_with(name_ + "/")) return EACCES;
    return FileSystemCalls::Open(folder, path, flags, fd);
  }

 private:
  std::string name_;
};

TEST_F(RenameFaults, AFolderThatCannotBeReadIsReportedAndTheExitStatusIsOne) {
  dir.File("top.txt");
  dir.File("locked/inside.txt");
  dir.File("open/other.txt");
  ListOptions o;
  o.paths = {dir.root().string()};
  o.select.recursiveDepth = "true";
  Output r;
  {
    FolderRefused calls("locked");
    ScopedFileSystemCalls seam(calls);
    r = Preview(o);
  }
  EXPECT_EQ(r.status, kExitProblem);
  EXPECT_EQ(r.err, "velorin-cli: skipped the folder " + Path("locked") + "/: Permission denied\n");
  EXPECT_NE(r.out.find("other.txt"), std::string::npos);
  EXPECT_NE(r.out.find("top.txt"), std::string::npos);
}

TEST_F(RenameFaults, TheSameFolderThroughASymbolicLinkIsListedOnce) {
  dir.File("real/a1");
  dir.File("real/a2");
  fs::create_directory_symlink(Path("real"), Path("link"));
  RenameOptions o = Options({Path("real"), Path("link")});
  o.list.command.changeText = {"a", "b"};
  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitOk) << r.out << r.err;
  EXPECT_NE(r.out.find("2 listed, 2 matched, 2 to rename: Ready"), std::string::npos) << r.out;
  EXPECT_EQ(PathsBelow(Path("real")), (std::vector<std::string>{"b1", "b2"}));
}

TEST_F(RenameFaults, NewNamesLongerThanTheFileSystemAllowsAreAProblemBeforeAnythingMoves) {
  const std::string longName = std::string(249, 'n') + ".txt";  // 253 bytes, 256 with the prefix
  dir.File(longName);
  dir.File("a.txt");
  RenameOptions o = Options();
  o.list.command.autoText = "abc";
  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitProblem);
  EXPECT_NE(r.out.find("NameTooLong\t" + longName), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2 listed, 2 matched, 1 to rename: NameTooLong"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("due to a new name longer than the file system allows"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("renamed\t"), std::string::npos) << "nothing moved";
  EXPECT_EQ(PathsBelow(dir.root()), (std::vector<std::string>{"a.txt", longName}));

  dir.File("7.txt");
  ListOptions padded;
  padded.paths = {Path("7.txt")};
  padded.command.changeNumber = "+0";
  padded.command.pad = 259;
  const Output p = Preview(padded);
  EXPECT_EQ(p.status, kExitProblem);
  EXPECT_NE(p.out.find("NameTooLong\t7.txt"), std::string::npos) << p.out;
}

TEST_F(RenameFaults, PathsThatAreBrokenSymbolicLinksSaySo) {
  fs::create_symlink(Path("nowhere"), Path("dangling"));
  fs::create_symlink(Path("loop2"), Path("loop1"));
  fs::create_symlink(Path("loop1"), Path("loop2"));
  struct Case {
    std::string path;
    std::string says;
  };
  const Case cases[] = {
      {Path("dangling"), "velorin-cli: the symbolic link " + Path("dangling") + " points to nothing that exists\n"},
      {Path("loop1"), "velorin-cli: the symbolic link " + Path("loop1") + " leads into a loop of links\n"},
      {Path("missing"), "velorin-cli: no such file or folder: " + Path("missing") + "\n"},
  };
  for (const Case& c : cases) {
    ListOptions o;
    o.paths = {c.path};
    const Output r = Preview(o);
    EXPECT_EQ(r.status, kExitUsage) << c.path;
    EXPECT_EQ(r.err, c.says);
  }
}

TEST_F(RenameFaults, NumbersOutOfRangeAreRefusedWithTheirRange) {
  dir.File("a1");
  ListOptions offset;
  offset.paths = {dir.root().string()};
  offset.command.changeNumber = "99999999999999999999999";
  Output r = Preview(offset);
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_EQ(r.err,
            "velorin-cli: --change-number takes a whole number from -9223372036854775807 to "
            "+9223372036854775807, not '99999999999999999999999'\n");
  offset.command.changeNumber = "-9223372036854775807";
  EXPECT_EQ(Preview(offset).status, kExitOk) << "the end of the range is in it";

  ListOptions depth;
  depth.paths = {dir.root().string()};
  depth.select.recursiveDepth = "99999999999";
  r = Preview(depth);
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_EQ(r.err, "velorin-cli: --recursive takes a depth from 0 to 32767, not '99999999999'\n");

  for (const double seconds : {1e30, -1.0, std::nan("")}) {
    r = testing::Capture([&](std::ostream& out, std::ostream& err) {
      return RunAutoSelect({"IMG_1.jpg", "IMG_2.jpg"}, false, out, err, seconds);
    });
    EXPECT_EQ(r.status, kExitUsage) << seconds;
    EXPECT_EQ(r.err, "velorin-cli: --time-limit takes seconds from 0 (no limit) to 1000000\n") << seconds;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace velorin::cli
