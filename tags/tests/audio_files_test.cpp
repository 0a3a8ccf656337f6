// The tag reader on files made by the tools users' files come from: taggers and
// encoders, and TagLib itself writing tags into the smallest file of its format.
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/asffile.h>
#include <taglib/mp4file.h>
#include <taglib/mpcfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/trueaudiofile.h>
#include <taglib/wavfile.h>

#include "platform/utf.h"
#include "tags/tests/audio_bytes.h"
#include "testsupport/external_tool.h"
#include "testsupport/temp_folder.h"

namespace velorin::tags::testing {
namespace {

using velorin::testing::FindTool;
using velorin::testing::MissingTool;
using velorin::testing::RunTool;
using velorin::testing::TempFolder;
using velorin::testing::Tool;

// The first text is the command that the rows run. The second differs from it where the program
// comes in a package of another name, as oggenc does in vorbis-tools.
const Tool kSox{"sox", "sox"};
const Tool kLame{"lame", "lame"};
const Tool kEyeD3{"eyeD3", "eyed3"};
const Tool kFlac{"flac", "flac"};
const Tool kMetaflac{"metaflac", "flac"};
const Tool kOggenc{"oggenc", "vorbis-tools"};
const Tool kOpusenc{"opusenc", "opus-tools"};
const Tool kSpeexenc{"speexenc", "speex"};
const Tool kWavpack{"wavpack", "wavpack"};

// Where a row's file is made: a folder with a short sine tone as a 16-bit WAV, which
// every encoder here takes (oggenc refuses sox's default WAV).
class Workshop {
 public:
  std::string Path(const std::string& name) const { return folder_.PathOf(name); }
  // The rate is part of the file name, so tones of two rates can lie side by side. Each call runs
  // sox again, so a row that uses this, directly or through Mp3(), has to list kSox among its
  // tools.
  std::string Tone(int rate = 44100) const {
    const std::string path = Path("tone" + std::to_string(rate) + ".wav");
    Run({"sox", "-n", "-b", "16", "-e", "signed-integer", "-r", std::to_string(rate), "-c", "1", path, "synth", "0.2",
         "sine", "440"});
    return path;
  }
  // The file has no tags yet; the eyeD3 rows write theirs into it in place and return the same
  // path.
  std::string Mp3() const {
    Run({"lame", "--quiet", Tone(), Path("song.mp3")});
    return Path("song.mp3");
  }
  // A failing command is recorded but stops nothing: the row still returns its path, and the test
  // body checks HasFailure before it reads the file.
  void Run(const std::vector<std::string>& args) const { EXPECT_EQ(RunTool(args), 0) << args[0]; }
  std::string Write(const std::string& name, const Bytes& bytes) const { return folder_.WriteBytes(name, bytes); }

 private:
  TempFolder folder_;
};

// What TagLib writes when it is given every property the reader looks at.
template <class File>
void TagWithTagLib(const std::string& path) {
  // The false keeps TagLib from reading audio properties, which the files made of little more than
  // a signature and zeros do not have.
  File file(path.c_str(), false);
  // A fatal assertion leaves only this function. The row that called it goes on to return its
  // path, and the test stops at HasFailure.
  ASSERT_TRUE(file.isValid()) << path;
  TagLib::PropertyMap properties;
  const auto set = [&](const char* key, const char* utf8) {
    // The encoding has to be named because TagLib takes plain char text as Latin-1, which would
    // turn C3 AF into two characters.
    properties[key] = TagLib::String(utf8, TagLib::String::UTF8);
  };
  set("TITLE", "T\xC3\xAFtle");
  set("SUBTITLE", "Sub");
  set("ARTIST", "Solo");
  set("ALBUMARTIST", "Ensemble");
  set("ALBUM", "Album");
  set("COMPOSER", "Comp");
  set("CONDUCTOR", "Cond");
  set("TRACKNUMBER", "7");
  // setProperties returns the properties it could not store, so an empty result means that the
  // format took all eight.
  EXPECT_TRUE(file.setProperties(properties).isEmpty());
  ASSERT_TRUE(file.save()) << path;
}

// For the formats read by property name, where FillFromProperties asks for ALBUMARTIST before
// ARTIST: Ensemble fills the slot and Solo finds it taken.
const Slots kTagLibWritten = {u"Album", u"Comp", u"T\u00EFtle", u"Sub", u"Ensemble", u"Cond", u"7"};
// TagLib writes ID3v2 frames in the order of its property names, TPE2 (ALBUMARTIST)
// before TPE1 (ARTIST): the later one, the soloist, is the artist.
const Slots kTagLibWrittenId3 = {u"Album", u"Comp", u"T\u00EFtle", u"Sub", u"Solo", u"Cond", u"7"};

// An MP4 box: its size counts the eight bytes of size and type as well, so a box with an empty
// body says 8.
Bytes Box(const std::string& type, const Bytes& body) {
  return BigEndian(static_cast<std::uint32_t>(8 + body.size()), 4) + Ascii(type) + body;
}

// One case of the test: `make` runs only once the tools are found, and returns the path of the
// file to read. `expected` holds the texts in slot order, with an empty text for a slot that must
// stay empty.
struct Row {
  const char* name;
  std::vector<Tool> tools;
  std::function<std::string(const Workshop&)> make;
  Slots expected;
};

const Row kRows[] = {
    {"EyeD3V24Utf8",
     {kSox, kLame, kEyeD3},
     [](const Workshop& w) {
       const std::string mp3 = w.Mp3();
       // Both artist frames are written, and the band (TPE2) is expected over the artist (TPE1).
       // The track number 5 is expected as 05 because eyeD3 pads it to two digits and the reader
       // keeps the text as it stands.
       w.Run({"eyeD3",
              "--no-color",
              "--to-v2.4",
              "-t",
              "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\xAD\x8C",
              "-a",
              "Artist A",
              "-b",
              "Band B",
              "-A",
              "Album",
              "-n",
              "5",
              "--composer",
              "Comp",
              "--text-frame",
              "TIT3:Sub",
              "--text-frame",
              "TPE3:Cond",
              mp3});
       return mp3;
     },
     {u"Album", u"Comp", u"\u65E5\u672C\u8A9E\u306E\u6B4C", u"Sub", u"Band B", u"Cond", u"05"}},
    {"EyeD3V24Latin1",
     {kSox, kLame, kEyeD3},
     [](const Workshop& w) {
       const std::string mp3 = w.Mp3();
       // The title is split into several literals because a hex escape takes every hex digit that
       // follows: "\xAF" directly before "c" would be read as one longer escape.
       w.Run({"eyeD3", "--no-color", "--to-v2.4", "--encoding", "latin1", "-t",
              "\xC3\x9Cn\xC3\xAF"
              "c\xC3\xB6"
              "d\xC3\xA9 Song",
              "-a", "Artist A", "-n", "3", mp3});
       return mp3;
     },
     {u"", u"", u"\u00DCn\u00EFc\u00F6d\u00E9 Song", u"", u"Artist A", u"", u"03"}},
    {"EyeD3V24Utf16Be",
     {kSox, kLame, kEyeD3},
     [](const Workshop& w) {
       const std::string mp3 = w.Mp3();
       // The last character lies beyond U+FFFF, so in UTF-16 it is the pair D83C DFB5, and both
       // halves have to arrive in the right byte order.
       w.Run({"eyeD3", "--no-color", "--to-v2.4", "--encoding", "utf16-be", "-t", "Caf\xC3\xA9 \xF0\x9F\x8E\xB5", mp3});
       return mp3;
     },
     Only(VELOTAGS_TITLE, u"Caf\u00E9 \U0001F3B5")},
    {"EyeD3V23",
     {kSox, kLame, kEyeD3},
     [](const Workshop& w) {
       const std::string mp3 = w.Mp3();
       // ID3v2.3 uses a slash to separate several values in one field, but the expected artist is
       // the whole "AC/DC".
       w.Run({"eyeD3", "--no-color", "--to-v2.3", "-t",
              "\xC3\x9Cn\xC3\xAF"
              "c\xC3\xB6"
              "d\xC3\xA9 Song",
              "-a", "AC/DC", "-A", "Album", "-n", "12", mp3});
       return mp3;
     },
     {u"Album", u"", u"\u00DCn\u00EFc\u00F6d\u00E9 Song", u"", u"AC/DC", u"", u"12"}},
    {"EyeD3V11",
     {kSox, kLame, kEyeD3},
     [](const Workshop& w) {
       const std::string mp3 = w.Mp3();
       // Covers the ID3v1 path. The track number is a single byte there and FillFromId3v1 writes
       // it out as a plain number, so 9 has no leading zero, unlike the 05 and 03 of the ID3v2.4
       // rows.
       w.Run({"eyeD3", "--no-color", "--to-v1.1", "-t", "Old tag", "-a", "Artist", "-A", "Album", "-n", "9", mp3});
       return mp3;
     },
     {u"Album", u"", u"Old tag", u"", u"Artist", u"", u"9"}},
    {"LameOwnTags",
     {kSox, kLame},
     [](const Workshop& w) {
       w.Run({"lame", "--quiet", "--tt", "Lame title", "--ta", "Lame artist", "--tl", "Lame album", "--tn", "4",
              w.Tone(), w.Path("lame.mp3")});
       return w.Path("lame.mp3");
     },
     {u"Lame album", u"", u"Lame title", u"", u"Lame artist", u"", u"4"}},
    {"FlacAndMetaflac",
     {kSox, kFlac, kMetaflac},
     [](const Workshop& w) {
       const std::string flac = w.Path("song.flac");
       w.Run({"flac", "-s", w.Tone(), "-o", flac});
       // Sets all eight properties, so that Ensemble has to win over Solo in a Vorbis comment too.
       // The title is split before "che" because the c would otherwise join the hex escape.
       w.Run({"metaflac",
              "--set-tag=TITLE=Fl\xC3\xA4"
              "che",
              "--set-tag=SUBTITLE=Sub", "--set-tag=ARTIST=Solo", "--set-tag=ALBUMARTIST=Ensemble",
              "--set-tag=ALBUM=Album", "--set-tag=COMPOSER=Comp", "--set-tag=CONDUCTOR=Cond", "--set-tag=TRACKNUMBER=2",
              flac});
       return flac;
     },
     {u"Album", u"Comp", u"Fl\u00E4che", u"Sub", u"Ensemble", u"Cond", u"2"}},
    {"OggFlac",
     {kSox, kFlac},
     [](const Workshop& w) {
       // The same encoder, but with the FLAC stream inside an Ogg container. There is no
       // ALBUMARTIST, so the artist slot falls back to ARTIST.
       w.Run({"flac", "-s", "--ogg", "-T", "TITLE=Ogg FLAC", "-T", "ARTIST=Solo", w.Tone(), "-o", w.Path("song.oga")});
       return w.Path("song.oga");
     },
     {u"", u"", u"Ogg FLAC", u"", u"Solo", u"", u""}},
    {"Oggenc",
     {kSox, kOggenc},
     [](const Workshop& w) {
       // The composer goes in through -c, which takes any KEY=value comment.
       w.Run({"oggenc", "-Q", "-t", "Vorbis \xC3\xA9t\xC3\xA9", "-a", "Solo", "-l", "Album", "-N", "3", "-c",
              "COMPOSER=Comp", w.Tone(), "-o", w.Path("song.ogg")});
       return w.Path("song.ogg");
     },
     {u"Album", u"Comp", u"Vorbis \u00E9t\u00E9", u"", u"Solo", u"", u"3"}},
    {"Opusenc",
     {kSox, kOpusenc},
     [](const Workshop& w) {
       w.Run({"opusenc", "--quiet", "--title", "Opus", "--artist", "Solo", "--album", "Album", "--tracknumber", "8",
              "--comment", "CONDUCTOR=Cond", w.Tone(), w.Path("song.opus")});
       return w.Path("song.opus");
     },
     {u"Album", u"", u"Opus", u"", u"Solo", u"Cond", u"8"}},
    {"Speexenc",
     {kSox, kSpeexenc},
     [](const Workshop& w) {
       // Speex is made for 8, 16 and 32 kHz, so this tone is not at the default 44.1 kHz.
       w.Run({"speexenc", "--title", "Speex", "--author", "Solo", w.Tone(16000), w.Path("song.spx")});
       return w.Path("song.spx");
     },
     // speexenc writes the artist as "author", which no other format uses for it.
     Only(VELOTAGS_TITLE, u"Speex")},
    {"Wavpack",
     {kSox, kWavpack},
     [](const Workshop& w) {
       // These become APE items, whose key for the track number is Track. TagLib's property map
       // gives it as TRACKNUMBER, the name FillFromProperties looks up.
       w.Run({"wavpack", "-q", "-w", "Title=WavPack", "-w", "Artist=Solo", "-w", "Album=Album", "-w", "Track=6",
              w.Tone(), "-o", w.Path("song.wv")});
       return w.Path("song.wv");
     },
     {u"Album", u"", u"WavPack", u"", u"Solo", u"", u"6"}},
    {"M4aByTagLib",
     {},
     [](const Workshop& w) {
       // A skeleton without any sound. The moov box has to be there, as TagLib stores the tag
       // inside it.
       const std::string path = w.Write("song.m4a", Box("ftyp", Ascii("M4A ") + BigEndian(0, 4) + Ascii("M4A isom")) +
                                                        Box("moov", Box("mvhd", Bytes(100, 0))) + Box("mdat", {}));
       TagWithTagLib<TagLib::MP4::File>(path);
       return path;
     },
     kTagLibWritten},
    {"WmaByTagLib",
     {},
     [](const Workshop& w) {
       // AsfFile() without arguments has no tag objects, so all the texts read back come from what
       // TagLib adds.
       const std::string path = w.Write("song.wma", AsfFile());
       TagWithTagLib<TagLib::ASF::File>(path);
       return path;
     },
     kTagLibWritten},
    {"ApeByTagLib",
     {},
     [](const Workshop& w) {
       // Only the four letters at the start mark the format; the zeros after them are no real
       // header. The Musepack and TrueAudio rows are built in the same way.
       const std::string path = w.Write("song.ape", Ascii("MAC ") + Bytes(60, 0));
       TagWithTagLib<TagLib::APE::File>(path);
       return path;
     },
     kTagLibWritten},
    {"MusepackByTagLib",
     {},
     [](const Workshop& w) {
       const std::string path = w.Write("song.mpc", Ascii("MPCK") + Bytes(60, 0));
       TagWithTagLib<TagLib::MPC::File>(path);
       return path;
     },
     kTagLibWritten},
    {"TrueAudioByTagLib",
     {},
     [](const Workshop& w) {
       const std::string path = w.Write("song.tta", Ascii("TTA1") + Bytes(60, 0));
       // Unlike APE and Musepack, TrueAudio gets its properties as an ID3v2 tag, so frame order
       // decides the artist and Solo is expected.
       TagWithTagLib<TagLib::TrueAudio::File>(path);
       return path;
     },
     kTagLibWrittenId3},
    {"SoxWavByTagLib",
     {kSox},
     [](const Workshop& w) {
       const std::string path = w.Tone();
       // Tags the tone itself, in place. The ID3v2 tag becomes a chunk, which FindTagChunks looks
       // for with little-endian sizes; the AIFF row is the big-endian counterpart.
       TagWithTagLib<TagLib::RIFF::WAV::File>(path);
       return path;
     },
     kTagLibWrittenId3},
    {"SoxAiffByTagLib",
     {kSox},
     [](const Workshop& w) {
       const std::string path = w.Path("song.aiff");
       // sox picks the output format by the file extension, so the name has to end in .aiff.
       w.Run({"sox", w.Tone(), path});
       TagWithTagLib<TagLib::RIFF::AIFF::File>(path);
       return path;
     },
     kTagLibWrittenId3},
};

// GoogleTest finds this by argument type, so it must stay in Row's namespace; without it a failure
// would print the row as raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class AudioFiles : public ::testing::TestWithParam<Row> {};

TEST_P(AudioFiles, GiveTheirTags) {
  const Row& row = GetParam();
  // Checked before anything is made, so a machine without the tools skips the row instead of
  // failing it.
  if (const std::string missing = MissingTool(row.tools); !missing.empty()) {
    GTEST_SKIP() << "needs " << missing;
  }
  Workshop workshop;
  const std::string path = row.make(workshop);
  // Failures inside `make` do not end this function by themselves. Stopping here keeps a half-made
  // file from adding misleading slot mismatches to the real cause.
  if (HasFailure()) return;
  const Reading reading = ReadFile(path);
  EXPECT_EQ(reading.result, VELOTAGS_READ);
  for (int slot = 0; slot < VELOTAGS_SLOT_COUNT; ++slot) {
    // Both sides are compared as UTF-8 so that a mismatch prints as readable text.
    EXPECT_EQ(Utf16ToUtf8(reading.slots[slot]), Utf16ToUtf8(row.expected[slot])) << "slot " << slot;
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Tools, AudioFiles, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

TEST(AudioFileReading, FilesThatAreNoSongsGiveNothing) {
  TempFolder folder;
  const std::string pipe = folder.PathOf("pipe.mp3");
  // Opening a pipe for reading normally waits for a writer, and none comes here: a reader that
  // simply opened it would hang this test rather than fail it.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  folder.Folder("folder.mp3");
  const std::string text = folder.WriteBytes("notes.mp3.txt", Ascii("no song"));
  for (const std::string& path : {pipe, folder.PathOf("folder.mp3"), folder.PathOf("missing.mp3"), text}) {
    const Reading reading = ReadFile(path);
    // A missing file counts as not audio too, not as VELOTAGS_FAILED.
    EXPECT_EQ(reading.result, VELOTAGS_NOT_AUDIO) << path;
    // ReadFile builds the slots whatever the result is, so this also checks that all seven lengths
    // are zero when nothing was read.
    EXPECT_EQ(reading.slots, Slots(7)) << path;
  }
}

TEST(AudioFileReading, AnyFileNameOpens) {
  TempFolder folder;
  // The name is Latin-1 with a byte FF, which no UTF-8 text contains, so it opens only if the
  // path's bytes reach the system unchanged.
  const std::string path =
      folder.WriteBytes("\xE9t\xE9 \xFF.mp3", Id3v2(4, {{"TIT2", Latin1Field(u"Summer")}}) + MpegFrames(2));
  EXPECT_EQ(ReadFile(path).slots, Only(VELOTAGS_TITLE, u"Summer"));
}

}  // namespace
}  // namespace velorin::tags::testing
