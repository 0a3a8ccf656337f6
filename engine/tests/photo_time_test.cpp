/*
 * Checks the way from picture bytes to a file time in three stages: finding the date text in TIFF
 * and JPEG data, turning that text into UTC ticks under a given time zone, and reading real files
 * from disk. The first stage starts from one TIFF fixture that holds a date, and the tests alter
 * single fields of it, wrap it in JPEG segments, cut it short or overwrite its bytes. Time zones
 * are set for a scope, because the date text is camera local time and the expected ticks depend on
 * the zone in force.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/photo_time.h"
#include "engine/tests/picture_bytes.h"
#include "platform/utf.h"
#include "testsupport/temp_folder.h"
#include "testsupport/utc_time.h"
#include "testsupport/zone_scope.h"

namespace velorin {
namespace {

using namespace velorin::testing;

// Applies one change to a default fixture. It takes a plain function pointer, so the lambdas
// passed in cannot capture anything.
TiffFixture With(void (*change)(TiffFixture&)) {
  TiffFixture f;
  change(f);
  return f;
}

TEST(ParsePhotoDate, FindsTheDateOrReportsNone) {
  const Bytes le = TiffFixture{}.Build();
  const Bytes be = With([](TiffFixture& f) { f.bigEndian = true; }).Build();
  struct Row {
    const char* label;
    Bytes bytes;
    std::optional<std::string> expected;
  };
  // A JPEG segment's length counts its own two bytes, so a length of 1 is impossible and ends the
  // search. So does the start of the image data, which is why Exif placed behind it gives no date.
  // A huge date count is cut to a bounded prefix, but that prefix must lie inside the file: the
  // padded fixture gives its date and the unpadded one does not.
  const Row rows[] = {
      {"little-endian TIFF", le, kDate},
      {"big-endian TIFF", be, kDate},
      {"camera JPEG, Exif first", Jpeg({ExifSegment(le), kQuantTable, kScan}), kDate},
      {"big-endian JPEG", Jpeg({ExifSegment(be), kQuantTable, kScan}), kDate},
      {"JFIF segment first", Jpeg({kJfif, ExifSegment(le), kQuantTable, kScan}), kDate},
      {"XMP APP1 before the Exif one", Jpeg({kJfif, kXmp, ExifSegment(be), kScan}), kDate},
      {"fill bytes between segments", Jpeg({kJfif, {0xFF, 0xFF}, ExifSegment(le), kScan}), kDate},
      {"Exif only after the image data", Jpeg({kJfif, kScan, ExifSegment(le)}), std::nullopt},
      {"JPEG without Exif", Jpeg({kJfif, kQuantTable, kScan}), std::nullopt},
      {"segment length below 2", Jpeg({{0xFF, 0xE0, 0x00, 0x01}, ExifSegment(le)}), std::nullopt},
      {"no Exif pointer", With([](TiffFixture& f) { f.withPointer = false; }).Build(), std::nullopt},
      {"Exif pointer of type SHORT", With([](TiffFixture& f) { f.pointerType = 3; }).Build(), std::nullopt},
      {"Exif pointer with count 2", With([](TiffFixture& f) { f.pointerCount = 2; }).Build(), std::nullopt},
      {"Exif pointer past the end", With([](TiffFixture& f) { f.exifOffset = 0xFFFFFFF0; }).Build(), std::nullopt},
      {"date of type UNDEFINED", With([](TiffFixture& f) { f.dateType = 7; }).Build(), std::nullopt},
      {"date offset past the end", With([](TiffFixture& f) { f.dateOffset = 0xFFFFFFFF; }).Build(), std::nullopt},
      {"huge date count reads only a bounded prefix",
       Padded(With([](TiffFixture& f) { f.dateCount = 0xFFFFFFFF; }).Build(), 64), kDate},
      {"huge date count on a short file", With([](TiffFixture& f) { f.dateCount = 0xFFFFFFFF; }).Build(), std::nullopt},
      {"date text ends at its first zero",
       With([](TiffFixture& f) { f.date = std::string("2024:03:17", 10) + '\0' + "12345678"; }).Build(),
       std::string("2024:03:17")},
      {"short date stored in the entry", With([](TiffFixture& f) {
                                           f.dateCount = 3;
                                           // A value of up to four bytes sits in the entry's
                                           // offset field itself. Stored little-endian, 0x00003132
                                           // is the bytes 32 31 00, which read as "21" and the
                                           // closing zero.
                                           f.dateOffset = 0x00003132;
                                         }).Build(),
       std::string("21")},
      {"text file", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, std::nullopt},
      {"wrong magic number", Bytes{'I', 'I', 43, 0, 8, 0, 0, 0, 0, 0}, std::nullopt},
      {"one byte", Bytes{0xFF}, std::nullopt},
      {"empty", Bytes{}, std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(ParsePhotoDate(row.bytes), row.expected) << row.label;
}

TEST(ParsePhotoDate, DirectoryCountBeyondTheDataIsNoDate) {
  // At 12 bytes an entry, 65,535 entries would need 786,420 bytes, far more than the fixture has.
  Bytes tiff = TiffFixture{}.Build();
  tiff[8] = 0xFF;  // IFD0 claims 65,535 entries
  tiff[9] = 0xFF;
  EXPECT_EQ(ParsePhotoDate(tiff), std::nullopt);
}

TEST(ParsePhotoDate, EveryCutOfAFileIsSafe) {
  const Bytes full = Jpeg({kJfif, ExifSegment(TiffFixture{}.Build()), kQuantTable, kScan});
  // The date's last byte (its zero) sits at: SOI, JFIF segment, segment header, Exif header, 88.
  const std::size_t dateEnd = 2 + kJfif.size() + 4 + 6 + 88;
  // Runs from the empty file to the whole one. A cut that loses just the date's closing zero must
  // already give no date, while cuts in the tables or image data behind it must not change the
  // result.
  for (std::size_t size = 0; size <= full.size(); ++size) {
    const auto date = ParsePhotoDate(std::span(full.data(), size));
    const std::optional<std::string> expected = size < dateEnd ? std::nullopt : std::optional<std::string>(kDate);
    EXPECT_EQ(date, expected) << size;
  }
}

TEST(ParsePhotoDate, CorruptedBytesNeverCrash) {
  const Bytes full = Jpeg({kJfif, ExifSegment(TiffFixture{}.Build()), kScan});
  for (std::size_t i = 0; i < full.size(); ++i) {
    // Tries zero, the largest positive signed byte and all bits set in each position, which upsets
    // lengths, types, counts and offsets in turn.
    for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
      Bytes changed = full;
      changed[i] = value;
      const auto date = ParsePhotoDate(changed);
      // The text itself cannot be predicted, since a changed byte may lie inside the date, so the
      // check is on its length; no date counts as length 0.
      EXPECT_LE(date.value_or("").size(), kMaxPhotoDateBytes);
    }
  }
}

using testing::Utc;
using testing::ZoneScope;

TEST(PhotoTimeFromDate, ReadsCameraLocalTime) {
  // The zone is spelled out as a POSIX rule, where -1 means one hour ahead of UTC. Summer time
  // starts on the last Sunday of March, the 31st in 2024, so 09:05 on 17 March is 08:05 UTC, and
  // 12:00:30 on 1 July is 10:00:30 UTC.
  ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
  struct Row {
    const char* label;
    std::string text;
    std::optional<FileTicks> expected;
  };
  // Two kinds of failure are kept apart: text too short to hold a full date gives nullopt, while
  // text of full length that is no valid date gives zero ticks.
  const Row rows[] = {
      {"winter", "2024:03:17 09:05:00", Utc(2024, 3, 17, 8, 5, 0)},
      {"summer", "2024:07:01 12:00:30", Utc(2024, 7, 1, 10, 0, 30)},
      {"other separators", "2024-07-01T12:00:30", Utc(2024, 7, 1, 10, 0, 30)},
      {"all zeros is a date that formats as nothing", "0000:00:00 00:00:00", FileTicks{0}},
      {"blank date", "    :  :     :  :  ", FileTicks{0}},
      {"13th month", "2024:13:01 00:00:00", FileTicks{0}},
      {"too short", "2024:03:17 09:05", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(PhotoTimeFromDate(row.text), row.expected) << row.label;
  // Still under the zone set above, so the fixture's date comes out one hour earlier in UTC.
  EXPECT_EQ(ParsePhotoTime(TiffFixture{}.Build()), Utc(2024, 3, 17, 8, 5, 0));
  EXPECT_EQ(ParsePhotoTime(Bytes{}), std::nullopt);
}

class PhotoFolder : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const Bytes& bytes) { return temp_.WriteBytes(name, bytes); }

  testing::TempFolder temp_;
  // Must stay below temp_: members are initialised in the order declared, and this one reads the
  // folder's path from it.
  const std::string folder_ = temp_.root().string();
};

TEST_F(PhotoFolder, ReadsFilesWithAnyName) {
  const Bytes jpeg = Jpeg({kJfif, ExifSegment(TiffFixture{}.Build()), kQuantTable, kScan});
  EXPECT_EQ(ReadPhotoDate(U16(Write("photo.jpg", jpeg))), kDate);
  // The bytes E9 74 E9 are not valid UTF-8, so the name has to survive the conversion to UTF-16
  // and back for the file to be found.
  EXPECT_EQ(ReadPhotoDate(U16(Write("\xE9t\xE9.jpg", jpeg))), kDate);
  EXPECT_EQ(ReadPhotoDate(U16(Write("raw.nef", TiffFixture{}.Build()))), kDate);
  EXPECT_EQ(ReadPhotoDate(U16(Write("plain.jpg", Jpeg({kJfif, kScan})))), std::nullopt);
  EXPECT_EQ(ReadPhotoDate(U16(folder_ + "/missing.jpg")), std::nullopt);
  EXPECT_EQ(ReadPhotoDate(U16(folder_)), std::nullopt);
  // With the zone at UTC the same date text gives 09:05 unshifted. It reads the photo.jpg written
  // at the top of this test.
  ZoneScope zone("UTC0");
  EXPECT_EQ(ReadPhotoTime(U16(folder_ + "/photo.jpg")), Utc(2024, 3, 17, 9, 5, 0));
}

TEST_F(PhotoFolder, PipeWithAPhotoNameDoesNotBlock) {
  const std::string path = folder_ + "/pipe.jpg";
  // Has to be an ASSERT: if no pipe were made, the missing file would also give no date and the
  // test would pass without checking anything. No writer opens the pipe, so a plain blocking open
  // for reading would hang here.
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  EXPECT_EQ(ReadPhotoDate(U16(path)), std::nullopt);
}

}  // namespace
}  // namespace velorin
