// Sorting 10,000 JPEG photos by the time they were taken, against a preview with <p> that
// reads the same dates, in one run: the sort should be ready within twice the preview's
// time. Both start from a fresh list of the folder, so every date is read again, as when
// a folder is opened; the floor is a raw read of the first 4 KB of every file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/command_text.h"
#include "photo_folder.h"
#include "platform/utf.h"
#include "renamelist/adding.h"
#include "renamelist/display_order.h"
#include "renamelist/rename_list.h"

namespace velorin {
namespace {

constexpr std::size_t kFiles = 10000;

const bench::PhotoFolder& Photos() {
  static const bench::PhotoFolder folder(kFiles);
  return folder;
}

std::u16string PhotosText() { return Utf8ToUtf16(Photos().path()); }

void BM_Floor_Read4K(benchmark::State& state) {
  std::vector<char> buffer(4096);
  for (auto _ : state) {
    for (const std::string& path : Photos().paths()) {
      const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      benchmark::DoNotOptimize(read(fd, buffer.data(), buffer.size()));
      close(fd);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_Floor_Read4K)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the photo dates cost a preview: <p> reads every one.
void BM_PreviewReadingPhotoDates(benchmark::State& state) {
  if (!Photos().ok()) return state.SkipWithError("the photos could not be written");
  RenameCommand command;
  ReadCommandText(u"E '' {'' '<p:yyyymmdd-hourminsec>_'} {*}", command);
  for (auto _ : state) {
    RenameList list;
    AddFolderContents(list, PhotosText(), 0, u"", u"");
    list.SetSelector(command);
    list.RematchAll();
    list.Renumber(list.ListedEntries());
    if (list.overallStatus() != RenameStatus::Ready) state.SkipWithError("the preview has a problem");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_PreviewReadingPhotoDates)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same folder sorted by date taken and numbered in that order, as a click on the
// Date Taken column or --sort taken does.
void BM_SortByDateTaken(benchmark::State& state) {
  if (!Photos().ok()) return state.SkipWithError("the photos could not be written");
  RenameCommand command;
  ReadCommandText(u"E '' {'' '<1:5>_'} {*}", command);
  for (auto _ : state) {
    RenameList list;
    AddFolderContents(list, PhotosText(), 0, u"", u"");
    list.SetSelector(command);
    list.RematchAll();
    std::vector<RenameFile*> rows = list.ListedEntries();
    ReadSortKeys(rows, SortColumn::Taken);
    SortDisplayOrder(rows, SortColumn::Taken, true, list.rules().caseRules);
    list.Renumber(rows);
    // The names run against the dates: the last name must come first.
    if (rows.front()->name != Utf8ToUtf16(Photos().FirstTaken())) state.SkipWithError("not sorted by date taken");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_SortByDateTaken)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velorin
