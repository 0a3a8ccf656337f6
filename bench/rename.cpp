// Renaming 100,000 files on a tmpfs, renumbered by +1 as one long chain: RenameAll
// against the floor of a raw renameat2 loop over names known in advance, and undo from
// the journal against the raw loop back, in one run.
// The folder is put back between iterations, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>

#include <optional>
#include <stdio.h>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "engine/command_text.h"
#include "platform/utf.h"
#include "renamelist/adding.h"
#include "renamelist/rename_execution.h"
#include "renamelist/undo_journal.h"

namespace velorin {
namespace {

constexpr size_t kFiles = 100000;

const bench::BenchFolder& Folder() { return bench::SharedFolder(kFiles); }

// Full paths of photo_000001.jpg .. photo_100001.jpg (index 0 unused).
const std::vector<std::string>& Paths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> all(kFiles + 2);
    char name[64];
    for (size_t i = 1; i <= kFiles + 1; ++i) {
      std::snprintf(name, sizeof name, "/photo_%06zu.jpg", i);
      all[i] = Folder().path().string() + name;
    }
    return all;
  }();
  return paths;
}

// The renumbering, highest first so that every target is free.
bool RawRenumber() {
  const auto& paths = Paths();
  for (size_t i = kFiles; i >= 1; --i) {
    if (renameat2(AT_FDCWD, paths[i].c_str(), AT_FDCWD, paths[i + 1].c_str(), RENAME_NOREPLACE) != 0) return false;
  }
  return true;
}

// Puts every file back under its first name.
bool Reset() {
  const auto& paths = Paths();
  for (size_t i = 1; i <= kFiles; ++i) {
    if (renameat2(AT_FDCWD, paths[i + 1].c_str(), AT_FDCWD, paths[i].c_str(), RENAME_NOREPLACE) != 0) return false;
  }
  return true;
}

void BM_Floor_RawRenameLoop(benchmark::State& state) {
  for (auto _ : state) {
    if (!RawRenumber()) state.SkipWithError("rename failed");
    state.PauseTiming();
    if (!Reset()) state.SkipWithError("reset failed");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_Floor_RawRenameLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_RenameAll(benchmark::State& state) {
  RenameCommand command;
  ReadCommandText(u"E '' {*} {# +1} {*}", command);
  const std::u16string folder = Utf8ToUtf16(Folder().path().string() + "/");
  RenameMonitor quiet;
  for (auto _ : state) {
    state.PauseTiming();
    RenameList list;
    AddFolderContents(list, folder, 0, u"", u"");
    list.SetSelector(command);
    list.RematchAll();
    list.Renumber(list.ListedEntries());
    if (list.overallStatus() != RenameStatus::Ready) state.SkipWithError("the preview has a problem");
    UndoRecord record;
    state.ResumeTiming();

    const RenameOutcome outcome = RenameAll(list, record, quiet);

    state.PauseTiming();
    if (outcome.renamed != kFiles) state.SkipWithError("not every file was renamed");
    if (!Reset()) state.SkipWithError("reset failed");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_RenameAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Floor_RawUndoLoop(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    if (!RawRenumber()) state.SkipWithError("rename failed");
    state.ResumeTiming();
    if (!Reset()) state.SkipWithError("reset failed");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_Floor_RawUndoLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Undo of the renumbering from its journal: with every record (`records` 1), or after a
// crash that lost them all (0), when undo first works out from the names which moves
// were made.
void BM_UndoFromJournal(benchmark::State& state) {
  const bool records = state.range(0) != 0;
  const std::u16string folder = Utf8ToUtf16(Folder().path().string() + "/");
  std::vector<std::u16string> names(kFiles + 2);
  char name[64];
  for (size_t i = 1; i <= kFiles + 1; ++i) {
    std::snprintf(name, sizeof name, "photo_%06zu.jpg", i);
    names[i] = Utf8ToUtf16(name);
  }
  std::vector<PlannedMove> plan;
  for (size_t i = kFiles; i >= 1; --i) plan.push_back({folder, names[i], names[i + 1]});
  const std::string journal = Folder().path().string() + ".journal";
  RenameMonitor quiet;
  for (auto _ : state) {
    state.PauseTiming();
    int error = 0;
    {
      std::optional<UndoJournalWriter> writer = UndoJournalWriter::Start(journal, plan, error);
      if (!writer || !RawRenumber()) state.SkipWithError("the rename failed");
      for (size_t i = 0; records && writer && i < plan.size(); ++i) writer->Record(i, MoveResult{});
      if (records && writer) writer->Finish();
    }
    state.ResumeTiming();

    const JournalUndoResult result = UndoFromJournal(journal, quiet);

    state.PauseTiming();
    if (result.moves.renamed != kFiles) state.SkipWithError("not every file went back");
    std::remove(journal.c_str());
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_UndoFromJournal)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace velorin
