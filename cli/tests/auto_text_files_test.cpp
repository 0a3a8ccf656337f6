// velorin-cli preview on songs and pictures made by the tools users' files come from:
// `<mp3:...>` reads the tags of any audio file, `<p>` the date of any picture or video format.
#include <gtest/gtest.h>

#include <map>

#include "cli/preview_command.h"
#include "cli/tests/cli_binary.h"
#include "cli/tests/cli_output.h"
#include "testsupport/external_tool.h"
#include "testsupport/temp_folder.h"
#include "testsupport/zone_scope.h"

namespace velorin::cli {
namespace {

using testing::JsonLines;
using testing::Output;
using velorin::testing::MissingTool;
using velorin::testing::RunTool;
using velorin::testing::TempFolder;
using velorin::testing::Tool;

// Makes real songs, pictures and videos with external tools in a temporary folder, then checks the
// new names or the status that the preview gives them. The song and picture tests call RunPreview
// in this process with JSON output and look each result up by its old name; the video test runs
// the program as a process and compares its plain text. A test is skipped when a tool it needs is
// missing. Helper files used only as a source are deleted before the preview, because they would
// be listed too.
struct Result {
  std::string status;
  std::string newName;
};

// Previews the folder with an auto text that replaces each name; the result by old name.
std::map<std::string, Result> PreviewWithAutoText(const TempFolder& folder, const std::string& autoText) {
  ListOptions options;
  options.paths = {folder.root().string()};
  options.command.autoText = autoText;
  // The auto text takes the place of the name but the extension stays: a.mp3 still ends in .mp3 in
  // the expected names.
  options.command.position = "replace";
  options.json = true;
  const Output output =
      testing::Capture([&](std::ostream& out, std::ostream& err) { return RunPreview(options, out, err); });
  std::map<std::string, Result> results;
  for (const auto& line : JsonLines(output.out)) {
    // Lines without "old" describe no entry and are passed over. The map is keyed by old name
    // alone, so the previewed folder must not list one name twice.
    if (line.contains("old")) results[line["old"]] = {line["status"], line["new"]};
  }
  return results;
}

// A tool that fails marks the test as failed but does not stop it; the message names the program.
void MakeWith(const std::vector<std::string>& args) { EXPECT_EQ(RunTool(args), 0) << args[0]; }

TEST(PreviewOfFiles, TagsOfSongsFromTaggersAndEncoders) {
  if (const std::string missing =
          MissingTool({{"sox", "sox"}, {"lame", "lame"}, {"eyeD3", "eyed3"}, {"flac", "flac"}, {"metaflac", "flac"}});
      !missing.empty()) {
    GTEST_SKIP() << "needs " << missing;
  }
  TempFolder folder;
  // The name does not end in .wav, so sox is told the format with -t wav.
  const std::string tone = folder.PathOf("tone.wav.tmp");
  MakeWith({"sox", "-n", "-b", "16", "-e", "signed-integer", "-r", "44100", "-c", "1", "-t", "wav", tone, "synth",
            "0.2", "sine", "440"});
  for (const char* name : {"a.mp3", "b.mp3"}) MakeWith({"lame", "--quiet", tone, folder.PathOf(name)});
  // eyeD3 writes ID3v2.4 by default, in UTF-8 or, when asked, Latin-1.
  MakeWith({"eyeD3", "--no-color", "-t", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\xAD\x8C", "-a", "Aiko",
            "-n", "1", folder.PathOf("a.mp3")});
  // The title is cut into several literals because a hex escape takes in every hex digit after it:
  // the "c" and "d" that follow would otherwise become part of the escape.
  MakeWith({"eyeD3", "--no-color", "--encoding", "latin1", "-t",
            "\xC3\x9Cn\xC3\xAF"
            "c\xC3\xB6"
            "d\xC3\xA9 Song",
            "-a", "AC/DC", "-n", "2", folder.PathOf("b.mp3")});
  MakeWith({"flac", "-s", tone, "-o", folder.PathOf("c.flac")});
  MakeWith({"metaflac",
            "--set-tag=TITLE=Fl\xC3\xA4"
            "che",
            "--set-tag=ARTIST=Solo", "--set-tag=TRACKNUMBER=3", folder.PathOf("c.flac")});
  std::remove(tone.c_str());
  // The length is passed because the bytes contain zeros, at which a plain C string would end: 21
  // bytes before "AB", 23 in all.
  folder.WriteBytes("crash.mp3", std::string("ID3\x03\x00\x00\x00\x00\x00\x0dTIT2\x00\x00\x00\x03\x00\x80\x00"
                                             "AB",
                                             23));
  folder.File("notes.txt", "no song");

  const auto results = PreviewWithAutoText(folder, "<mp3:trackno> <mp3:title> (<mp3:artist>)");
  // Three songs, crash.mp3 and notes.txt; the tone is gone by now.
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results.at("a.mp3").newName, "01 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\xAD\x8C (Aiko).mp3");
  // A slash cannot be part of a file name, so the artist AC/DC comes out as AC_DC.
  EXPECT_EQ(results.at("b.mp3").newName,
            "02 \xC3\x9Cn\xC3\xAF"
            "c\xC3\xB6"
            "d\xC3\xA9 Song (AC_DC).mp3");
  // The track number is not padded here: 3 stays 3, while the files tagged by eyeD3 give 01 and
  // 02.
  EXPECT_EQ(results.at("c.flac").newName,
            "3 Fl\xC3\xA4"
            "che (Solo).flac");
  for (const char* name : {"a.mp3", "b.mp3", "c.flac"}) EXPECT_EQ(results.at(name).status, "Ready") << name;
  // A damaged tag and a file that is no song end the same way, and neither keeps the other files
  // from being Ready.
  EXPECT_EQ(results.at("crash.mp3").status, "MissingTag");
  EXPECT_EQ(results.at("notes.txt").status, "MissingTag");
}

TEST(PreviewOfFiles, DatesOfPicturesFromCommonTools) {
  const Tool convert{"/usr/bin/convert", "imagemagick"};
  if (const std::string missing =
          MissingTool({convert, {"exiftool", "libimage-exiftool-perl"}, {"heif-enc", "libheif-examples"}});
      !missing.empty()) {
    GTEST_SKIP() << "needs " << missing;
  }
  // A fixed zone keeps the expected hours independent of the machine's own.
  velorin::testing::ZoneScope zone("UTC0");
  TempFolder folder;
  // Returns the path so that the call can stand inside date(); convert picks the format from the
  // extension.
  auto picture = [&](const std::string& name) {
    MakeWith({convert.name, "-size", "32x32", "xc:Olive", folder.PathOf(name)});
    return folder.PathOf(name);
  };
  auto date = [&](const std::string& path, const char* when) {
    // Without -overwrite_original exiftool leaves a backup copy beside the picture, which would
    // add to the four results expected below.
    MakeWith({"exiftool", "-q", "-overwrite_original", std::string("-DateTimeOriginal=") + when, path});
  };
  date(picture("shot.png"), "2023:12:24 18:30:00");
  date(picture("shot.webp"), "2022:07:01 06:00:00");
  // The JPEG is dated before it is converted, so phone.heic has its date only from what heif-enc
  // carries over.
  const std::string jpeg = picture("phone.jpg.tmp.jpg");
  date(jpeg, "2024:03:17 09:05:00");
  MakeWith({"heif-enc", "-q", "50", jpeg, "-o", folder.PathOf("phone.heic")});
  std::remove(jpeg.c_str());
  // Gets no date: the preview must report that and not fall back on the time of the file.
  picture("undated.png");

  const auto results = PreviewWithAutoText(folder, "<p:yyyy-mm-dd hour.min>");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results.at("shot.png").newName, "2023-12-24 18.30.png");
  EXPECT_EQ(results.at("shot.webp").newName, "2022-07-01 06.00.webp");
  EXPECT_EQ(results.at("phone.heic").newName, "2024-03-17 09.05.heic");
  EXPECT_EQ(results.at("undated.png").status, "MissingPhotoTime");
}

TEST(PreviewOfFiles, DatesOfVideosFromFfmpeg) {
  if (const std::string missing = MissingTool({{"ffmpeg", "ffmpeg"}}); !missing.empty()) {
    GTEST_SKIP() << "needs " << missing;
  }
  // Fourteen hours east of UTC, 10:20 UTC is already the next day: the date is shown in
  // local time.
  velorin::testing::ZoneScope zone("ZZZ-14");
  TempFolder folder;
  for (const char* name : {"clip.mp4", "clip.mkv"}) {
    MakeWith({"ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i", "color=c=red:s=16x16:d=0.1", "-metadata",
              "creation_time=2021-06-01T10:20:30Z", folder.PathOf(name)});
  }
  // With no position given the text goes in front of the name, and its last space separates the
  // two.
  const Output output = testing::RunCliProcess({"preview", "--auto-text", "<p:yyyy-mm-dd> ", folder.root().string()});
  EXPECT_EQ(output.status, 0) << output.err;
  // 10:20:30 UTC plus 14 hours is 00:20:30 on 2 June. The .mkv comes first although it was made
  // second.
  EXPECT_EQ(output.out,
            "Ready\tclip.mkv\t2021-06-02 clip.mkv\n"
            "Ready\tclip.mp4\t2021-06-02 clip.mp4\n"
            "2 listed, 2 matched, 2 to rename: Ready\n");
}

}  // namespace
}  // namespace velorin::cli
