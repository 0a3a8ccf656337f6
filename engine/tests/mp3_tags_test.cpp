/*
 * Checks how ReadMp3Tags copies the texts of a tag module into Mp3Tags. FakeRead stands in for the
 * module: it records the path it was given and answers from the FakeModule that the fixture has
 * made current.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/mp3_tags.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// What the fake module was asked for and what it answers.
struct FakeModule {
  std::string path;
  int result = VELOTAGS_READ;
  velotags_texts texts{};
};
// FakeRead is a plain function and cannot carry state, so it finds its module here. The fixture
// sets the pointer before a test and clears it afterwards, and FakeRead must not run outside that
// span.
thread_local FakeModule* fake = nullptr;

int FakeRead(const char* path, velotags_texts* out) {
  fake->path = path;
  *out = fake->texts;
  return fake->result;
}

// The length alone marks the end, as no terminator is written. The text must fit the buffer of the
// slot.
void Put(velotags_texts& texts, velotags_slot slot, std::u16string_view text) {
  texts.length[slot] = static_cast<std::uint16_t>(text.size());
  std::copy(text.begin(), text.end(), texts.text[slot]);
}

class ReadMp3TagsThroughModule : public ::testing::Test {
 protected:
  void SetUp() override { fake = &module_; }
  void TearDown() override { fake = nullptr; }
  FakeModule module_;
  const TagReader reader_{&FakeRead};
};

TEST_F(ReadMp3TagsThroughModule, SlotsComeOverInOrder) {
  Put(module_.texts, VELOTAGS_ALBUM, u"Blue");
  Put(module_.texts, VELOTAGS_TITLE, u"\u65E5\u672C \U0001F3B5");
  Put(module_.texts, VELOTAGS_ARTIST, u"AC/DC");
  Put(module_.texts, VELOTAGS_TRACKNO, u"03/12");
  Mp3Tags expected;
  expected[Mp3Slot::Album] = u"Blue";
  expected[Mp3Slot::Title] = u"\u65E5\u672C \U0001F3B5";
  expected[Mp3Slot::Artist] = u"AC/DC";
  expected[Mp3Slot::TrackNo] = u"03/12";
  EXPECT_EQ(ReadMp3Tags(u"/music/song.flac", reader_), expected);
  EXPECT_EQ(module_.path, "/music/song.flac");
}

// The bytes are no valid UTF-8, yet they must survive the way to UTF-16 and back, or the module
// would look for another file.
TEST_F(ReadMp3TagsThroughModule, PathGoesAsTheFileNamesOwnBytes) {
  const std::string name = "/music/\xE9t\xE9 \xFF.mp3";  // not UTF-8
  ReadMp3Tags(Utf8ToUtf16(name), reader_);
  EXPECT_EQ(module_.path, name);
}

// The fake fills in a text even when it reports failure, so the result code has to decide and not
// the buffer. A TagReader without a function gives empty tags too.
TEST_F(ReadMp3TagsThroughModule, WhatTheModuleDidNotReadIsEmpty) {
  Put(module_.texts, VELOTAGS_TITLE, u"stale");
  for (const int result : {VELOTAGS_NOT_AUDIO, VELOTAGS_FAILED}) {
    module_.result = result;
    EXPECT_EQ(ReadMp3Tags(u"/a.mp3", reader_), Mp3Tags{}) << result;
  }
  EXPECT_EQ(ReadMp3Tags(u"/a.mp3", TagReader{}), Mp3Tags{});
}

// A length from the module is cut to the buffer size before use. A zero character ends the text
// early, so five characters with a zero in third place give ab.
TEST_F(ReadMp3TagsThroughModule, LengthsAndZerosFromTheModuleAreBounded) {
  module_.texts.length[VELOTAGS_TITLE] = 60000;  // more than the buffer holds
  std::fill(std::begin(module_.texts.text[VELOTAGS_TITLE]), std::end(module_.texts.text[VELOTAGS_TITLE]), u'a');
  Put(module_.texts, VELOTAGS_ALBUM, std::u16string(u"ab\0cd", 5));
  const Mp3Tags tags = ReadMp3Tags(u"/a.mp3", reader_);
  EXPECT_EQ(tags[Mp3Slot::Title], std::u16string(kMaxMp3TagLength, u'a'));
  EXPECT_EQ(tags[Mp3Slot::Album], u"ab");
}

}  // namespace
}  // namespace velorin
