// Tags and photo dates read for many entries at once, ahead of the preview: the same
// values and statuses as reading one entry at a time, and no file opened that the
// command does not read.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/tests/picture_bytes.h"
#include "renamelist/content_reading.h"
#include "renamelist/progress.h"
#include "renamelist/tests/list_fixture.h"

namespace velorin::testing {
namespace {

// The three ways a song's title is read: an ID3v2.3 tag the module walks itself, one
// flagged as unsynchronised that TagLib reads, and only an ID3v1 tag at the end (TagLib
// too).
enum class SongTag { Plain, Unsynchronised, Id3v1 };

Bytes Song(const std::string& title, SongTag kind) {
  Bytes audio;
  for (int i = 0; i < 4; ++i) audio = audio + Bytes{0xFF, 0xFB, 0x90, 0x64} + Bytes(413, 0);
  if (kind == SongTag::Id3v1) {
    Bytes v1 = Ascii("TAG") + Ascii(title);
    v1.resize(128, 0);
    return audio + v1;
  }
  const Bytes frame = Ascii("TIT2") + BigEndian(title.size() + 1, 4) + Bytes{0, 0, 0} + Ascii(title);
  const std::uint8_t flags = kind == SongTag::Unsynchronised ? 0x80 : 0;
  return Ascii("ID3") + Bytes{3, 0, flags, 0, 0, 0, static_cast<std::uint8_t>(frame.size())} + frame + audio;
}

Bytes Photo(const std::string& date) {
  TiffFixture tiff;
  tiff.date = date;
  return Jpeg({kJfif, ExifSegment(tiff.Build()), kScan});
}

std::string Numbered(const char* format, int i) {
  char name[64];
  std::snprintf(name, sizeof name, format, i);
  return name;
}

// 200 songs (every tenth without a tag, the others tagged in turn in each of the three
// ways) and 100 photos (every tenth without a date): more than enough entries for
// several threads.
class ContentReading : public ListFixture {
 protected:
  ContentReading() : ListFixture(Rules()) {}
  explicit ContentReading(RenameListRules rules) : ListFixture(std::move(rules)) {}

  void SetUp() override {
    for (int i = 0; i < 200; ++i) {
      const std::string name = Numbered("song_%03d.mp3", i);
      if (i % 10 == 9) dir.WriteBytes(name, std::string_view("not a song"));
      else dir.WriteBytes(name, Song(Numbered("Title %d", i), static_cast<SongTag>(i % 3)));
    }
    for (int i = 0; i < 100; ++i) {
      const std::string name = Numbered("IMG_%03d.jpg", i);
      if (i % 10 == 9) dir.WriteBytes(name, Jpeg({kJfif, kScan}));
      else dir.WriteBytes(name, Photo(Numbered("2024:03:17 09:05:%02d", i % 60)));
    }
  }
  static RenameListRules Rules() {
    RenameListRules rules = TestRules();
    rules.autoText.tagReader = LinkedTagReader();
    return rules;
  }
  std::vector<RenameFile*> Matched() {
    std::vector<RenameFile*> matched;
    for (RenameFile* e : list.ListedEntries()) {
      if (e->matched) matched.push_back(e);
    }
    return matched;
  }
};

TEST_F(ContentReading, ThreadsReadWhatEachEntryWouldReadAlone) {
  AddFolder();
  RenameList alone(Rules());
  AddFolderContents(alone, dir.Path(), 0, u"", u"");
  alone.RematchAll();
  const std::vector<RenameFile*> entries = Matched();
  ASSERT_EQ(entries.size(), 300u);
  const FileContentUse both{.tags = true, .photoTime = true};
  ReadFileContents(entries, both, Rules().autoText.tagReader, 4);
  for (RenameFile* e : entries) {
    ASSERT_TRUE(e->HasRead(both)) << Utf16ToUtf8(e->name);
    RenameFile* single = alone.FindEntry(alone.FindOrAddFolder(dir.Path()), e->name);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(e->Tags({}).slots, single->Tags(LinkedTagReader()).slots) << Utf16ToUtf8(e->name);
    EXPECT_EQ(e->PhotoTime(), single->PhotoTime()) << Utf16ToUtf8(e->name);
  }
}

TEST_F(ContentReading, PreviewOfAFolderGivesEachFileItsOwnTagOrDate) {
  Use(u"{'song_' '<mp3:title>_song_'} {*}");
  AddFolder();
  EXPECT_EQ(Entry("song_006.mp3").newName, u"Title 6_song_006.mp3");
  EXPECT_EQ(Entry("song_007.mp3").newName, u"Title 7_song_007.mp3");
  EXPECT_EQ(Entry("song_008.mp3").newName, u"Title 8_song_008.mp3");
  EXPECT_EQ(Entry("song_007.mp3").status, RenameStatus::Ready);
  EXPECT_EQ(Entry("song_199.mp3").status, RenameStatus::MissingTag);
  EXPECT_EQ(Entry("song_198.mp3").newName, u"Title 198_song_198.mp3");
  // Photos are not matched, so not even opened.
  EXPECT_FALSE(Entry("IMG_000.jpg").HasRead({.tags = true}));

  Use(u"{'IMG_' '<p:yyyy-mm-dd_hour.min.sec>_'} {*}");
  Refresh();
  EXPECT_EQ(Entry("IMG_042.jpg").newName, u"2024-03-17_09.05.42_042.jpg");
  EXPECT_EQ(Entry("IMG_049.jpg").status, RenameStatus::MissingPhotoTime);
}

TEST_F(ContentReading, ACommandThatReadsNoContentOpensNoFile) {
  // The Literal holds a tag, but is left as it is: expansion never reads it.
  RenameCommand command;
  ASSERT_TRUE(ReadCommandText(u"{'song_' '<mp3:title>'} {*}", command));
  command.parts[0].unchanged = true;
  list.SetSelector(command);
  AddFolder();
  for (RenameFile* e : Matched()) EXPECT_FALSE(e->HasRead({.tags = true})) << Utf16ToUtf8(e->name);
  Use(u"{'song_' 'track_'} {*}");
  Refresh();
  EXPECT_EQ(Entry("song_007.mp3").newName, u"track_007.mp3");
  EXPECT_FALSE(Entry("song_007.mp3").HasRead({.tags = true}));
}

// Tag reads held until the monitor is first asked, so that reads are surely under way
// then, however fast the disk. The reader is a plain function, as the module's is.
struct ReadGate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  std::atomic<int> reads{0};

  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    opened.notify_all();
  }
};
ReadGate* gate = nullptr;

int HeldRead(const char* path, velotags_texts* out) {
  {
    std::unique_lock lock(gate->mutex);
    gate->opened.wait(lock, [] { return gate->open; });
  }
  ++gate->reads;
  return velotags_read_file(path, out);
}

// Opens the gate when asked, then answers `cancel`; remembers the progress it was told.
struct GateMonitor : ProgressMonitor {
  bool cancel = false;
  int asks = 0;
  std::size_t done = 0;
  std::size_t total = 0;
  bool doneWentBack = false;

  void SetProgress(std::size_t nowDone, std::size_t nowTotal) override {
    doneWentBack |= nowDone < done;
    done = nowDone;
    total = nowTotal;
  }
  bool Cancelled() override {
    ++asks;
    gate->Open();
    return cancel;
  }
};

class WatchedPreview : public ContentReading {
 protected:
  WatchedPreview() : ContentReading(HeldRules()) { gate = &gate_; }
  ~WatchedPreview() override { gate = nullptr; }
  static RenameListRules HeldRules() {
    RenameListRules rules = TestRules();
    rules.autoText.tagReader = TagReader{&HeldRead};
    return rules;
  }
  // The songs renamed by a command that reads nothing, previewed in full.
  void PreviewWithoutTags() {
    Use(u"{'song_' 'track_'} {*}");
    AddFolder();
    ASSERT_EQ(Entry("song_007.mp3").newName, u"track_007.mp3");
  }
  std::size_t SongsRead() {
    std::size_t read = 0;
    for (RenameFile* e : Matched()) read += e->HasRead({.tags = true});
    return read;
  }

  ReadGate gate_;
};

TEST_F(WatchedPreview, ACancelledPreviewLeavesTheLastPreviewAsItWas) {
  PreviewWithoutTags();
  const RenameStatus statusBefore = Entry("song_199.mp3").status;
  const bool hadRenames = list.hasRenames();
  const RenameStatus overall = list.overallStatus();
  Use(u"{'song_' '<mp3:title>_'} {*}");
  list.RematchAll();

  GateMonitor monitor;
  monitor.cancel = true;
  EXPECT_FALSE(list.UpdatePreview(&monitor));
  EXPECT_EQ(monitor.asks, 1);
  EXPECT_EQ(monitor.total, 200u);
  EXPECT_EQ(Entry("song_007.mp3").newName, u"track_007.mp3");
  EXPECT_EQ(Entry("song_199.mp3").newName, u"track_199.mp3");
  EXPECT_EQ(Entry("song_199.mp3").status, statusBefore);
  const std::size_t readBefore = SongsRead();
  EXPECT_EQ(list.hasRenames(), hadRenames);
  EXPECT_EQ(list.overallStatus(), overall);

  // The next preview reads the rest and names every file as an uncancelled one would.
  GateMonitor again;
  EXPECT_TRUE(list.UpdatePreview(&again));
  EXPECT_EQ(SongsRead(), 200u);
  EXPECT_EQ(gate_.reads.load(), 200);  // none read twice
  EXPECT_EQ(again.total, 200u - readBefore);
  EXPECT_FALSE(again.doneWentBack);
  EXPECT_EQ(Entry("song_007.mp3").newName, u"Title 7_007.mp3");
  EXPECT_EQ(Entry("song_199.mp3").status, RenameStatus::MissingTag);
}

TEST_F(WatchedPreview, ACommandThatReadsNothingAsksNothing) {
  PreviewWithoutTags();
  Use(u"{'song_' 'tune_'} {*}");
  list.RematchAll();
  GateMonitor monitor;
  monitor.cancel = true;  // never asked, so never cancels
  EXPECT_TRUE(list.UpdatePreview(&monitor));
  EXPECT_EQ(monitor.asks, 0);
  EXPECT_EQ(Entry("song_007.mp3").newName, u"tune_007.mp3");
  EXPECT_EQ(SongsRead(), 0u);
}

}  // namespace
}  // namespace velorin::testing
