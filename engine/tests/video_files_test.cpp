// Video dates from files made by the tools users' videos come from: ffmpeg writes the
// video and its UTC creation time, exiftool a phone's local date with its offset. ffmpeg's
// AVI muxer writes no IDIT, so the test puts one into the header list of ffmpeg's file.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/photo_time.h"
#include "engine/tests/picture_bytes.h"
#include "platform/utf.h"
#include "testsupport/external_tool.h"
#include "testsupport/temp_folder.h"
#include "testsupport/utc_time.h"
#include "testsupport/zone_scope.h"

namespace velorin {
namespace {

using velorin::testing::Bytes;
using velorin::testing::LittleEndian;
using velorin::testing::MissingTool;
using velorin::testing::RunTool;
using velorin::testing::TempFolder;
using velorin::testing::Tool;
using velorin::testing::Utc;

const Tool kFfmpeg{"ffmpeg", "ffmpeg"};
const Tool kExiftool{"exiftool", "libimage-exiftool-perl"};

class Studio {
 public:
  std::string Path(const std::string& name) const { return folder_.PathOf(name); }
  void Run(const std::vector<std::string>& args) const { EXPECT_EQ(RunTool(args), 0) << args[0]; }
  // A tenth of a second of red, in the container the name says, with a UTC creation time
  // unless `creationTime` is empty.
  std::string Video(const std::string& name, std::vector<std::string> options = {},
                    const std::string& creationTime = "2021-06-01T10:20:30Z") const {
    std::vector<std::string> args = {"ffmpeg", "-y",    "-loglevel", "error",
                                     "-f",     "lavfi", "-i",        "color=c=red:s=16x16:d=0.1"};
    args.insert(args.end(), options.begin(), options.end());
    if (!creationTime.empty()) args.insert(args.end(), {"-metadata", "creation_time=" + creationTime});
    args.push_back(Path(name));
    Run(args);
    return Path(name);
  }
  std::string Tagged(const std::string& path, const std::string& assignment) const {
    Run({"exiftool", "-q", "-overwrite_original", assignment, path});
    return path;
  }

 private:
  TempFolder folder_;
};

// Puts an IDIT chunk at the end of the hdrl list of an AVI file, as cameras write it.
std::string WithIdit(const std::string& path, const std::string& text) {
  std::string bytes = velorin::testing::ReadFileBytes(path);
  if (bytes.size() < 24 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(12, 4, "LIST") != 0 ||
      bytes.compare(20, 4, "hdrl") != 0) {
    ADD_FAILURE() << "not an AVI with hdrl first: " << path;
    return path;
  }
  auto le32 = [&](std::size_t at) { return LittleEndian32(reinterpret_cast<const std::uint8_t*>(&bytes[at])); };
  auto put32 = [&](std::size_t at, std::uint64_t value) {
    const Bytes le = LittleEndian(value, 4);
    std::memcpy(&bytes[at], le.data(), 4);
  };
  std::string chunk = "IDIT" + std::string(4, '\0') + text;
  if (chunk.size() % 2) chunk.push_back('\0');
  std::memcpy(&chunk[4], LittleEndian(text.size(), 4).data(), 4);
  const std::uint32_t hdrlSize = le32(16);
  bytes.insert(20 + hdrlSize, chunk);
  put32(16, hdrlSize + chunk.size());
  put32(4, le32(4) + chunk.size());
  velorin::testing::WriteFileBytes(path, bytes);
  return path;
}

const FileTicks kUtc = Utc(2021, 6, 1, 10, 20, 30);
// 12:20:30 at +02:00 keeps its digits on New York's clock (EDT, -4).
const FileTicks kPhoneDigits = Utc(2021, 6, 1, 16, 20, 30);

struct Row {
  const char* name;
  std::vector<Tool> tools;
  std::function<std::string(const Studio&)> make;
  std::optional<FileTicks> expected;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row kRows[] = {
    {"Mp4", {kFfmpeg}, [](const Studio& s) { return s.Video("clip.mp4"); }, kUtc},
    {"Mov", {kFfmpeg}, [](const Studio& s) { return s.Video("clip.mov"); }, kUtc},
    {"M4v", {kFfmpeg}, [](const Studio& s) { return s.Video("clip.m4v"); }, kUtc},
    // ffmpeg's H.263, the 3GP default, takes no 16x16 picture.
    {"ThreeGp",
     {kFfmpeg},
     [](const Studio& s) {
       return s.Video("clip.3gp", {"-c:v", "mpeg4"});
     },
     kUtc},
    {"Mkv", {kFfmpeg}, [](const Studio& s) { return s.Video("clip.mkv"); }, kUtc},
    {"Webm", {kFfmpeg}, [](const Studio& s) { return s.Video("clip.webm"); }, kUtc},
    // A live stream's segment has an unknown size.
    {"MkvLive",
     {kFfmpeg},
     [](const Studio& s) {
       return s.Video("live.mkv", {"-c:v", "mpeg4", "-live", "1"});
     },
     kUtc},
    {"Mp4WithoutCreationTime", {kFfmpeg}, [](const Studio& s) { return s.Video("plain.mp4", {}, ""); }, std::nullopt},
    {"MkvWithoutDate", {kFfmpeg}, [](const Studio& s) { return s.Video("plain.mkv", {}, ""); }, std::nullopt},
    {"AviWithoutIdit", {kFfmpeg}, [](const Studio& s) { return s.Video("plain.avi"); }, std::nullopt},
    {"AviWithIdit",
     {kFfmpeg},
     [](const Studio& s) { return WithIdit(s.Video("camera.avi"), std::string("THU OCT 22 15:24:32 2009\n\0", 26)); },
     Utc(2009, 10, 22, 19, 24, 32)},
    {"AviWithExifFormIdit",
     {kFfmpeg},
     [](const Studio& s) { return WithIdit(s.Video("camera.avi"), "2009:10:22 15:24:32"); },
     Utc(2009, 10, 22, 19, 24, 32)},
    {"Mp4WithPhoneKeys",
     {kFfmpeg, kExiftool},
     [](const Studio& s) { return s.Tagged(s.Video("phone.mp4"), "-Keys:CreationDate=2021:06:01 12:20:30+02:00"); },
     kPhoneDigits},
    {"MovWithPhoneKeysAndNoCreationTime",
     {kFfmpeg, kExiftool},
     [](const Studio& s) {
       return s.Tagged(s.Video("phone.mov", {}, ""), "-Keys:CreationDate=2021:06:01 12:20:30+02:00");
     },
     kPhoneDigits},
    {"MovWithQuickTimeDay",
     {kFfmpeg, kExiftool},
     [](const Studio& s) {
       return s.Tagged(s.Video("camera.mov"), "-UserData:ContentCreateDate=2021:06:01 12:20:30+02:00");
     },
     kPhoneDigits},
    {"Mp4WithItemListDay",
     {kFfmpeg, kExiftool},
     [](const Studio& s) {
       return s.Tagged(s.Video("camera.mp4"), "-ItemList:ContentCreateDate=2021:06:01 12:20:30+02:00");
     },
     kPhoneDigits},
};

class VideoFiles : public ::testing::TestWithParam<Row> {};

TEST_P(VideoFiles, GiveTheirDate) {
  const Row& row = GetParam();
  if (const std::string missing = MissingTool(row.tools); !missing.empty()) GTEST_SKIP() << "needs " << missing;
  velorin::testing::ZoneScope zone("EST5EDT,M3.2.0,M11.1.0");
  Studio studio;
  const std::string path = row.make(studio);
  if (HasFailure()) return;
  EXPECT_EQ(ReadPhotoTime(U16(path)), row.expected);
  // The date is the video's own: no Exif date appears in any of them.
  EXPECT_EQ(ReadPhotoDate(U16(path)), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Tools, VideoFiles, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace velorin
