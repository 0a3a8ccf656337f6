// Reading a 100,000-file folder into the list and previewing it, against the floor of a
// raw readdir + statx loop over the same folder, in one run.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "bench_folder.h"
#include "engine/command_text.h"
#include "platform/utf.h"
#include "renamelist/adding.h"
#include "renamelist/rename_list.h"

namespace velorin {
namespace {

// The benchmarks here share one folder and report iterations times kFiles as items, so the raw
// loop, the listings and the previews can be compared per file. The listing benchmarks empty and
// refill a list inside the timed loop. The previews fill, match and number their list once
// beforehand, then time only rematching and the preview update.
constexpr size_t kFiles = 100000;

const bench::BenchFolder& Folder() { return bench::SharedFolder(kFiles); }

std::u16string FolderText() { return Utf8ToUtf16(Folder().path().string() + "/"); }

void BM_Floor_ReaddirStatx(benchmark::State& state) {
  const std::string path = Folder().path().string();
  for (auto _ : state) {
    DIR* dir = opendir(path.c_str());
    // The descriptor belongs to the directory stream, so closedir releases it too. Passing it to
    // statx lets bare entry names resolve without building full paths.
    const int fd = dirfd(dir);
    size_t count = 0;
    struct statx info;
    while (const dirent* entry = readdir(dir)) {
      // Skips exactly "." and "..": a name such as ".a" or "..a" passes the test and is counted.
      if (entry->d_name[0] == '.' && (entry->d_name[1] == 0 || (entry->d_name[1] == '.' && entry->d_name[2] == 0)))
        continue;
      statx(fd, entry->d_name, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_BTIME,
            &info);
      ++count;
    }
    closedir(dir);
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}
// Wall time sets the rate, so waiting in system calls and work on other threads count too.
BENCHMARK(BM_Floor_ReaddirStatx)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadListingWith(benchmark::State& state, const RenameListRules& rules) {
  const std::u16string path = FolderText();
  RenameList list(rules);
  for (auto _ : state) {
    // Clearing inside the loop makes every pass read into an empty list; from the second pass on,
    // the time includes dropping the previous entries.
    list.ClearList();
    RenameFolder& folder = list.FindOrAddFolder(path);
    list.ReadListing(folder);
    benchmark::DoNotOptimize(folder.listing.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}

void BM_ReadListing(benchmark::State& state) { ReadListingWith(state, RenameListRules{}); }
BENCHMARK(BM_ReadListing)->Unit(benchmark::kMillisecond)->UseRealTime();

// The listing as it was before entries were examined only when needed: every entry
// examined as the folder is read.
void BM_ReadListing_EveryEntryExamined(benchmark::State& state) {
  RenameListRules rules;
  rules.examination = Examination::Every;
  ReadListingWith(state, rules);
}
BENCHMARK(BM_ReadListing_EveryEntryExamined)->Unit(benchmark::kMillisecond)->UseRealTime();

// A listing, then every entry examined in one go, as a sort by size or --json asks.
void BM_ReadListing_ThenExamineAll(benchmark::State& state) {
  const std::u16string path = FolderText();
  RenameList list;
  for (auto _ : state) {
    list.ClearList();
    RenameFolder& folder = list.FindOrAddFolder(path);
    list.ReadListing(folder);
    std::vector<RenameFile*> rows;
    rows.reserve(folder.listing.size());
    // The pointers refer into folder.listing, so they must not outlive it; rows ends with each
    // pass, before the next ClearList.
    for (RenameFile& entry : folder.listing) rows.push_back(&entry);
    ExamineEntries(rows);
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_ReadListing_ThenExamineAll)->Unit(benchmark::kMillisecond)->UseRealTime();

void Preview(benchmark::State& state, std::u16string_view commandText) {
  RenameList list;
  AddFolderContents(list, FolderText(), 0, u"", u"");
  RenameCommand command;
  ReadCommandText(commandText, command);
  list.SetSelector(command);
  list.RematchAll();
  const std::vector<RenameFile*> rows = list.ListedEntries();
  list.Renumber(rows);
  for (auto _ : state) {
    // Matching is repeated here so that its cost is timed together with the preview's.
    list.RematchAll();
    list.UpdatePreview();
  }
  // Checked once after the timing, so it reflects the last update; a problem turns the result into
  // an error instead of a time.
  if (list.overallStatus() != RenameStatus::Ready) state.SkipWithError("the preview has a problem");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}

// Adding 1 makes each new name the current name of the next file: photo_000001.jpg becomes
// photo_000002.jpg, which is still taken.
void BM_Preview_ChangeNumberChain(benchmark::State& state) { Preview(state, u"E '' {*} {# +1} {*}"); }
BENCHMARK(BM_Preview_ChangeNumberChain)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Preview_AutoTextNumberAndDate(benchmark::State& state) {
  Preview(state, u"E '' {'' '<1:6>_<d:yyyy-mm-dd>'} {* X}");
}
BENCHMARK(BM_Preview_AutoTextNumberAndDate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velorin
