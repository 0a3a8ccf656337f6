// Previewing 1,000 tagged MP3 files with <mp3:title> and 1,000 JPEG photos with <p>,
// each against the floor of a raw read of the first 4 KB of every file (open, read,
// close), in one run. Every preview builds its list afresh, so tags and dates are read
// again each time, as when a folder is opened; a second floor adds the raw listing
// (readdir + statx) such an opening needs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/command_text.h"
#include "engine/mp3_tags.h"
#include "engine/photo_time.h"
#include "platform/utf.h"
#include "renamelist/adding.h"
#include "renamelist/content_reading.h"
#include "renamelist/rename_list.h"

namespace velorin {
namespace {

// Compares the cost of previewing new names from song tags and photo dates with the cost of merely
// reading the files. Song and Photo build the bytes of one file, and FileFolder writes a thousand
// of them into a temporary folder that all benchmarks of that kind share. The floors use plain
// system calls, the reader benchmarks call the tag and date readers alone, and Preview runs the
// whole path from listing to numbering. Each reports its items as files, so the rates can be set
// side by side.
constexpr std::size_t kFiles = 1000;
// Sound or picture data after the tags: files are as long as short real ones.
constexpr std::size_t kBodyBytes = 64 * 1024;

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }
// Writes the lowest size bytes of the value, highest first: 0x1234 with size 2 gives 12 34. Higher
// bytes are dropped.
void AppendBigEndian(Bytes& out, std::uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void AppendLittleEndian(Bytes& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// An MP3 as a tagger leaves it: an ID3v2.4 tag (UTF-8 texts, padding), MPEG frames.
Bytes Song(std::size_t index) {
  Bytes tag;
  // Adds one text frame: the four-letter id, four size bytes, two flag bytes, the encoding byte 3
  // for UTF-8, then the text.
  auto frame = [&](std::string_view id, const std::string& text) {
    Append(tag, id);
    // The encoding byte counts as content, so the 10 letters of "The Artist" give 11.
    const std::uint32_t size = static_cast<std::uint32_t>(text.size() + 1);
    // ID3v2.4 sizes carry seven bits in each byte. Only the lower two bytes are filled, which is
    // enough for contents up to 16383 bytes.
    tag.insert(tag.end(), {0, 0, std::uint8_t(size >> 7), std::uint8_t(size & 0x7F), 0, 0, 3});
    Append(tag, text);
  };
  frame("TIT2", "Song number " + std::to_string(index));
  frame("TPE1", "The Artist");
  frame("TALB", "The Album");
  frame("TRCK", std::to_string(index % 20 + 1));
  tag.resize(tag.size() + 1024, 0);  // padding
  // Covers the frames and the padding but not the 10-byte header. For index 0 that is 77 + 1024 =
  // 1101, stored in seven-bit groups as 0 0 8 77.
  const std::uint32_t size = static_cast<std::uint32_t>(tag.size());
  Bytes out = {'I',
               'D',
               '3',
               4,
               0,
               0,
               std::uint8_t((size >> 21) & 0x7F),
               std::uint8_t((size >> 14) & 0x7F),
               std::uint8_t((size >> 7) & 0x7F),
               std::uint8_t(size & 0x7F)};
  out.insert(out.end(), tag.begin(), tag.end());
  // Each round adds a 4-byte frame header and 413 zeros, the 417 bytes such a frame takes. Only
  // whole frames are added, so the file may end slightly above kBodyBytes.
  while (out.size() < kBodyBytes) {
    out.insert(out.end(), {0xFF, 0xFB, 0x90, 0x64});
    out.resize(out.size() + 413, 0);
  }
  return out;
}

// A camera JPEG after an editor: JFIF first, then Exif with IFD0 and the Exif directory.
Bytes Photo(std::size_t index) {
  // The TIFF header: II for little-endian, the number 42, and the offset 8 at which IFD0 starts.
  // All offsets below count from this header, not from the start of the file.
  Bytes tiff = {'I', 'I', 42, 0, 8, 0, 0, 0};
  // Every directory entry is 12 bytes long: tag, type, count, and a value or the offset of one.
  auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value) {
    AppendLittleEndian(tiff, tag, 2), AppendLittleEndian(tiff, type, 2), AppendLittleEndian(tiff, count, 4);
    AppendLittleEndian(tiff, value, 4);
  };
  AppendLittleEndian(tiff, 2, 2);
  entry(0x0112, 3, 1, 1);
  // Points to the Exif directory. IFD0 starts at 8 and takes 2 + 2 * 12 + 4 = 30 bytes, so the
  // next one starts at 38. An added entry would shift this offset and the date's.
  entry(0x8769, 4, 1, 38);
  AppendLittleEndian(tiff, 0, 4);
  AppendLittleEndian(tiff, 2, 2);
  entry(0x829A, 5, 1, 0);
  // The date is 20 bytes of text at offset 68, right after the Exif directory: 38 + 30.
  entry(0x9003, 2, 20, 68);
  AppendLittleEndian(tiff, 0, 4);
  char date[32];
  // Index 0 gives 2024:03:01 00:00:00. The remainders keep day, hour and minute within valid
  // ranges.
  std::snprintf(date, sizeof date, "2024:03:%02zu %02zu:%02zu:00", index % 28 + 1, index % 24, index % 60);
  // The length of 20 takes in the closing zero byte, which the entry's count includes.
  Append(tiff, std::string(date, 20));
  Bytes out = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16};
  // The length is given because the text contains zero bytes, at which a plain conversion would
  // stop. With the two length bytes these 14 make up the 16 announced before.
  Append(out, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
  out.insert(out.end(), {0xFF, 0xE1});
  // The segment length counts its own 2 bytes and the 6 of the Exif mark: 88 bytes of TIFF data
  // give 96.
  AppendBigEndian(out, static_cast<std::uint32_t>(tiff.size() + 8), 2);
  Append(out, std::string("Exif\0\0", 6));
  out.insert(out.end(), tiff.begin(), tiff.end());
  out.insert(out.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 0x3F, 0});
  // The filler contains no 0xFF, so nothing after the scan header looks like another marker.
  out.resize(kBodyBytes, 0x55);
  return out;
}

// A folder of `kFiles` files made once per program on a tmpfs, removed at exit.
class FileFolder {
 public:
  // The name is a printf format that takes one std::size_t, the file's index; make returns the
  // contents for that index.
  FileFolder(const char* name, Bytes (*make)(std::size_t)) {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (base / "velorin-bench-XXXXXX").string();
    // mkdtemp replaces the X letters in place, so the pattern has to be a writable string.
    path_ = mkdtemp(pattern.data());
    for (std::size_t i = 0; i < kFiles; ++i) {
      char file[64];
      std::snprintf(file, sizeof file, name, i);
      paths_.push_back((path_ / file).string());
      const Bytes bytes = make(i);
      const int fd = open(paths_.back().c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
      if (fd >= 0 && write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) paths_.clear();
      if (fd >= 0) close(fd);
    }
  }
  ~FileFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw on failure, which matters in a destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, while the other object still uses it.
  FileFolder(const FileFolder&) = delete;
  FileFolder& operator=(const FileFolder&) = delete;

  std::u16string Text() const { return Utf8ToUtf16(path_.string() + "/"); }
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  std::filesystem::path path_;
  std::vector<std::string> paths_;
};

// Made on the first call and removed at program exit, so a run limited to photo benchmarks never
// writes the songs.
const FileFolder& Songs() {
  static const FileFolder folder("song_%04zu.mp3", Song);
  return folder;
}
const FileFolder& Photos() {
  static const FileFolder folder("IMG_%04zu.jpg", Photo);
  return folder;
}

void ReadFirst4K(benchmark::State& state, const FileFolder& folder) {
  std::vector<char> buffer(4096);
  for (auto _ : state) {
    for (const std::string& path : folder.paths()) {
      const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      benchmark::DoNotOptimize(read(fd, buffer.data(), buffer.size()));
      close(fd);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFiles));
}

void ListAndReadFirst4K(benchmark::State& state, const FileFolder& folder) {
  const std::string path = Utf16ToUtf8(folder.Text());
  std::vector<char> buffer(4096);
  for (auto _ : state) {
    DIR* dir = opendir(path.c_str());
    // The descriptor belongs to the directory stream and is closed by closedir, so it must not be
    // closed separately.
    const int dirFd = dirfd(dir);
    struct statx info;
    while (const dirent* entry = readdir(dir)) {
      // Passes over the entries for the folder itself and its parent; the generated names do not
      // start with a dot.
      if (entry->d_name[0] == '.') continue;
      // The result is not used: the call is there for its cost. Going through the folder's
      // descriptor saves resolving the full path for every file.
      statx(dirFd, entry->d_name, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_BTIME,
            &info);
      const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_CLOEXEC);
      benchmark::DoNotOptimize(read(fd, buffer.data(), buffer.size()));
      close(fd);
    }
    closedir(dir);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFiles));
}

void Preview(benchmark::State& state, const FileFolder& folder, std::u16string_view commandText) {
  RenameCommand command;
  // Read once outside the loop, so the time for parsing the command is not measured.
  ReadCommandText(commandText, command);
  RenameListRules rules;
  rules.autoText.tagReader = LinkedTagReader();
  for (auto _ : state) {
    // A new list for each round, because entries kept from the last one could already hold their
    // tags and dates.
    RenameList list(rules);
    AddFolderContents(list, folder.Text(), 0, u"", u"");
    list.SetSelector(command);
    list.RematchAll();
    list.Renumber(list.ListedEntries());
    // Any status but Ready turns the benchmark into an error, so the time of a preview that did
    // not work out is not taken for a result.
    if (list.overallStatus() != RenameStatus::Ready) state.SkipWithError("the preview has a problem");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFiles));
}

void BM_Floor_Read4K_Songs(benchmark::State& state) { ReadFirst4K(state, Songs()); }
// Wall-clock time is reported, which includes the time spent waiting for the system.
BENCHMARK(BM_Floor_Read4K_Songs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Floor_ListAndRead4K_Songs(benchmark::State& state) { ListAndReadFirst4K(state, Songs()); }
BENCHMARK(BM_Floor_ListAndRead4K_Songs)->Unit(benchmark::kMillisecond)->UseRealTime();

// The readers alone, by paths known in advance: what the preview adds to the floor.
void BM_ReadTags_Songs(benchmark::State& state) {
  std::vector<std::u16string> paths;
  // The paths are converted before the loop, so only the reading is timed.
  for (const std::string& path : Songs().paths()) paths.push_back(Utf8ToUtf16(path));
  const TagReader reader = LinkedTagReader();
  for (auto _ : state) {
    for (const std::u16string& path : paths) benchmark::DoNotOptimize(ReadMp3Tags(path, reader));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_ReadTags_Songs)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tags of every song read into a listed folder's entries by 1, 2 or 4 threads: how
// well reading ahead shares the work out.
void BM_ReadFileContents_Songs(benchmark::State& state) {
  const TagReader reader = LinkedTagReader();
  for (auto _ : state) {
    // Listing the folder is kept out of the measurement, though each round needs fresh entries
    // whose tags have not been read.
    state.PauseTiming();
    RenameList list;
    AddFolderContents(list, Songs().Text(), 0, u"", u"");
    list.RematchAll();
    // These pointers lead to entries of the list, which therefore has to live until the reading is
    // done.
    const std::vector<RenameFile*> entries = list.ListedEntries();
    state.ResumeTiming();
    ReadFileContents(entries, {.tags = true}, reader, static_cast<unsigned>(state.range(0)));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFiles));
}
// The argument is the number of threads. Real time is what shows the gain, since processor time
// does not fall when work is shared out.
BENCHMARK(BM_ReadFileContents_Songs)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Preview_Mp3Title(benchmark::State& state) { Preview(state, Songs(), u"E '' {'' '<mp3:title>_'} {* X}"); }
BENCHMARK(BM_Preview_Mp3Title)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same preview with a number for a name: what listing and previewing cost alone.
void BM_Preview_Songs_NumberOnly(benchmark::State& state) { Preview(state, Songs(), u"E '' {'' '<1:4>_'} {* X}"); }
BENCHMARK(BM_Preview_Songs_NumberOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Floor_Read4K_Photos(benchmark::State& state) { ReadFirst4K(state, Photos()); }
BENCHMARK(BM_Floor_Read4K_Photos)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Floor_ListAndRead4K_Photos(benchmark::State& state) { ListAndReadFirst4K(state, Photos()); }
BENCHMARK(BM_Floor_ListAndRead4K_Photos)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadPhotoTime_Photos(benchmark::State& state) {
  std::vector<std::u16string> paths;
  for (const std::string& path : Photos().paths()) paths.push_back(Utf8ToUtf16(path));
  for (auto _ : state) {
    for (const std::u16string& path : paths) benchmark::DoNotOptimize(ReadPhotoTime(path));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_ReadPhotoTime_Photos)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Preview_PhotoDate(benchmark::State& state) {
  // The generated dates repeat after 840 files, the least common multiple of 28, 24 and 60, so
  // photo 840 has the date of photo 0. The added number keeps their new names apart.
  Preview(state, Photos(), u"E '' {'' '<p:yyyy-mm-dd_hour.min.sec>_<1:4>'} {* X}");
}
BENCHMARK(BM_Preview_PhotoDate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velorin
