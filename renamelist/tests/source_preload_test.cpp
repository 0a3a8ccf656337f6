// Looking the sources of a large rename up ahead (on several threads, a batch at a time,
// or from the command line while the preview is made) only warms the kernel's caches:
// what is renamed, in which order, and what fails must be exactly as without it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "list_fixture.h"
#include "renamelist/matched_preload.h"
#include "renamelist/rename_execution.h"
#include "scripted_monitor.h"

namespace velorin {
namespace {

using testing::ListFixture;
using testing::NamesByContent;
using testing::ScriptedMonitor;

// Many batches of looked-up sources (4,096 each), each on several threads.
constexpr int kFiles = 10000;

std::string Numbered(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "f%05d", i);
  return name;
}

class SourcePreload : public ListFixture {
 protected:
  void SetUp() override {
    for (int i = 1; i <= kFiles; ++i) dir.File(Numbered(i), Numbered(i));
    AddFolder();
    Use(u"E '' {*} {# +1} {*}");
    Refresh();
    ASSERT_EQ(list.overallStatus(), RenameStatus::Ready);
  }
  ScriptedMonitor monitor;
  UndoRecord record;
};

TEST_F(SourcePreload, ALargeRenameMovesEveryFileOnceAndAGoneOneFailsAlone) {
  // Moves go highest first: f03000 is move 7,001, in the second batch.
  std::filesystem::remove(dir.root() / Numbered(3000));
  const RenameOutcome outcome = RenameAll(list, record, monitor);
  EXPECT_EQ(outcome.renamed, std::size_t{kFiles - 1});
  EXPECT_EQ(outcome.failed, 1u);
  ASSERT_EQ(monitor.failures.size(), 1u);
  EXPECT_EQ(monitor.failures[0], u"No such file or directory");
  ASSERT_EQ(monitor.moved.size(), std::size_t{kFiles - 1});
  EXPECT_EQ(monitor.moved.front(), u"f10000>f10001");
  EXPECT_EQ(monitor.moved[kFiles - 3001], u"f03001>f03002");
  EXPECT_EQ(monitor.moved[kFiles - 3000], u"f02999>f03000");
  EXPECT_EQ(monitor.moved.back(), u"f00001>f00002");

  std::map<std::string, std::vector<std::string>> expected;
  for (int i = 1; i <= kFiles; ++i) {
    if (i != 3000) expected[Numbered(i)] = {Numbered(i + 1)};
  }
  EXPECT_EQ(NamesByContent(dir.root()), expected);

  ScriptedMonitor undoMonitor;
  EXPECT_EQ(Undo(list, record, undoMonitor).renamed, std::size_t{kFiles - 1});
  for (auto& [content, names] : expected) names = {content};
  EXPECT_EQ(NamesByContent(dir.root()), expected);
}

TEST_F(SourcePreload, TheCommandLinesLookUpAheadLeavesTheListAsItWas) {
  {
    // Dropped at once, as when the run stops before renaming: it ends after one batch.
    const MatchedEntryPreload preload(list);
  }
  std::size_t examined = 0;
  for (const auto& [key, folder] : list.folders()) {
    for (const RenameFile& e : folder->listing) examined += e.examined();
  }
  EXPECT_EQ(examined, 0u) << "looking up is not examining: nothing is taken from it";
  {
    const MatchedEntryPreload preload(list);
    Refresh();  // the new names are made while it runs
  }
  EXPECT_EQ(list.overallStatus(), RenameStatus::Ready);
  EXPECT_EQ(RenameAll(list, record, monitor).renamed, std::size_t{kFiles});
}

}  // namespace
}  // namespace velorin
