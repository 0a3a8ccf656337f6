// Sorting 10,000 JPEG photos by the time they were taken, against a preview with <p> that
// reads the same dates, in one run: the sort should be ready within twice the preview's
// time. Both start from a fresh list of the folder, so every date is read again, as when
// a folder is opened; the floor is a raw read of the first 4 KB of every file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/command_text.h"
#include "platform/utf.h"
#include "renamelist/adding.h"
#include "renamelist/display_order.h"
#include "renamelist/rename_list.h"

namespace velorin {
namespace {

constexpr std::size_t kFiles = 10000;

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }
void AppendLittleEndian(Bytes& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The smallest JPEG a camera's date survives in: SOI, an APP1 Exif block with IFD0 (the
// Exif pointer) and the Exif directory (DateTimeOriginal), a quantisation table stub, a
// scan and EOI. The dates run against the names, with a few seconds' jitter.
Bytes Photo(std::size_t index) {
  Bytes tiff = {'I', 'I', 42, 0, 8, 0, 0, 0};
  auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value) {
    AppendLittleEndian(tiff, tag, 2), AppendLittleEndian(tiff, type, 2), AppendLittleEndian(tiff, count, 4);
    AppendLittleEndian(tiff, value, 4);
  };
  AppendLittleEndian(tiff, 1, 2);
  entry(0x8769, 4, 1, 26);
  AppendLittleEndian(tiff, 0, 4);
  AppendLittleEndian(tiff, 1, 2);
  entry(0x9003, 2, 20, 44);
  AppendLittleEndian(tiff, 0, 4);
  const std::size_t seconds = (kFiles - index) * 37 + index % 7;
  char date[32];
  std::snprintf(date, sizeof date, "2024:%02zu:%02zu %02zu:%02zu:%02zu", seconds / 2246400 % 12 + 1,
                seconds / 86400 % 26 + 1, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  Append(tiff, std::string(date, 20));
  Bytes out = {0xFF, 0xD8, 0xFF, 0xE1};
  const std::size_t length = tiff.size() + 8;
  out.insert(out.end(), {std::uint8_t(length >> 8), std::uint8_t(length)});
  Append(out, std::string("Exif\0\0", 6));
  out.insert(out.end(), tiff.begin(), tiff.end());
  out.insert(out.end(), {0xFF, 0xDB, 0, 3, 0});
  out.insert(out.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 0x3F, 0, 0x12, 0x34, 0xFF, 0xD9});
  return out;
}

// The folder of photos, made once per program on a tmpfs, removed at exit.
class PhotoFolder {
 public:
  PhotoFolder() {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (base / "velorin-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    for (std::size_t i = 0; i < kFiles; ++i) {
      char file[64];
      std::snprintf(file, sizeof file, "IMG_%05zu.jpg", i);
      paths_.push_back((path_ / file).string());
      const Bytes bytes = Photo(i);
      const int fd = open(paths_.back().c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
      if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) ok_ = false;
      if (fd >= 0) close(fd);
    }
  }
  ~PhotoFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PhotoFolder(const PhotoFolder&) = delete;
  PhotoFolder& operator=(const PhotoFolder&) = delete;

  bool ok() const { return ok_; }
  std::u16string Text() const { return Utf8ToUtf16(path_.string() + "/"); }
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  std::filesystem::path path_;
  std::vector<std::string> paths_;
  bool ok_ = true;
};

const PhotoFolder& Photos() {
  static const PhotoFolder folder;
  return folder;
}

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
    AddFolderContents(list, Photos().Text(), 0, u"", u"");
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
    AddFolderContents(list, Photos().Text(), 0, u"", u"");
    list.SetSelector(command);
    list.RematchAll();
    std::vector<RenameFile*> rows = list.ListedEntries();
    ReadSortKeys(rows, SortColumn::Taken);
    SortDisplayOrder(rows, SortColumn::Taken, true, list.rules().caseRules);
    list.Renumber(rows);
    // The names run against the dates: the last name must come first.
    if (rows.front()->name != u"IMG_09999.jpg") state.SkipWithError("not sorted by date taken");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_SortByDateTaken)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velorin
