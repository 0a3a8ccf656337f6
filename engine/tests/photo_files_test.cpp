// Photo dates from pictures made by the tools users' pictures come from: ImageMagick
// writes the picture, exiftool the date (or the converter carries the camera's Exif
// over). HEIF files are also read through libheif, which must find the same date.
#include <gtest/gtest.h>

#include <functional>
#include <libheif/heif.h>
#include <memory>

#include "engine/photo_time.h"
#include "engine/tests/picture_bytes.h"
#include "platform/utf.h"
#include "testsupport/external_tool.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using velorin::testing::kDate;
using velorin::testing::MissingTool;
using velorin::testing::RunTool;
using velorin::testing::TempFolder;
using velorin::testing::Tool;

// A `convert` earlier on the PATH may be another program; ImageMagick's is this one.
const Tool kConvert{"/usr/bin/convert", "imagemagick"};
// The second string is the Debian package that provides the command.
const Tool kExiftool{"exiftool", "libimage-exiftool-perl"};
const Tool kHeifEnc{"heif-enc", "libheif-examples"};
const Tool kCjxl{"cjxl", "libjxl-tools"};

// A temporary folder with the steps for making a picture in it. Picture and Dated return the path
// they worked on, so the rows below can nest them: make, date, then convert.
class Darkroom {
 public:
  std::string Path(const std::string& name) const { return folder_.PathOf(name); }
  // args must not be empty, since its first element labels the failure. A failing tool is recorded
  // without stopping the row, because ASSERT cannot be used in the value-returning methods that
  // call this; the test checks for failures afterwards.
  void Run(const std::vector<std::string>& args) const { EXPECT_EQ(RunTool(args), 0) << args[0]; }
  // A small picture of the format the name says, made by ImageMagick.
  std::string Picture(const std::string& name) const {
    Run({kConvert.name, "-size", "64x48", "xc:SteelBlue", Path(name)});
    return Path(name);
  }
  // Edits the file in place and returns the same path. Without -overwrite_original exiftool would
  // leave a backup copy beside it. Extra options go before the date, and the path comes last.
  std::string Dated(const std::string& path, std::vector<std::string> options = {}) const {
    std::vector<std::string> args = {"exiftool", "-q", "-overwrite_original"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(std::string("-DateTimeOriginal=") + kDate);
    args.push_back(path);
    Run(args);
    return path;
  }
  std::string DatedJpeg() const { return Dated(Picture("camera.jpg")); }

 private:
  TempFolder folder_;
};

// The date as libheif hands out the primary picture's Exif item.
std::optional<std::string> DateThroughLibheif(const std::string& path) {
  // Owned from the start, so that each early return below frees the context.
  const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(), heif_context_free);
  if (heif_context_read_from_file(context.get(), path.c_str(), nullptr).code != heif_error_Ok) return std::nullopt;
  heif_image_handle* primary = nullptr;
  if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok) return std::nullopt;
  // Takes ownership once the call has succeeded. Being declared after the context, the handle is
  // released before it.
  const std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(primary,
                                                                                      heif_image_handle_release);
  heif_item_id id = 0;
  // There is room for one ID, and exactly one Exif block is required; a picture without any ends
  // here.
  if (heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), "Exif", &id, 1) != 1) return std::nullopt;
  std::vector<std::uint8_t> bytes(heif_image_handle_get_metadata_size(handle.get(), id));
  // The size is checked first, so the four bytes of the offset read below are there.
  if (bytes.size() < 4 || heif_image_handle_get_metadata(handle.get(), id, bytes.data()).code != heif_error_Ok) {
    return std::nullopt;
  }
  // The block starts with a big-endian offset counted from its own end. With an Exif header of 6
  // bytes in between, the TIFF begins at 4 + 6 = 10. The TIFF itself is parsed by the engine's own
  // code, so what libheif checks independently is the way through the container.
  return DateFromTiff(SpanSource(bytes), 4 + BigEndian32(bytes.data()));
}

// make runs after the tools are known to be present and returns the path of the picture to read.
// The name becomes part of the test's name, so it must be unique and hold nothing but letters,
// digits and underscores.
struct Row {
  const char* name;
  std::vector<Tool> tools;
  std::function<std::string(const Darkroom&)> make;
  bool heif = false;
};

// GoogleTest finds this by argument lookup; without it a row would be printed as a dump of its raw
// bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Rows with the same source format differ in who writes the Exif. Removing the JFIF segment in the
// second row leaves the Exif segment first in the file.
const Row kRows[] = {
    {"JpegWithJfifFirst", {kConvert, kExiftool}, [](const Darkroom& d) { return d.DatedJpeg(); }},
    {"JpegWithExifFirst",
     {kConvert, kExiftool},
     [](const Darkroom& d) { return d.Dated(d.Picture("camera.jpg"), {"-JFIF:all="}); }},
    {"Tiff", {kConvert, kExiftool}, [](const Darkroom& d) { return d.Dated(d.Picture("scan.tif")); }},
    {"PngDatedByExiftool", {kConvert, kExiftool}, [](const Darkroom& d) { return d.Dated(d.Picture("shot.png")); }},
    {"PngConvertedFromJpeg",
     {kConvert, kExiftool},
     [](const Darkroom& d) {
       // Here ImageMagick carries the JPEG's Exif into the PNG, whereas in the row above exiftool
       // writes it there directly.
       d.Run({kConvert.name, d.DatedJpeg(), d.Path("converted.png")});
       return d.Path("converted.png");
     }},
    {"Webp", {kConvert, kExiftool}, [](const Darkroom& d) { return d.Dated(d.Picture("shot.webp")); }},
    {"HeicFromJpeg",
     {kConvert, kExiftool, kHeifEnc},
     [](const Darkroom& d) {
       d.Run({"heif-enc", "-q", "50", d.DatedJpeg(), "-o", d.Path("phone.heic")});
       return d.Path("phone.heic");
     },
     true},
    {"AvifFromJpeg",
     {kConvert, kExiftool, kHeifEnc},
     [](const Darkroom& d) {
       // -A makes heif-enc write AV1 instead of HEVC.
       d.Run({"heif-enc", "-A", d.DatedJpeg(), "-o", d.Path("phone.avif")});
       return d.Path("phone.avif");
     },
     true},
    {"HeicDatedByExiftool",
     {kConvert, kExiftool, kHeifEnc},
     [](const Darkroom& d) {
       // The JPEG has no date yet, so the Exif item is added by exiftool to a finished HEIC rather
       // than by the encoder.
       d.Run({"heif-enc", "-q", "50", d.Picture("plain.jpg"), "-o", d.Path("plain.heic")});
       return d.Dated(d.Path("plain.heic"));
     },
     true},
    {"JxlFromJpeg",
     {kConvert, kExiftool, kCjxl},
     [](const Darkroom& d) {
       d.Run({"cjxl", d.DatedJpeg(), d.Path("camera.jxl")});
       return d.Path("camera.jxl");
     }},
    {"JxlDatedByExiftool",
     {kConvert, kExiftool, kCjxl},
     [](const Darkroom& d) {
       d.Run({"cjxl", d.Picture("plain.png"), d.Path("plain.jxl")});
       return d.Dated(d.Path("plain.jxl"), {"-m"});  // -m: let exiftool wrap the bare codestream in a container
     }},
};

class PhotoFiles : public ::testing::TestWithParam<Row> {};

TEST_P(PhotoFiles, GiveTheirDate) {
  const Row& row = GetParam();
  // Skips before the folder is made, so a machine without the tools reports the missing one
  // instead of failing.
  if (const std::string missing = MissingTool(row.tools); !missing.empty()) GTEST_SKIP() << "needs " << missing;
  Darkroom darkroom;
  const std::string path = row.make(darkroom);
  // If a tool failed, that is already reported; reading its missing or undated output would just
  // add a misleading second failure.
  if (HasFailure()) return;
  EXPECT_EQ(ReadPhotoDate(U16(path)), kDate);
  if (row.heif) {
    EXPECT_EQ(DateThroughLibheif(path), kDate);
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, PhotoFiles, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace velorin
