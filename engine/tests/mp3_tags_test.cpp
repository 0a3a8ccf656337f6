#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <id3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/mp3_tags.h"
#include "platform/utf.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The start of an MPEG audio frame, so the file looks like a song to id3lib.
const Bytes kAudio = [] {
  Bytes audio = {0xFF, 0xFB, 0x90, 0x64};
  audio.resize(417, 0);
  return audio;
}();

struct FrameSpec {
  ID3_FrameID id;
  std::u16string text;
  bool unicode = false;
};

class Mp3Folder : public ::testing::Test {
 protected:
  std::string WriteBytes(const std::string& name, const Bytes& bytes) { return temp_.WriteBytes(name, bytes); }

  // Writes a song with an ID3v2 tag made by id3lib, frames in the given order.
  std::string WriteSong(const std::string& name, const std::vector<FrameSpec>& frames) {
    const std::string path = WriteBytes(name, kAudio);
    ID3Tag* tag = ID3Tag_New();
    ID3Tag_Link(tag, path.c_str());
    for (const FrameSpec& spec : frames) {
      ID3Frame* frame = ID3Frame_NewID(spec.id);
      ID3Field* text = ID3Frame_GetField(frame, ID3FN_TEXT);
      if (spec.unicode) {
        ID3Field_SetINT(ID3Frame_GetField(frame, ID3FN_TEXTENC), ID3TE_UTF16);
        ID3Field_SetEncoding(text, ID3TE_UTF16);
        // id3lib takes UTF-16 as big-endian bytes.
        std::vector<unicode_t> units;
        for (char16_t c : spec.text) units.push_back(static_cast<unicode_t>(((c & 0xFF) << 8) | (c >> 8)));
        units.push_back(0);
        ID3Field_SetUNICODE(text, units.data());
      } else {
        std::string latin1;
        for (char16_t c : spec.text) latin1.push_back(static_cast<char>(c));
        ID3Field_SetASCII(text, latin1.c_str());
      }
      ID3Tag_AttachFrame(tag, frame);
    }
    EXPECT_EQ(ID3Tag_UpdateByTagType(tag, ID3TT_ID3V2), ID3E_NoError);
    ID3Tag_Delete(tag);
    return path;
  }

  testing::TempFolder temp_;
  const std::string folder_ = temp_.root().string();
};

// An ID3v2.3 tag as common taggers write it: every text frame UTF-16 with a byte order mark.
Bytes TaggerFile(const std::string& frameId, const std::u16string& text, bool bigEndian) {
  Bytes data = {1};
  data.insert(data.end(), bigEndian ? std::initializer_list<std::uint8_t>{0xFE, 0xFF} : std::initializer_list<std::uint8_t>{0xFF, 0xFE});
  for (char16_t c : text) {
    if (bigEndian) data.insert(data.end(), {std::uint8_t(c >> 8), std::uint8_t(c)});
    else data.insert(data.end(), {std::uint8_t(c), std::uint8_t(c >> 8)});
  }
  data.insert(data.end(), {0, 0});
  Bytes frame(frameId.begin(), frameId.end());
  const std::size_t size = data.size();
  frame.insert(frame.end(), {std::uint8_t(size >> 24), std::uint8_t(size >> 16), std::uint8_t(size >> 8), std::uint8_t(size), 0, 0});
  frame.insert(frame.end(), data.begin(), data.end());
  const std::size_t tagSize = frame.size() + 16;  // with some padding
  Bytes out = {'I', 'D', '3', 3, 0, 0, std::uint8_t((tagSize >> 21) & 0x7F), std::uint8_t((tagSize >> 14) & 0x7F),
               std::uint8_t((tagSize >> 7) & 0x7F), std::uint8_t(tagSize & 0x7F)};
  // Not out.insert: GCC 12 at -O3 warns wrongly about that copy (-Warray-bounds).
  std::ranges::copy(frame, std::back_inserter(out));
  out.resize(out.size() + 16, 0);
  out.insert(out.end(), kAudio.begin(), kAudio.end());
  return out;
}

TEST_F(Mp3Folder, ReadsTheSevenSlots) {
  const std::string path = WriteSong("song.mp3", {{ID3FID_ALBUM, u"Blue"},
                                                  {ID3FID_COMPOSER, u"J. Mitchell"},
                                                  {ID3FID_TITLE, u"Caf\u00E9 Night"},
                                                  {ID3FID_SUBTITLE, u"Live"},
                                                  {ID3FID_LEADARTIST, u"AC/DC"},
                                                  {ID3FID_CONDUCTOR, u"Nobody"},
                                                  {ID3FID_TRACKNUM, u"03/12"},
                                                  {ID3FID_YEAR, u"1971"}});
  Mp3Tags expected;
  expected.slots = {u"Blue", u"J. Mitchell", u"Caf\u00E9 Night", u"Live", u"AC/DC", u"Nobody", u"03/12"};
  EXPECT_EQ(ReadMp3Tags(U16(path)), expected);
}

TEST_F(Mp3Folder, UnicodeFramesAreRead) {
  const std::u16string title = u"\u00DCber \u65E5\u672C \U0001F3B5";
  const std::string path = WriteSong("unicode.mp3", {{ID3FID_TITLE, title, true}, {ID3FID_LEADARTIST, u"Bj\u00F6rk", true}});
  const Mp3Tags tags = ReadMp3Tags(U16(path));
  EXPECT_EQ(tags[Mp3Slot::Title], title);
  EXPECT_EQ(tags[Mp3Slot::Artist], u"Bj\u00F6rk");
}

TEST_F(Mp3Folder, TaggerFilesInEitherByteOrder) {
  const std::u16string title = u"T\u00EDtulo \u65E5";
  EXPECT_EQ(ReadMp3Tags(U16(WriteBytes("le.mp3", TaggerFile("TIT2", title, false))))[Mp3Slot::Title], title);
  EXPECT_EQ(ReadMp3Tags(U16(WriteBytes("be.mp3", TaggerFile("TIT2", title, true))))[Mp3Slot::Title], title);
  EXPECT_EQ(ReadMp3Tags(U16(WriteBytes("trck.mp3", TaggerFile("TRCK", u"7", false))))[Mp3Slot::TrackNo], u"7");
}

TEST_F(Mp3Folder, LaterArtistFrameWins) {
  const std::string bandLast = WriteSong("a.mp3", {{ID3FID_LEADARTIST, u"Lead"}, {ID3FID_BAND, u"Band"}});
  const std::string leadLast = WriteSong("b.mp3", {{ID3FID_BAND, u"Band"}, {ID3FID_LEADARTIST, u"Lead"}});
  EXPECT_EQ(ReadMp3Tags(U16(bandLast))[Mp3Slot::Artist], u"Band");
  EXPECT_EQ(ReadMp3Tags(U16(leadLast))[Mp3Slot::Artist], u"Lead");
}

TEST_F(Mp3Folder, MissingFramesStayEmpty) {
  const Mp3Tags tags = ReadMp3Tags(U16(WriteSong("no-track.mp3", {{ID3FID_TITLE, u"Intro"}})));
  EXPECT_EQ(tags[Mp3Slot::Title], u"Intro");
  EXPECT_TRUE(tags[Mp3Slot::TrackNo].empty());
  EXPECT_TRUE(tags[Mp3Slot::Album].empty());
}

TEST_F(Mp3Folder, LongTitlesAreCut) {
  std::u16string latin(300, u'a');
  latin[0] = u'\u00E9';
  std::u16string wide(299, u'x');
  wide[258] = u'\xD83C';  // a pair across the cut at 260
  wide[259] = u'\xDFB5';
  const Mp3Tags latinTags = ReadMp3Tags(U16(WriteSong("latin.mp3", {{ID3FID_TITLE, latin}})));
  const Mp3Tags wideTags = ReadMp3Tags(U16(WriteSong("wide.mp3", {{ID3FID_TITLE, wide, true}})));
  EXPECT_EQ(latinTags[Mp3Slot::Title], latin.substr(0, kMaxMp3TagLength));
  EXPECT_EQ(wideTags[Mp3Slot::Title], wide.substr(0, kMaxMp3TagLength));
  std::u16string splitPair(300, u'y');
  splitPair[259] = u'\xD83C';
  splitPair[260] = u'\xDFB5';
  const Mp3Tags splitTags = ReadMp3Tags(U16(WriteSong("split.mp3", {{ID3FID_TITLE, splitPair, true}})));
  EXPECT_EQ(splitTags[Mp3Slot::Title], splitPair.substr(0, 259));
}

TEST_F(Mp3Folder, AnyFileNameWorks) {
  const std::string path = WriteSong("\xE9t\xE9 \xFF.mp3", {{ID3FID_TITLE, u"Summer"}});
  EXPECT_EQ(ReadMp3Tags(Utf8ToUtf16(path))[Mp3Slot::Title], u"Summer");
}

TEST_F(Mp3Folder, UnreadableFilesGiveEmptyTags) {
  const Mp3Tags empty;
  const std::string pipe = folder_ + "/pipe.mp3";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  ASSERT_EQ(mkdir((folder_ + "/folder.mp3").c_str(), 0755), 0);
  EXPECT_EQ(ReadMp3Tags(U16(folder_ + "/missing.mp3")), empty);
  EXPECT_EQ(ReadMp3Tags(U16(WriteBytes("untagged.mp3", kAudio))), empty);
  EXPECT_EQ(ReadMp3Tags(U16(WriteBytes("text.mp3", Bytes{'h', 'i'}))), empty);
  EXPECT_EQ(ReadMp3Tags(U16(WriteBytes("empty.mp3", {}))), empty);
  EXPECT_EQ(ReadMp3Tags(U16(pipe)), empty);
  EXPECT_EQ(ReadMp3Tags(U16(folder_ + "/folder.mp3")), empty);
}

TEST(HasMp3Extension, LooksAtTheLastDotIgnoringCase) {
  struct Row {
    const char16_t* name;
    bool expected;
  };
  const Row rows[] = {{u"song.mp3", true},   {u"song.MP3", true},  {u"a.b.Mp3", true},   {u".mp3", true},
                      {u"song.mp3.bak", false}, {u"song.mp4", false}, {u"mp3", false},    {u"song.mp33", false},
                      {u"song.", false},     {u"", false},         {u"song_mp3", false}};
  for (const Row& row : rows) EXPECT_EQ(HasMp3Extension(row.name), row.expected) << Utf16ToUtf8(row.name);
}

}  // namespace
}  // namespace velorin
