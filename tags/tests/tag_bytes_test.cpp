// The tag reader on audio files written byte by byte: every ID3v2 version and text
// encoding, frame order, ID3v1, malformed and cut-off tags, and formats told by content.
#include <gtest/gtest.h>

#include <zlib.h>

#include "platform/utf.h"
#include "tags/tests/audio_bytes.h"

namespace velorin::tags::testing {
namespace {

// Mixes accented letters, two CJK characters and one character outside the 16-bit range, which
// takes a surrogate pair: 13 UTF-16 units but 23 bytes in UTF-8. A reader that confuses units with
// bytes, or halves the pair, fails the rows that use it.
const std::u16string kUnicodeTitle = u"\u00DCn\u00EFc\u00F6d\u00E9 \u65E5\u672C \U0001F3B5";

// The tag comes first because an ID3v2 tag is looked for at the start of a file, and the MPEG
// frames after it make the whole recognisable as audio by content. An ID3v1 tag belongs at the
// very end, so the rows append it to this result.
Bytes Song(const Bytes& tag) { return tag + MpegFrames(3); }

// Builds the body of a compressed v2.3 frame: the size field, then the zlib data. The frame that
// carries it must also have flag 0x0080 set, or the reader would take these bytes for plain text.
Bytes Compressed(const Bytes& body) {
  // `size` goes in as the room available and comes back as the length written. It starts at zlib's
  // worst case, as small bodies can grow when compressed.
  uLongf size = compressBound(body.size());
  Bytes out(size);
  compress2(out.data(), &size, body.data(), body.size(), 9);
  // Drops the unused end of the buffer; otherwise the frame would carry stray zeros after the zlib
  // stream.
  out.resize(size);
  // For Latin-1 "Packed" the body is one encoding byte and six letters, so the field reads 0, 0,
  // 0, 7.
  return BigEndian(static_cast<std::uint32_t>(body.size()), 4) + out;  // v2.3: the inflated size first
}

// Bytes that do not shrink when compressed, so the frame stays large.
Bytes Noise(std::size_t size) {
  Bytes out(size);
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::uint32_t state = 12345;
  // The unsigned state wraps at 32 bits by design. The byte is taken from bits 16 to 23 because
  // the low bits of such a generator repeat after a few steps. The first state is 3554416254,
  // which gives 0xDC.
  for (auto& b : out) b = static_cast<std::uint8_t>((state = state * 1103515245 + 12345) >> 16);
  return out;
}

// A zero after every 0xFF, as ID3v2 unsynchronisation writes it.
Bytes Unsynchronised(const Bytes& bytes) {
  Bytes out;
  for (std::uint8_t b : bytes) {
    out.push_back(b);
    if (b == 0xFF) out.push_back(0);
  }
  return out;
}

// The parameters follow the order of `velotags_slot`, which is also the order of the list
// returned. They all have one type, so two swapped arguments compile and only show up as a failing
// row.
Slots Tags(std::u16string album, std::u16string composer, std::u16string title, std::u16string subtitle,
           std::u16string artist, std::u16string conductor, std::u16string track) {
  return {album, composer, title, subtitle, artist, conductor, track};
}

// ASF content description (title "T") and extended content description objects.
const Bytes kAsfTitle =
    AsfObject({0x33, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11, 0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C},
              LittleEndian(4, 2) + Bytes(8, 0) + Bytes{'T', 0, 0, 0});
// Just the object's identifier: the row that uses it adds the body, while `kAsfTitle` is a
// complete object.
const Bytes kAsfAttributes = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11,
                              0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50};

// One file and what reading it must give. `slots` needs an entry for every slot, since the check
// indexes all of them; `Slots(7)` stands for no texts at all.
struct Row {
  const char* label;
  Bytes bytes;
  // Null when the bytes are to be read without any file name.
  const char* name;
  // `VELOTAGS_READ` together with empty slots is a valid expectation: an audio file with no text
  // that could be read.
  int result;
  Slots slots;
};

// Each row's bytes go through the reader in memory, and both the result and all seven slots are
// compared. The slots expected to be empty matter as much as the filled ones: they catch a text
// put in the wrong place.
TEST(TagBytes, EachRowReadsAsExpected) {
  // The pair takes units 259 and 260, counted from 0, so a plain cut at 260 would keep only its
  // first half. The expected text therefore has 259 units.
  const std::u16string longTitle = std::u16string(259, u'x') + u"\U0001F3B5yy";  // a pair across the cut at 260
  // Only the frames are unsynchronised, not the ten-byte header. The header's first six bytes are
  // kept and its size is written anew, because the one 0xFF in the title makes the body a byte
  // longer. Left as it was, the size would cut off the last letter of "Lead".
  const Bytes v23Unsynchronised = [] {
    const Bytes tag = Id3v2(3, {{"TIT2", Latin1Field(u"\u00FFx")}, {"TPE1", Latin1Field(u"Lead")}}, 0x80);
    return Bytes(tag.begin(), tag.begin() + 6) +
           SyncSafe(static_cast<std::uint32_t>(Unsynchronised(Bytes(tag.begin() + 10, tag.end())).size())) +
           Unsynchronised(Bytes(tag.begin() + 10, tag.end()));
  }();
  // A frame's third value is its flags: in v2.3 0x0080 means compressed and 0x0040 encrypted; in
  // v2.4 0x0003 means unsynchronised with a data length, which counts the bytes before the zeros
  // went in (4, though 5 follow). The 23-byte row is a ten-byte tag header, a ten-byte frame
  // header and three bytes of body, one fewer than the size field needs. In the WMA row with the
  // false count, even the good title is given up, yet the file still counts as audio.
  const Row rows[] = {
      {"v2.4 UTF-8, as eyeD3 writes by default",
       Song(Id3v2(4, {{"TIT2", Utf8Field("\xC3\x9Cn\xC3\xAF"
                                         "c\xC3\xB6"
                                         "d\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB5")},
                      {"TPE1", Utf8Field("Bj\xC3\xB6rk")},
                      {"TRCK", Utf8Field("05")}})),
       "song.mp3", VELOTAGS_READ, Tags(u"", u"", kUnicodeTitle, u"", u"Bj\u00F6rk", u"", u"05")},
      {"v2.4 Latin-1", Song(Id3v2(4, {{"TIT2", Latin1Field(u"\u00DCn\u00EFc\u00F6d\u00E9 Song")}})), "song.mp3",
       VELOTAGS_READ, Only(VELOTAGS_TITLE, u"\u00DCn\u00EFc\u00F6d\u00E9 Song")},
      {"v2.3 UTF-16, byte order mark, little-endian",
       Song(Id3v2(3, {{"TIT2", Utf16Field(kUnicodeTitle, false, Bom::LittleEndian)}})), "song.mp3", VELOTAGS_READ,
       Only(VELOTAGS_TITLE, kUnicodeTitle)},
      {"v2.3 UTF-16, byte order mark, big-endian",
       Song(Id3v2(3, {{"TIT2", Utf16Field(kUnicodeTitle, true, Bom::BigEndian)}})), "song.mp3", VELOTAGS_READ,
       Only(VELOTAGS_TITLE, kUnicodeTitle)},
      {"v2.3 UTF-16 without byte order mark, little-endian",
       Song(Id3v2(3, {{"TIT2", Utf16Field(u"T\u00EDtulo \u65E5", false, Bom::None)}})), "song.mp3", VELOTAGS_READ,
       Only(VELOTAGS_TITLE, u"T\u00EDtulo \u65E5")},
      {"v2.3 UTF-16 without byte order mark, big-endian",
       Song(Id3v2(3, {{"TIT2", Utf16Field(u"T\u00EDtulo \u65E5", true, Bom::None)}})), "song.mp3", VELOTAGS_READ,
       Only(VELOTAGS_TITLE, u"T\u00EDtulo \u65E5")},
      {"v2.4 UTF-16BE", Song(Id3v2(4, {{"TIT2", Utf16Field(kUnicodeTitle, true, Bom::None, 2)}})), "song.mp3",
       VELOTAGS_READ, Only(VELOTAGS_TITLE, kUnicodeTitle)},
      {"v2.2 frames",
       Song(Id3v2(2, {{"TT2", Latin1Field(u"Caf\u00E9")},
                      {"TP1", Utf16Field(u"Lead", false, Bom::LittleEndian)},
                      {"TAL", Latin1Field(u"Blue")},
                      {"TCM", Latin1Field(u"Comp")},
                      {"TT3", Latin1Field(u"Live")},
                      {"TP3", Latin1Field(u"Cond")},
                      {"TRK", Latin1Field(u"3/12")}})),
       "song.mp3", VELOTAGS_READ, Tags(u"Blue", u"Comp", u"Caf\u00E9", u"Live", u"Lead", u"Cond", u"3/12")},
      {"all seven frames, and others",
       Song(Id3v2(4, {{"TALB", Latin1Field(u"Blue")},
                      {"TYER", Latin1Field(u"1971")},
                      {"TCOM", Latin1Field(u"J. Mitchell")},
                      {"TIT2", Latin1Field(u"California")},
                      {"TIT3", Latin1Field(u"Live")},
                      {"TPE1", Latin1Field(u"AC/DC")},
                      {"TPE3", Latin1Field(u"Nobody")},
                      {"TRCK", Latin1Field(u"03/12")},
                      {"COMM", Latin1Field(u"eng\0note")}})),
       "song.mp3", VELOTAGS_READ, Tags(u"Blue", u"J. Mitchell", u"California", u"Live", u"AC/DC", u"Nobody", u"03/12")},
      {"TPE2 after TPE1: the band is the artist",
       Song(Id3v2(3, {{"TPE1", Latin1Field(u"Lead")}, {"TPE2", Latin1Field(u"Band")}})), "song.mp3", VELOTAGS_READ,
       Only(VELOTAGS_ARTIST, u"Band")},
      {"TPE1 after TPE2: the lead is the artist",
       Song(Id3v2(3, {{"TPE2", Latin1Field(u"Band")}, {"TPE1", Latin1Field(u"Lead")}})), "song.mp3", VELOTAGS_READ,
       Only(VELOTAGS_ARTIST, u"Lead")},
      {"a later empty frame changes nothing",
       Song(Id3v2(3, {{"TPE1", Latin1Field(u"Lead")}, {"TPE2", Latin1Field(u"")}})), "song.mp3", VELOTAGS_READ,
       Only(VELOTAGS_ARTIST, u"Lead")},
      {"v2.4 list of texts: the first", Song(Id3v2(4, {{"TIT2", Bytes{3} + Ascii(std::string("one\0two", 7))}})),
       "song.mp3", VELOTAGS_READ, Only(VELOTAGS_TITLE, u"one")},
      {"text ends at its first zero", Song(Id3v2(3, {{"TIT2", Latin1Field(std::u16string(u"ab\0cd", 5))}})), "song.mp3",
       VELOTAGS_READ, Only(VELOTAGS_TITLE, u"ab")},
      {"300 characters are cut to 260", Song(Id3v2(3, {{"TIT2", Latin1Field(std::u16string(300, u'\u00E9'))}})),
       "song.mp3", VELOTAGS_READ, Only(VELOTAGS_TITLE, std::u16string(260, u'\u00E9'))},
      {"a cut never splits a surrogate pair",
       Song(Id3v2(4, {{"TIT2", Utf16Field(longTitle, false, Bom::LittleEndian)}})), "song.mp3", VELOTAGS_READ,
       Only(VELOTAGS_TITLE, longTitle.substr(0, 259))},
      {"UTF-8 frame holding Latin-1 bytes", Song(Id3v2(4, {{"TIT2", Utf8Field("Caf\xE9 \xC3\xA9t\xC3\xA9")}})),
       "song.mp3", VELOTAGS_READ, Only(VELOTAGS_TITLE, u"Caf\u00E9 \u00E9t\u00E9")},
      {"ID3v1.1 only", MpegFrames(3) + Id3v1("Title", "Artist", "Album", 7), "song.mp3", VELOTAGS_READ,
       Tags(u"Album", u"", u"Title", u"", u"Artist", u"", u"7")},
      {"ID3v1 fills what ID3v2 lacks",
       Song(Id3v2(3, {{"TIT2", Latin1Field(u"Long title of v2")}})) + Id3v1("Short", "Artist", "Album", 2), "song.mp3",
       VELOTAGS_READ, Tags(u"Album", u"", u"Long title of v2", u"", u"Artist", u"", u"2")},
      {"23 bytes: a compressed frame shorter than its size field",
       Ascii(std::string("ID3\x03\x00\x00\x00\x00\x00\x0dTIT2\x00\x00\x00\x03\x00\x80\x00"
                         "AB",
                         23)),
       "crash.mp3", VELOTAGS_READ, Slots(7)},
      {"small compressed frame is inflated",
       Song(Id3v2(3, {{"TIT2", Compressed(Latin1Field(u"Packed")), 0x0080}, {"TPE1", Latin1Field(u"Lead")}})),
       "song.mp3", VELOTAGS_READ, Tags(u"", u"", u"Packed", u"", u"Lead", u"", u"")},
      {"large compressed frame is skipped, the next one read",
       Song(Id3v2(3, {{"TIT2", Compressed(Latin1Field(u"x") + Noise(4000)), 0x0080}, {"TPE1", Latin1Field(u"Lead")}})),
       "song.mp3", VELOTAGS_READ, Only(VELOTAGS_ARTIST, u"Lead")},
      {"encrypted frame is not read",
       Song(Id3v2(3, {{"TIT2", Bytes{0x80} + Latin1Field(u"Secret"), 0x0040}, {"TPE1", Latin1Field(u"Lead")}})),
       "song.mp3", VELOTAGS_READ, Only(VELOTAGS_ARTIST, u"Lead")},
      {"v2.4 frame unsynchronisation and data length",
       Song(Id3v2(4, {{"TIT2", SyncSafe(4) + Unsynchronised(Latin1Field(u"\u00FFes")), 0x0003}})), "song.mp3",
       VELOTAGS_READ, Only(VELOTAGS_TITLE, u"\u00FFes")},
      {"v2.3 whole-tag unsynchronisation", Song(v23Unsynchronised), "song.mp3", VELOTAGS_READ,
       Tags(u"", u"", u"\u00FFx", u"", u"Lead", u"", u"")},
      {"frame larger than its tag",
       Song(Bytes{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20} + Ascii("TIT2") + BigEndian(1000, 4) + Bytes{0, 0} +
            Latin1Field(u"Lost") + Bytes(1, 0)),
       "song.mp3", VELOTAGS_READ, Slots(7)},
      {"FLAC called .mp3 is read as FLAC",
       Flac({"TITLE=Flac title", "ARTIST=Solo", "ALBUMARTIST=Ensemble", "TRACKNUMBER=4", "COMPOSER=C", "CONDUCTOR=D",
             "SUBTITLE=S", "ALBUM=A"}),
       "song.mp3", VELOTAGS_READ, Tags(u"A", u"C", u"Flac title", u"S", u"Ensemble", u"D", u"4")},
      {"FLAC with an ID3v2 tag before it", Id3v2(3, {{"TIT2", Latin1Field(u"From ID3")}}) + Flac({"ARTIST=Solo"}),
       "song.flac", VELOTAGS_READ, Tags(u"", u"", u"From ID3", u"", u"Solo", u"", u"")},
      {"MP3 without any name", Song(Id3v2(4, {{"TIT2", Latin1Field(u"Nameless")}})), nullptr, VELOTAGS_READ,
       Only(VELOTAGS_TITLE, u"Nameless")},
      {"MP3 called .jpg", Song(Id3v2(4, {{"TIT2", Latin1Field(u"Misnamed")}})), "cover.jpg", VELOTAGS_READ,
       Only(VELOTAGS_TITLE, u"Misnamed")},
      {"junk before the first frame, named .mp3", Bytes(100, 0x20) + MpegFrames(3) + Id3v1("T", "", "", 0), "song.mp3",
       VELOTAGS_READ, Only(VELOTAGS_TITLE, u"T")},
      {"the same named .dat is no audio", Bytes(100, 0x20) + MpegFrames(3) + Id3v1("T", "", "", 0), "song.dat",
       VELOTAGS_NOT_AUDIO, Slots(7)},
      {"WAV with an ID3 chunk and an INFO list",
       Wav(InfoList({{"INAM", "Info title"}, {"IART", "Info artist"}, {"IPRD", "Info album"}}) +
           RiffChunk("id3 ", Id3v2(3, {{"TIT2", Utf16Field(u"Wave \u00E9", false, Bom::LittleEndian)}}), false)),
       "take.wav", VELOTAGS_READ, Tags(u"Info album", u"", u"Wave \u00E9", u"", u"Info artist", u"", u"")},
      {"AIFF with an ID3 chunk", Aiff(RiffChunk("ID3 ", Id3v2(4, {{"TPE1", Latin1Field(u"Aiff artist")}}), true)),
       "take.aiff", VELOTAGS_READ, Only(VELOTAGS_ARTIST, u"Aiff artist")},
      {"WMA with a title", AsfFile(kAsfTitle, 1), "song.wma", VELOTAGS_READ, Only(VELOTAGS_TITLE, u"T")},
      {"WMA whose attribute list claims 65,000 entries in 6 bytes is not read",
       AsfFile(kAsfTitle + AsfObject(kAsfAttributes, LittleEndian(65000, 2) + Bytes(6, 0)), 2), "song.wma",
       VELOTAGS_READ, Slots(7)},
      {"Ogg stream of an unknown codec",
       Ascii("OggS") + Bytes(22, 0) + Bytes{1, 30} + Ascii("\x01theora") + Bytes(23, 0), "clip.ogg", VELOTAGS_NOT_AUDIO,
       Slots(7)},
      {"HEIC picture", BigEndian(24, 4) + Ascii("ftypheic") + BigEndian(0, 4) + Ascii("mif1heic"), "photo.heic",
       VELOTAGS_NOT_AUDIO, Slots(7)},
      {"JPEG", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16} + Ascii("JFIF") + Bytes(200, 0), "photo.jpg", VELOTAGS_NOT_AUDIO,
       Slots(7)},
      {"empty", Bytes{}, "song.flac", VELOTAGS_NOT_AUDIO, Slots(7)},
  };
  // The checks do not stop the test, so one run reports every failing row, each by its label.
  for (const Row& row : rows) {
    const Reading reading = ReadBytes(row.bytes, row.name);
    EXPECT_EQ(reading.result, row.result) << row.label;
    for (int slot = 0; slot < VELOTAGS_SLOT_COUNT; ++slot) {
      // Compared as UTF-8 so that a failure prints readable text instead of a list of UTF-16
      // units.
      EXPECT_EQ(Utf16ToUtf8(reading.slots[slot]), Utf16ToUtf8(row.slots[slot])) << row.label << ", slot " << slot;
    }
  }
}

// A cut may turn the file into no audio or lose texts, and both are accepted. What must not happen
// is a crash, a failure result, which is what an exception inside the reader becomes, or a text
// over the limit.
TEST(TagBytes, EveryCutOfATaggedFileIsSafe) {
  // The compressed frame sits between two plain ones so that some cuts fall inside its size field
  // and its zlib stream, and the ID3v1 tag at the end adds cuts through that as well.
  const Bytes full = Id3v2(3, {{"TIT2", Utf16Field(u"Title", false, Bom::LittleEndian)},
                               {"TPE1", Compressed(Latin1Field(u"Lead")), 0x0080},
                               {"TRCK", Latin1Field(u"1")}}) +
                     MpegFrames(2) + Id3v1("T1", "A1", "B1", 1);
  // Runs from the empty file up to and including the whole one.
  for (std::size_t size = 0; size <= full.size(); ++size) {
    // Each cut is copied into a vector of its own, so the bytes beyond it are not there to be read
    // by mistake.
    const Reading reading = ReadBytes(Bytes(full.begin(), full.begin() + size), "song.mp3");
    EXPECT_NE(reading.result, VELOTAGS_FAILED) << size;
    // 260 is `VELOTAGS_MAX_UNITS`, the room for each text in the interface.
    for (const std::u16string& text : reading.slots) EXPECT_LE(text.size(), 260u) << size;
  }
  // Shows that the uncut file really yields its texts, so the loop is not passing on a file
  // without readable tags. The album comes from ID3v1, as ID3v2 has none here; "T1" and "A1" give
  // way to the ID3v2 texts.
  EXPECT_EQ(ReadBytes(full, "song.mp3").slots, Tags(u"B1", u"", u"Title", u"", u"Lead", u"", u"1"));
}

// Tells apart input that merely holds no audio from calls that cannot be carried out.
TEST(TagBytes, BadArgumentsAreRefused) {
  // Needs no initial value: the read functions clear it before they look at their other arguments.
  velotags_texts texts;
  // Null data of size 0 is a valid empty input, so it is read and found not to be audio.
  EXPECT_EQ(velotags_read_memory(nullptr, 0, nullptr, &texts), VELOTAGS_NOT_AUDIO);
  // Null data with a size above 0 is refused before anything is read through the pointer.
  EXPECT_EQ(velotags_read_memory(nullptr, 5, nullptr, &texts), VELOTAGS_FAILED);
  // The missing output is checked first, before it would be cleared, and outweighs the otherwise
  // valid empty input.
  EXPECT_EQ(velotags_read_memory(nullptr, 0, nullptr, nullptr), VELOTAGS_FAILED);
  // A null path gives the same result as a file that cannot be opened.
  EXPECT_EQ(velotags_read_file(nullptr, &texts), VELOTAGS_NOT_AUDIO);
  // Compares the number built into the module with the one in the header this test was compiled
  // with.
  EXPECT_EQ(velotags_interface_version(), VELOTAGS_INTERFACE_VERSION);
}

}  // namespace
}  // namespace velorin::tags::testing
