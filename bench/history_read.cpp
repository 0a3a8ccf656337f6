// Reading a history of 25 and of 1,000 runs of 10 moves each, as the Rename History window and
// Undo Rename read it: every run in a folder of its own, and every run in one folder over
// the same names (each older run then blocked by every later one, the most work there is
// in telling which later runs block a run). And the undo preview of one run of 10,000
// moves, which the window makes for the chosen run. On disk (/var/tmp), not a tmpfs: the
// history lives in the user's state folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_move.h"
#include "renamelist/move_plan.h"
#include "renamelist/run_history.h"
#include "renamelist/undo_preview.h"

namespace velorin {
namespace {

constexpr std::size_t kMovesPerRun = 10;

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = "/var/tmp/velorin-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes run `id`'s journal into `history`'s folder: StartRun numbers runs itself and
// keeps only the newest 25, so each journal is started in a scratch history and moved in.
void AddRun(const RunHistory& history, const RunHistory& scratch, std::uint64_t id, const std::u16string& folder,
            const std::vector<std::u16string>& names) {
  std::vector<PlannedMove> plan;
  for (std::size_t move = 0; move < kMovesPerRun; ++move)
    plan.push_back({folder, names[2 * move], names[2 * move + 1]});
  int error = 0;
  std::string path;
  std::optional<StartedRun> run =
      scratch.StartRun(RunInfo{u"velorin-cli", u"{*} {'a' 'b'} {*}", 134435054159970355}, plan, error, path);
  if (!run) std::abort();
  for (std::size_t move = 0; move < plan.size(); ++move) run->journal.Record(move, MoveResult());
  if (run->journal.Finish() != 0) std::abort();
  std::filesystem::rename(run->path, history.EntryPath(id));
}

std::vector<std::u16string> Names(std::size_t count) {
  std::vector<std::u16string> names;
  char text[32];
  for (std::size_t i = 0; i < count; ++i) {
    std::snprintf(text, sizeof text, "name_%05zu.jpg", i);
    names.emplace_back(text, text + std::char_traits<char>::length(text));
  }
  return names;
}

void ReadHistory(benchmark::State& state, bool sharedFolder) {
  const auto runs = static_cast<std::uint64_t>(state.range(0));
  ScratchFolder root;
  const RunHistory history((root.path() / "state").string());
  const RunHistory scratch((root.path() / "scratch").string());
  std::filesystem::create_directories(history.folder());
  const std::vector<std::u16string> names = Names(2 * kMovesPerRun);
  for (std::uint64_t id = 1; id <= runs; ++id) {
    const std::string own = "/photos/" + std::to_string(id) + "/";
    const std::u16string folder = sharedFolder ? std::u16string(u"/photos/") : std::u16string(own.begin(), own.end());
    AddRun(history, scratch, id, folder, names);
  }
  std::size_t blocked = 0;
  for (auto _ : state) {
    const std::vector<HistoryEntry> entries = history.Read();
    if (entries.size() != runs) state.SkipWithError("runs missing");
    blocked = entries.back().blockedBy.size();
    benchmark::DoNotOptimize(entries.data());
  }
  state.counters["runs"] = static_cast<double>(runs);
  state.counters["blockedBy of the oldest"] = static_cast<double>(blocked);
}

void BM_ReadHistory_OwnFolders(benchmark::State& state) { ReadHistory(state, false); }
void BM_ReadHistory_OneFolder(benchmark::State& state) { ReadHistory(state, true); }

void BM_PreviewUndo_10000Moves(benchmark::State& state) {
  constexpr std::size_t kMoves = 10000;
  ScratchFolder root;
  const std::filesystem::path folder = root.path() / "photos";
  std::filesystem::create_directories(folder);
  const std::u16string folderPath = [&] {
    const std::string bytes = folder.string() + "/";
    return std::u16string(bytes.begin(), bytes.end());
  }();
  const std::vector<std::u16string> names = Names(2 * kMoves);
  std::vector<PlannedMove> plan;
  for (std::size_t move = 0; move < kMoves; ++move) {
    plan.push_back({folderPath, names[2 * move], names[2 * move + 1]});
    // The run's new names are on disk, as after the rename.
    const std::u16string& name = names[2 * move + 1];
    std::FILE* file = std::fopen((folder / std::string(name.begin(), name.end())).c_str(), "w");
    if (file) std::fclose(file);
  }
  const RunHistory history((root.path() / "state").string());
  int error = 0;
  std::string path;
  std::optional<StartedRun> run = history.StartRun(RunInfo{u"velorin", u"{*}", 1}, plan, error, path);
  if (!run) std::abort();
  for (std::size_t move = 0; move < plan.size(); ++move) run->journal.Record(move, MoveResult());
  if (run->journal.Finish() != 0) std::abort();
  for (auto _ : state) {
    const UndoPreview preview = PreviewUndo(run->path);
    if (preview.moves.size() != kMoves) state.SkipWithError("moves missing");
    benchmark::DoNotOptimize(preview.moves.data());
  }
}

// 25 runs is what the history keeps (kHistoryRuns); 1,000 a history far beyond it.
BENCHMARK(BM_ReadHistory_OwnFolders)->Arg(kHistoryRuns)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHistory_OneFolder)->Arg(kHistoryRuns)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewUndo_10000Moves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velorin
