// The Taken order: photos by the time they were taken, files without a date after them
// in both directions, numbers following that order.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/tests/picture_bytes.h"
#include "renamelist/display_order.h"
#include "renamelist/tests/list_fixture.h"

namespace velorin::testing {
namespace {

Bytes Photo(const std::string& date) {
  TiffFixture tiff;
  tiff.date = date;
  return Jpeg({kJfif, ExifSegment(tiff.Build()), kScan});
}

std::string Names(const std::vector<RenameFile*>& rows) {
  std::string names;
  for (const RenameFile* entry : rows) names += (names.empty() ? "" : " ") + Utf16ToUtf8(entry->name);
  return names;
}

// Names out of taking order, two photos taken in the same second, a photo without a
// date, one whose date is all zeros (it shows none), a text file and a subfolder.
class TakenOrder : public ListFixture {
 protected:
  void SetUp() override {
    dir.WriteBytes("a.jpg", Photo("2021:05:01 10:00:00"));
    dir.WriteBytes("B.jpg", Photo("2020:01:01 08:30:00"));
    dir.WriteBytes("c.jpg", Jpeg({kJfif, kScan}));
    dir.WriteBytes("d.jpg", Photo("2021:05:01 10:00:00"));
    dir.WriteBytes("e.jpg", Photo("0000:00:00 00:00:00"));
    dir.WriteBytes("f.jpg", Photo("2022:12:31 23:59:59"));
    dir.File("g.txt", "text");
  }
};

TEST_F(TakenOrder, DatedByTimeThenUndatedByNameInBothDirections) {
  AddFolder();
  const struct {
    const char* name;
    bool ascending;
    const char* order;
  } cases[] = {
      {"ascending", true, "B.jpg a.jpg d.jpg f.jpg c.jpg e.jpg g.txt"},
      // Only the dated files turn round; equal times stay by name, undated stay last.
      {"descending", false, "f.jpg a.jpg d.jpg B.jpg c.jpg e.jpg g.txt"},
  };
  for (const auto& c : cases) {
    std::vector<RenameFile*> rows = list.ListedEntries();
    ReadSortKeys(rows, SortColumn::Taken);
    SortDisplayOrder(rows, SortColumn::Taken, c.ascending, list.rules().caseRules);
    EXPECT_EQ(Names(rows), c.order) << c.name;
  }
}

TEST_F(TakenOrder, UnreadDatesCountAsNoneUntilTheSortKeysAreRead) {
  AddFolder();
  std::vector<RenameFile*> rows = list.ListedEntries();
  SortDisplayOrder(rows, SortColumn::Taken, true, list.rules().caseRules);
  EXPECT_EQ(Names(rows), "a.jpg B.jpg c.jpg d.jpg e.jpg f.jpg g.txt");  // the sort itself opened no file

  ReadSortKeys(rows, SortColumn::OldName);
  EXPECT_FALSE(Entry("a.jpg").KnownPhotoTime());  // other keys read nothing

  ReadSortKeys(rows, SortColumn::Taken);
  for (const RenameFile* entry : rows) EXPECT_TRUE(entry->KnownPhotoTime()) << Utf16ToUtf8(entry->name);
  const auto undated = Entry("c.jpg").KnownPhotoTime();
  ASSERT_TRUE(undated);
  EXPECT_FALSE(*undated);  // read, and found no date
}

TEST_F(TakenOrder, AutoNumbersFollowTheTakingOrder) {
  Use(u"E '' {'' '<1>_'} {*}");
  AddFolder();
  std::vector<RenameFile*> rows = list.ListedEntries();
  ReadSortKeys(rows, SortColumn::Taken);
  SortDisplayOrder(rows, SortColumn::Taken, true, list.rules().caseRules);
  list.Renumber(rows);
  EXPECT_EQ(Utf16ToUtf8(Entry("B.jpg").newName), "1_B.jpg");
  EXPECT_EQ(Utf16ToUtf8(Entry("a.jpg").newName), "2_a.jpg");
  EXPECT_EQ(Utf16ToUtf8(Entry("f.jpg").newName), "4_f.jpg");
  EXPECT_EQ(Utf16ToUtf8(Entry("g.txt").newName), "7_g.txt");
}

// Enough photos for the reads to run on several threads, each taken a minute before the
// one named before it.
class TakenOrderOfMany : public ListFixture {};

TEST_F(TakenOrderOfMany, ThreadedReadsGiveEveryEntryItsOwnDate) {
  constexpr int kPhotos = 150;
  for (int i = 0; i < kPhotos; ++i) {
    char name[32], date[32];
    std::snprintf(name, sizeof name, "p%03d.jpg", i);
    std::snprintf(date, sizeof date, "2023:06:01 %02d:%02d:00", (kPhotos - i) / 60, (kPhotos - i) % 60);
    dir.WriteBytes(name, Photo(date));
  }
  AddFolderContents(list, dir.Path(), 0, u"", u"");
  std::vector<RenameFile*> rows = list.ListedEntries();
  ReadSortKeys(rows, SortColumn::Taken);
  SortDisplayOrder(rows, SortColumn::Taken, true, list.rules().caseRules);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kPhotos));
  for (int i = 0; i < kPhotos; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "p%03d.jpg", kPhotos - 1 - i);
    EXPECT_EQ(Utf16ToUtf8(rows[static_cast<std::size_t>(i)]->name), name);
  }
}

TEST(SortKeyNames, EveryKeyAndNoOther) {
  const struct {
    const char* name;
    std::optional<SortColumn> column;
  } cases[] = {
      {"old", SortColumn::OldName},
      {"new", SortColumn::NewName},
      {"folder", SortColumn::Folder},
      {"size", SortColumn::FileSize},
      {"modified", SortColumn::Modified},
      {"readonly", SortColumn::ReadOnly},
      {"taken", SortColumn::Taken},
      {"Taken", std::nullopt},
      {"date", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SortColumnFromName(c.name), c.column) << c.name;
}

}  // namespace
}  // namespace velorin::testing
