// The direct walk of an ID3v2 tag against TagLib's reader of the same bytes: where the
// walk reads a tag it gives exactly what TagLib gives, also on damaged and cut tags, and it
// leaves to TagLib every tag it does not unpack itself.
#include <gtest/gtest.h>

#include <taglib/id3v2tag.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tfile.h>

#include "platform/utf.h"
#include "tags/id3_frames.h"
#include "tags/id3_plain.h"
#include "tags/tests/audio_bytes.h"

namespace velorin::tags::testing {
namespace {

class StreamFile final : public TagLib::File {
 public:
  explicit StreamFile(TagLib::IOStream* stream) : TagLib::File(stream) {}
  TagLib::Tag* tag() const override { return nullptr; }
  TagLib::AudioProperties* audioProperties() const override { return nullptr; }
  bool save() override { return false; }
};

TagLib::ByteVector VectorOf(const Bytes& bytes) {
  return TagLib::ByteVector(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
}

std::optional<TagTexts> Plain(const Bytes& bytes) {
  TagLib::ByteVectorStream stream(VectorOf(bytes));
  return ReadPlainId3v2(stream);
}

TagTexts ByTagLib(const Bytes& bytes) {
  TagLib::ByteVectorStream stream(VectorOf(bytes));
  StreamFile file(&stream);
  const SlotFrameFactory factory;
  const TagLib::ID3v2::Tag tag(&file, 0, &factory);
  TagTexts texts;
  ReadId3v2Frames(tag, texts);
  return texts;
}

std::string Describe(const TagTexts& texts) {
  std::string out;
  for (const std::u16string& text : texts.slots) out += "[" + Utf16ToUtf8(text) + "]";
  return out;
}

// A picture frame far larger than 127 bytes, whose v2.4 size is synchsafe.
Frame Picture(std::size_t size) { return {"APIC", Bytes{0} + Ascii("image/png") + Bytes(size, 0x89)}; }

TEST(PlainId3v2, ReadsWhatTagLibReads) {
  const struct {
    const char* label;
    Bytes tag;
  } cases[] = {
      {"v2.4, every slot and other frames", Id3v2(4, {{"TALB", Latin1Field(u"Blue")},
                                                      {"TYER", Latin1Field(u"1971")},
                                                      {"TCOM", Utf8Field("J. Mitchell")},
                                                      {"TIT2", Utf16Field(u"Caf\u00E9", false, Bom::LittleEndian)},
                                                      {"TIT3", Utf16Field(u"Live", true, Bom::None, 2)},
                                                      {"TPE1", Latin1Field(u"Lead")},
                                                      {"TPE2", Latin1Field(u"Band")},
                                                      {"TPE3", Latin1Field(u"Cond")},
                                                      {"TRCK", Latin1Field(u"3/12")}})},
      {"v2.3, UTF-16 without byte order mark", Id3v2(3, {{"TIT2", Utf16Field(u"T\u00EDtulo", true, Bom::None)}})},
      {"v2.2 names",
       Id3v2(2, {{"TT2", Latin1Field(u"Old")}, {"TP1", Latin1Field(u"Lead")}, {"TRK", Latin1Field(u"1")}})},
      {"a picture before the title, v2.4", Id3v2(4, {Picture(100000), {"TIT2", Latin1Field(u"After the picture")}})},
      {"a picture before the title, v2.3", Id3v2(3, {Picture(5000), {"TIT2", Latin1Field(u"After the picture")}})},
      {"a frame larger than the tag", Bytes{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 30} + Ascii("TIT2") + BigEndian(5, 4) +
                                          Bytes{0, 0} + Latin1Field(u"Kept") + Ascii("TPE1") + BigEndian(1000, 4) +
                                          Bytes{0, 0} + Latin1Field(u"Lost")},
      {"a frame of size zero ends the tag",
       Id3v2(3, {{"TIT2", Latin1Field(u"Kept")}, {"TPE2", Bytes{}}, {"TPE1", Latin1Field(u"Lost")}})},
      {"a name that is no name ends the tag",
       Id3v2(4, {{"TIT2", Latin1Field(u"Kept")}, {"tpe1", Latin1Field(u"Lost")}, {"TRCK", Latin1Field(u"9")}})},
      {"a tag that claims more than the file holds", Bytes{'I', 'D', '3', 4, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F} +
                                                         Ascii("TIT2") + SyncSafe(6) + Bytes{0, 0} +
                                                         Latin1Field(u"Short")},
      {"an empty tag", Bytes{'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const std::optional<TagTexts> plain = Plain(c.tag);
    ASSERT_TRUE(plain) << c.label;
    EXPECT_EQ(Describe(*plain), Describe(ByTagLib(c.tag))) << c.label;
  }
  EXPECT_EQ(Utf16ToUtf8(Plain(cases[3].tag)->slots[VELOTAGS_TITLE]), "After the picture");
}

TEST(PlainId3v2, LeavesToTagLibWhatItDoesNotUnpack) {
  const Bytes v24 = Id3v2(4, {{"TIT2", Latin1Field(u"Title")}});
  Bytes itunesSizes = Id3v2(4, {Picture(300), {"TIT2", Latin1Field(u"Title")}});
  // The picture's size written as a plain number, as iTunes does in v2.4 tags.
  const Bytes plainSize = BigEndian(static_cast<std::uint32_t>(Picture(300).body.size()), 4);
  std::copy(plainSize.begin(), plainSize.end(), itunesSizes.begin() + 14);
  const struct {
    const char* label;
    Bytes tag;
  } cases[] = {
      {"whole-tag unsynchronisation", Id3v2(3, {{"TIT2", Latin1Field(u"Title")}}, 0x80)},
      {"extended header flag without a header of a known size", Id3v2(3, {{"TIT2", Latin1Field(u"Title")}}, 0x40)},
      {"v2.4 footer", Id3v2(4, {{"TIT2", Latin1Field(u"Title")}}, 0x10)},
      {"compressed frame", Id3v2(3, {{"TIT2", Latin1Field(u"Title"), 0x0080}})},
      {"encrypted frame", Id3v2(3, {{"TIT2", Latin1Field(u"Title"), 0x0040}})},
      {"v2.4 frame with a data length", Id3v2(4, {{"TIT2", SyncSafe(6) + Latin1Field(u"Title"), 0x0001}})},
      {"v2.2 names in a v2.3 tag", Id3v2(3, {{std::string("TT2\0", 4), Latin1Field(u"Title")}})},
      {"v2.4 frame sizes that are plain numbers", itunesSizes},
      {"version 5", Bytes{'I', 'D', '3', 5} + Bytes(v24.begin() + 4, v24.end())},
  };
  for (const auto& c : cases) EXPECT_FALSE(Plain(c.tag)) << c.label;
}

// The tag of `frames` with an extended header (`header`) before them.
Bytes WithExtendedHeader(int version, const std::vector<Frame>& frames, const Bytes& header) {
  const Bytes tag = Id3v2(version, frames, 0x40);
  const Bytes body = header + Bytes(tag.begin() + 10, tag.end());
  return Bytes(tag.begin(), tag.begin() + 6) + SyncSafe(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(PlainId3v2, FramesAfterAnExtendedHeader) {
  const std::vector<Frame> frames = {{"TIT2", Latin1Field(u"Title")}, {"TPE1", Latin1Field(u"Lead")}};
  // v2.4: the synchsafe size of the whole header; TagLib reads it the same way (though it
  // also ends its walk that many bytes before the tag's end, which only a cut tag shows).
  const Bytes v24 = WithExtendedHeader(4, frames, SyncSafe(6) + Bytes{1, 0});
  ASSERT_TRUE(Plain(v24));
  EXPECT_EQ(Describe(*Plain(v24)), "[][][Title][][Lead][][]");
  EXPECT_EQ(Describe(*Plain(v24)), Describe(ByTagLib(v24)));
  // v2.3: the size of the rest of the header, 6 or 10 with a CRC. TagLib 1.13 skips only
  // that many bytes and finds no frame; the walk finds them.
  for (const Bytes& header :
       {Bytes{0, 0, 0, 6, 0, 0, 0, 0, 0, 0}, Bytes{0, 0, 0, 10, 0x80, 0, 0, 0, 0, 0, 1, 2, 3, 4}}) {
    const Bytes v23 = WithExtendedHeader(3, frames, header);
    ASSERT_TRUE(Plain(v23));
    EXPECT_EQ(Describe(*Plain(v23)), "[][][Title][][Lead][][]");
  }
  // Sizes that cannot be, or that run past the tag, are TagLib's.
  EXPECT_FALSE(Plain(WithExtendedHeader(3, frames, Bytes{0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0})));
  EXPECT_FALSE(Plain(WithExtendedHeader(4, frames, SyncSafe(5) + Bytes{1})));
  EXPECT_FALSE(Plain(WithExtendedHeader(4, frames, SyncSafe(4000) + Bytes{1, 0})));
}

TEST(PlainId3v2, EveryCutOfATagReadsAsTagLibReadsIt) {
  const Bytes full = Id3v2(4, {{"TIT2", Utf16Field(u"Title", false, Bom::LittleEndian)},
                               Picture(400),
                               {"TPE1", Latin1Field(u"Lead")},
                               {"TRCK", Latin1Field(u"1")}}) +
                     MpegFrames(1);
  for (std::size_t size = 0; size <= full.size(); ++size) {
    const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
    if (const std::optional<TagTexts> plain = Plain(cut)) {
      EXPECT_EQ(Describe(*plain), Describe(ByTagLib(cut))) << size;
    }
  }
  EXPECT_EQ(Describe(*Plain(full)), "[][][Title][][Lead][][1]");
}

// A stream whose reads stop at `failAt`, as on a failing disk or a file cut while it is
// read: a read that reaches it gives the bytes before it (`shortened`) or none at all.
class FailingStream final : public TagLib::ByteVectorStream {
 public:
  FailingStream(const TagLib::ByteVector& data, long failAt, bool shortened)
      : TagLib::ByteVectorStream(data), failAt_(failAt), shortened_(shortened) {}
  TagLib::ByteVector readBlock(unsigned long length) override {
    const long at = tell();
    if (at + static_cast<long>(length) <= failAt_) return TagLib::ByteVectorStream::readBlock(length);
    if (!shortened_ || at >= failAt_) return TagLib::ByteVector();
    return TagLib::ByteVectorStream::readBlock(static_cast<unsigned long>(failAt_ - at));
  }

 private:
  long failAt_;
  bool shortened_;
};

// Every read checks what it got: a failure at any offset gives the tags read before it,
// or none, and never reads past what came back.
TEST(PlainId3v2, AReadThatFailsOrComesBackShortAtAnyOffsetEndsTheWalk) {
  const Bytes full =
      Id3v2(4, {{"TIT2", Latin1Field(u"Title")}, Picture(300), {"TPE1", Latin1Field(u"Lead")}}) + MpegFrames(1);
  const std::string whole = Describe(*Plain(full));
  for (const bool shortened : {false, true}) {
    for (long failAt = 0; failAt <= static_cast<long>(full.size()); ++failAt) {
      FailingStream stream(VectorOf(full), failAt, shortened);
      const std::optional<TagTexts> texts = ReadPlainId3v2(stream);
      if (!texts) continue;
      const std::string read = Describe(*texts);
      // What was read is the whole tag's texts with those after the failure left empty.
      EXPECT_TRUE(read == whole || read == "[][][Title][][][][]" || read == "[][][][][][][]") << failAt << " " << read;
    }
  }
}

}  // namespace
}  // namespace velorin::tags::testing
