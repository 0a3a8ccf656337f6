// The one loop of moves that renaming and undo share: a failure half-way through loses
// nothing, the answer to it goes on or stops, names taken meanwhile are kept, and a
// Cancel stops before the move it was given at.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_move.h"
#include "platform/utf.h"
#include "renamelist/move_run.h"
#include "scripted_monitor.h"
#include "testsupport/tree_folder.h"

namespace velorin {
namespace {

using testing::ScriptedMonitor;
using testing::Tree;
using testing::TreeFolder;

enum class MoveStatus { NotTried, Moved, Failed };

// The moves of one folder in the order given; remembers how each went.
class PairMoves : public MoveSource {
 public:
  PairMoves(std::u16string folder, std::vector<std::pair<std::u16string, std::u16string>> pairs)
      : folderPath_(std::move(folder)), pairs_(std::move(pairs)), open_(folderPath_), status(pairs_.size()) {}

  bool Next(MoveStep& step) override {
    if (next_ == pairs_.size()) return false;
    step = MoveStep{&open_, PlannedMove{folderPath_, pairs_[next_].first, pairs_[next_].second}, next_};
    ++next_;
    return true;
  }
  void Done(const MoveStep& step, const MoveResult& result) override {
    status[step.index] = result.ok() ? MoveStatus::Moved : MoveStatus::Failed;
    if (result.ok()) done.push_back(step.index);
    errors.push_back(result.error);
  }

 private:
  std::u16string folderPath_;
  std::vector<std::pair<std::u16string, std::u16string>> pairs_;
  MoveFolder open_;
  std::size_t next_ = 0;

 public:
  std::vector<MoveStatus> status;
  std::vector<std::size_t> done;  // the moves made, in order
  std::vector<int> errors;        // of every attempted move, 0 for success
};

std::u16string SystemText(int error) { return Utf8ToUtf16(std::strerror(error)); }

// Fails the n-th call of one kind with an error; all other calls reach the system.
class FailNthCall : public FileSystemCalls {
 public:
  enum class Call { RenameNoReplace, Unlink };
  FailNthCall(Call call, int n, int error, bool flag) : call_(call), n_(n), error_(error), flag_(flag) {}
  int RenameNoReplace(int dir, const char* from, const char* to) override {
    if (call_ == Call::RenameNoReplace && ++count_ == n_) return error_;
    return flag_ ? FileSystemCalls::RenameNoReplace(dir, from, to) : EINVAL;
  }
  int Unlink(int dir, const char* path) override {
    if (call_ == Call::Unlink && ++count_ == n_) return error_;
    return FileSystemCalls::Unlink(dir, path);
  }

 private:
  Call call_;
  int n_;
  int error_;
  bool flag_;
  int count_ = 0;
};

TEST(RunMoves, InjectedFailureMidBatchLosesNothing) {
  struct Case {
    const char* label;
    FailNthCall::Call call;
    int error;
    bool flag;
    bool goOn;
  };
  const Case cases[] = {
      {"EACCES, continue", FailNthCall::Call::RenameNoReplace, EACCES, true, true},
      {"EXDEV, continue", FailNthCall::Call::RenameNoReplace, EXDEV, true, true},
      {"ENAMETOOLONG, continue", FailNthCall::Call::RenameNoReplace, ENAMETOOLONG, true, true},
      {"EACCES, stop", FailNthCall::Call::RenameNoReplace, EACCES, true, false},
      {"unlink refused after link, continue", FailNthCall::Call::Unlink, EACCES, false, true},
      {"unlink refused after link, stop", FailNthCall::Call::Unlink, EBUSY, false, false},
  };
  constexpr int kFiles = 8;
  constexpr int kFailing = 4;  // the fourth move (index 3) fails
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TreeFolder folder;
    std::vector<std::pair<std::u16string, std::u16string>> pairs;
    Tree before;
    for (int i = 0; i < kFiles; ++i) {
      before["f" + std::to_string(i)] = "content " + std::to_string(i);
      pairs.emplace_back(Utf8ToUtf16("f" + std::to_string(i)), Utf8ToUtf16("g" + std::to_string(i)));
    }
    folder.Make(before);

    FailNthCall calls(c.call, kFailing, c.error, c.flag);
    ScopedFileSystemCalls seam(calls);
    PairMoves moves(folder.Path(), pairs);
    ScriptedMonitor monitor;
    monitor.continueAfterFailure = c.goOn;
    const MoveCounts counts = RunMoves(moves, monitor, false);

    EXPECT_EQ(monitor.failures, std::vector<std::u16string>{SystemText(c.error)});
    EXPECT_EQ(counts.cancelled, !c.goOn);
    Tree expected;
    std::vector<std::size_t> expectedMoved;
    for (int i = 0; i < kFiles; ++i) {
      const bool movedHere = i < kFailing - 1 || (i >= kFailing && c.goOn);
      expected[(movedHere ? "g" : "f") + std::to_string(i)] = "content " + std::to_string(i);
      const MoveStatus status = movedHere           ? MoveStatus::Moved
                                : i == kFailing - 1 ? MoveStatus::Failed
                                                    : MoveStatus::NotTried;
      EXPECT_EQ(moves.status[i], status) << i;
      if (movedHere) expectedMoved.push_back(static_cast<std::size_t>(i));
    }
    EXPECT_EQ(moves.done, expectedMoved);
    EXPECT_EQ(moves.done.size(), counts.moved);
    EXPECT_EQ(counts.failed, 1u);
    // Every file exists exactly once, with its content, under its old or its new name.
    EXPECT_EQ(folder.Read(), expected);
  }
}

TEST(RunMoves, TargetThatAppearedIsKeptAndChainsMoveInOrder) {
  TreeFolder folder;
  folder.Make({{"a", "A"}, {"b", "B"}, {"c", "C"}, {"x", "X"}, {"y", "taken"}});
  // b -> z first frees b for a; x -> y finds y taken since the names were read.
  PairMoves moves(folder.Path(), {{u"b", u"z"}, {u"a", u"b"}, {u"x", u"y"}, {u"c", u"d"}});
  ScriptedMonitor monitor;
  const MoveCounts counts = RunMoves(moves, monitor, false);
  EXPECT_EQ(moves.errors, (std::vector<int>{0, 0, EEXIST, 0}));
  EXPECT_EQ(moves.status,
            (std::vector<MoveStatus>{MoveStatus::Moved, MoveStatus::Moved, MoveStatus::Failed, MoveStatus::Moved}));
  EXPECT_EQ(counts.moved, 3u);
  EXPECT_EQ(folder.Read(), (Tree{{"z", "B"}, {"b", "A"}, {"x", "X"}, {"y", "taken"}, {"d", "C"}}));
}

TEST(RunMoves, CancelStopsBeforeTheMoveAndProgressNamesEachMove) {
  TreeFolder folder;
  folder.Make({{"a", "A"}, {"b", "B"}, {"c", "C"}});
  PairMoves moves(folder.Path(), {{u"a", u"a2"}, {u"b", u"b2"}, {u"c", u"c2"}});
  ScriptedMonitor monitor;
  monitor.cancelAtStep = 2;
  const MoveCounts counts = RunMoves(moves, monitor, true);
  EXPECT_TRUE(counts.cancelled);
  EXPECT_EQ(counts.moved, 1u);
  EXPECT_EQ(monitor.texts, (std::vector<std::u16string>{u"a  -  " + folder.Path(), u"b  -  " + folder.Path()}));
  EXPECT_EQ(folder.Read(), (Tree{{"a2", "A"}, {"b", "B"}, {"c", "C"}}));
}

}  // namespace
}  // namespace velorin
