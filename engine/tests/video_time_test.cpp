// Video dates on containers written byte by byte: QuickTime / ISO media, Matroska and AVI,
// their date texts, their malformed and cut-off forms, and a long video read by seeking.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/photo_time.h"
#include "engine/tests/picture_bytes.h"
#include "engine/video_time.h"
#include "platform/utf.h"
#include "testsupport/temp_folder.h"
#include "testsupport/utc_time.h"
#include "testsupport/zone_scope.h"

namespace velorin {
namespace {

using namespace velorin::testing;

// New York: a zone unlike the +02:00 the phones below were in, so that kept digits and
// converted ones differ.
constexpr const char* kZone = "EST5EDT,M3.2.0,M11.1.0";

// 2021-06-01T10:20:30Z in QuickTime's seconds from 1904 and Matroska's nanoseconds from 2001.
constexpr std::uint64_t kSince1904 = 3'705'387'630;
// 7456 days of 86,400 seconds plus 37,230 seconds for 10:20:30 make 644,235,630 seconds. The type
// is signed because dates before 2001 are negative counts.
constexpr std::int64_t kSince2001 = 644'235'630'000'000'000;
const FileTicks kUtc = Utc(2021, 6, 1, 10, 20, 30);
// 12:20:30 at +02:00, kept as 12:20:30 on New York's clock (EDT, -4).
constexpr const char* kPhoneDate = "2021-06-01T12:20:30+0200";
// Converting kPhoneDate by its offset would give 10:20:30 UTC, which is kUtc, so a reader that
// converts instead of keeping the digits fails the comparison.
const FileTicks kPhoneDigits = Utc(2021, 6, 1, 16, 20, 30);

// The bytes are a whole file in the container tests, but just the date text in the
// VideoTimeFromText test.
struct Row {
  const char* label;
  Bytes bytes;
  std::optional<FileTicks> expected;
};

void ExpectRows(std::initializer_list<Row> rows) {
  // The zone has to be set before parsing, because dates without a usable UTC time are placed on
  // the local clock.
  ZoneScope zone(kZone);
  for (const Row& row : rows) EXPECT_EQ(ParsePhotoTime(row.bytes), row.expected) << row.label;
}

// Writes the creation time twice, as creation and modification time, then a time scale and
// duration, then zeros for the remaining fields. Version 1 widens the times and the duration to 8
// bytes but not the time scale. Other versions get the 4-byte layout, so version 2 tests that the
// reader refuses the version number itself.
Bytes Mvhd(int version, std::uint64_t created) {
  const int width = version == 1 ? 8 : 4;
  return FullBox(
      "mvhd", version,
      BigEndian(created, width) + BigEndian(created, width) + BigEndian(600, 4) + BigEndian(60, width) + Bytes(80, 0));
}
// The value 1 marks the data as UTF-8 text; the 4 bytes after it are the locale.
Bytes DataAtom(std::string_view text) { return Box("data", BigEndian(1, 4) + BigEndian(0, 4) + Ascii(text)); }
Bytes Handler(std::string_view type) { return FullBox("hdlr", 0, BigEndian(0, 4) + Ascii(type) + Bytes(12, 0)); }
// An entry of the keys table has the shape of a box, with the namespace mdta where the box type
// would be.
Bytes Key(std::string_view name) { return Box("mdta", Ascii(name)); }
// The type field holds the number of a key, counted from 1, instead of four letters, so this
// header is written by hand. The size includes the 8 header bytes.
Bytes Item(std::uint32_t key, const Bytes& body) { return BigEndian(8 + body.size(), 4) + BigEndian(key, 4) + body; }

// A phone's meta box: the make as key 1 and, when given, the creation date as key 2.
Bytes PhoneMeta(bool isoFullBox, std::optional<std::string_view> date) {
  Bytes keys = Key("com.apple.quicktime.make");
  Bytes items = Item(1, DataAtom("Apple"));
  if (date) {
    keys = keys + Key("com.apple.quicktime.creationdate");
    items = items + Item(2, DataAtom(*date));
  }
  // The count ahead of the keys has to agree with the entries added above: 2 with a date, 1
  // without.
  const Bytes body = Handler("mdta") + FullBox("keys", 0, BigEndian(date ? 2 : 1, 4) + keys) + Box("ilst", items);
  // ISO files put 4 bytes of version and flags before the children of meta and QuickTime files
  // don't, so the reader has to find the children in both forms.
  return isoFullBox ? FullBox("meta", 0, body) : Box("meta", body);
}
Bytes ShortDay(std::string_view text) {
  // The literal is split after \xA9 because d and a are hex digits and would otherwise be taken
  // into the escape. The text follows two 16-bit fields, of which the first is its length.
  return Box(
      "\xA9"
      "day",
      BigEndian(text.size(), 2) + BigEndian(0x55C4, 2) + Ascii(text));
}
// Here the type of the item box names the value itself, so this form needs no keys table, unlike
// PhoneMeta.
Bytes IlstDay(std::string_view text) {
  return FullBox("meta", 0,
                 Handler("mdir") + Box("ilst", Box("\xA9"
                                                   "day",
                                                   DataAtom(text))));
}
Bytes Movie(const Bytes& moov) { return Ftyp("qt  ", {"qt  "}) + Box("moov", moov); }
// A 32-bit size of 1 says that the real size follows the type as 64 bits. The header is then 16
// bytes and is counted in that size, so a body of 100 bytes gives 116.
Bytes LargeBox(std::string_view type, const Bytes& body) {
  return BigEndian(1, 4) + Ascii(type) + BigEndian(16 + body.size(), 8) + body;
}

TEST(QuickTimeVideoTime, TakesThePhonesLocalDateElseTheMovieHeader) {
  // The rows fix the order of preference: the creation date in keys, then the day text, then mvhd.
  // The order of the boxes in the file doesn't matter, and a date that can't be used, such as a
  // year alone, falls back to mvhd. Adding 2^32 seconds to the version 1 time catches a reader
  // that keeps just the low 32 bits, as it would return kUtc.
  ExpectRows({
      {"mvhd version 0", Movie(Mvhd(0, kSince1904)), kUtc},
      {"mvhd version 1 with a time past 32 bits", Movie(Mvhd(1, kSince1904 + (1ull << 32))),
       kUtc + (FileTicks{1} << 32) * kTicksPerSecond},
      {"creation time 0 is no date", Movie(Mvhd(0, 0)), std::nullopt},
      {"mvhd of an unknown version", Movie(Mvhd(2, kSince1904)), std::nullopt},
      {"keys in moov/meta win over mvhd", Movie(Mvhd(0, kSince1904) + PhoneMeta(false, kPhoneDate)), kPhoneDigits},
      {"keys with creation time 0", Movie(Mvhd(0, 0) + PhoneMeta(false, kPhoneDate)), kPhoneDigits},
      {"keys in udta/meta", Movie(Mvhd(0, kSince1904) + Box("udta", PhoneMeta(true, kPhoneDate))), kPhoneDigits},
      {"ilst before keys",
       Movie(Mvhd(0, kSince1904) +
             Box("meta", Handler("mdta") + Box("ilst", Item(1, DataAtom(kPhoneDate))) +
                             FullBox("keys", 0, BigEndian(1, 4) + Key("com.apple.quicktime.creationdate")))),
       kPhoneDigits},
      {"keys without the creation date", Movie(Mvhd(0, kSince1904) + PhoneMeta(false, std::nullopt)), kUtc},
      {"\xA9"
       "day as a short string",
       Movie(Mvhd(0, kSince1904) + Box("udta", ShortDay(kPhoneDate))), kPhoneDigits},
      {"\xA9"
       "day in udta/meta/ilst",
       Movie(Box("udta", IlstDay(kPhoneDate)) + Mvhd(0, kSince1904)), kPhoneDigits},
      {"keys win over \xA9"
       "day",
       Movie(Mvhd(0, kSince1904) + Box("udta", ShortDay("2020-01-01T00:00:00+0100")) + PhoneMeta(false, kPhoneDate)),
       kPhoneDigits},
      {"\xA9"
       "day in UTC",
       Movie(Mvhd(0, 0) + Box("udta", ShortDay("2021-06-01T10:20:30Z"))), kUtc},
      {"\xA9"
       "day of a year alone leaves mvhd",
       Movie(Mvhd(0, kSince1904) + Box("udta", ShortDay("2019"))), kUtc},
      {"\xA9"
       "day longer than its box",
       Movie(Mvhd(0, kSince1904) + Box("udta", Box("\xA9"
                                                   "day",
                                                   BigEndian(200, 2) + BigEndian(0, 2) + Ascii(kPhoneDate)))),
       kUtc},
  });
}

TEST(QuickTimeVideoTime, WalksTheTopLevelByBoxSizes) {
  const Bytes moov = Box("moov", Mvhd(0, kSince1904));
  const Bytes isom = Ftyp("isom", {"isom", "mp41"});
  // Each step goes forward by the size a box declares, so a wrong size ends the walk even when a
  // good moov follows, as after the mdat that claims 1 MiB. A size of 4 can't even cover the
  // 8-byte header. A size of 0 means the box runs to the end of the file, so the moov has to come
  // before it.
  ExpectRows({
      {"MOV without ftyp, wide and mdat first", Box("wide", {}) + Box("mdat", Bytes(100, 7)) + moov, kUtc},
      {"MOV that starts with moov", moov, kUtc},
      {"64-bit largesize mdat before moov", isom + LargeBox("mdat", Bytes(100, 7)) + moov, kUtc},
      {"largesize moov", isom + LargeBox("moov", Mvhd(0, kSince1904)), kUtc},
      {"moov before an mdat that runs to the end (size 0)",
       isom + moov + BigEndian(0, 4) + Ascii("mdat") + Bytes(50, 7), kUtc},
      {"mdat running past the end of the file stops the walk", isom + BigEndian(1 << 20, 4) + Ascii("mdat") + moov,
       std::nullopt},
      {"moov running past the end of the file", isom + BigEndian(400, 4) + Ascii("moov") + Mvhd(0, kSince1904),
       std::nullopt},
      {"mvhd shorter than its fields", isom + Box("moov", FullBox("mvhd", 0, Bytes{1, 2})), std::nullopt},
      {"box smaller than its header", isom + BigEndian(4, 4) + Ascii("free") + moov, std::nullopt},
  });
}

TEST(QuickTimeVideoTime, BrandsChooseTheReader) {
  ZoneScope zone(kZone);
  const Bytes moov = Box("moov", Mvhd(0, kSince1904));
  for (const char* brand : {"qt  ", "isom", "mp41", "mp42", "M4V ", "3gp4", "3gp6"}) {
    EXPECT_EQ(ParsePhotoTime(Ftyp(brand, {brand}) + moov), kUtc) << brand;
    // An unknown major brand isn't enough to refuse the file: a known one in the compatible list
    // selects the video reader too.
    EXPECT_EQ(ParsePhotoTime(Ftyp("abcd", {"abcd", brand}) + moov), kUtc) << "compatible " << brand;
  }
  // Pictures in ISO boxes keep their Exif reader even when they name an ISO brand too.
  for (const char* brand : {"heic", "mif1", "avif", "crx "}) {
    // The moov holds a valid date, so an empty result shows that the picture brand took precedence
    // over isom.
    EXPECT_EQ(ParsePhotoTime(Ftyp(brand, {brand, "isom"}) + moov), std::nullopt) << brand;
  }
  for (const char* brand : {"M4A ", "abcd"})
    EXPECT_EQ(ParsePhotoTime(Ftyp(brand, {brand}) + moov), std::nullopt) << brand;
}

// These ids keep the length marker in their leading bits, as they stand in the file: a first byte
// of 0x18 announces four bytes.
constexpr std::uint32_t kSegment = 0x18538067;
constexpr std::uint32_t kInfo = 0x1549A966;
constexpr std::uint32_t kCluster = 0x1F43B675;
// The first byte 0x01 announces an 8-byte size, and 56 value bits all set to one are reserved for
// an unknown size.
const Bytes kUnknownSize = {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

Bytes Element(std::uint32_t id, const Bytes& body) {
  // The marker bits are part of the id, so its value gives its length: 0xEC takes one byte, 0x4461
  // two, 0x2AD7B1 three and kInfo four.
  const int idLength = id > 0xFFFFFF ? 4 : id > 0xFFFF ? 3 : id > 0xFF ? 2 : 1;
  // A body of 127 bytes can't use the short form, because 0x80 | 127 is 0xFF, the one-byte form of
  // an unknown size. From there on the size takes 0x01 and seven bytes.
  const Bytes size =
      body.size() < 127 ? Bytes{std::uint8_t(0x80 | body.size())} : Bytes{0x01} + BigEndian(body.size(), 7);
  return BigEndian(id, idLength) + size + body;
}
// Writes a 4-byte id, which suits the segment and the cluster.
Bytes UnknownSized(std::uint32_t id, const Bytes& body) { return BigEndian(id, 4) + kUnknownSize + body; }
// The caller passes the segment complete with its own header, so a test can give it a known,
// unknown or wrong size.
Bytes Matroska(const Bytes& segment) {
  return Element(0x1A45DFA3, Element(0x4282, Ascii("matroska")) + Element(0x4287, {4})) + segment;
}
// The date stands between two other elements, so the reader has to step over the first to reach
// it. Empty bytes leave the date out.
Bytes Info(const Bytes& date) {
  return Element(kInfo, Element(0x2AD7B1, {0x0F, 0x42, 0x40}) + date + Element(0x4D80, Ascii("Lavf")));
}
// The cast keeps the two's complement bits, so a negative count is written as the signed 8-byte
// number the format uses.
Bytes DateUtc(std::int64_t nanoseconds) {
  return Element(0x4461, BigEndian(static_cast<std::uint64_t>(nanoseconds), 8));
}
// Elements to skip ahead of Info. The second has 200 bytes and so also exercises the 8-byte size
// form.
const Bytes kSeekHead = Element(0x114D9B74, Bytes(30, 0)) + Element(0xEC, Bytes(200, 0));
const Bytes kLiveCluster = UnknownSized(kCluster, Element(0xE7, {0}) + Element(0xA3, Bytes(20, 9)));

TEST(MatroskaVideoTime, ReadsDateUtcOfInfo) {
  // The four bytes C4653600 are -1,000,000,000 when sign-extended, one second before 2001; read as
  // unsigned they would land over three seconds after it. The count of -1.5 seconds gives 23:59:58
  // plus 5,000,000 ticks of 100 nanoseconds. A cluster of unknown size has no end to jump to, so
  // an Info behind it isn't found. In the overrun row the segment declares 8 bytes and the Info
  // inside it 32.
  ExpectRows({
      {"sized segment", Matroska(Element(kSegment, kSeekHead + Info(DateUtc(kSince2001)) + Element(kCluster, {}))),
       kUtc},
      {"unknown-size segment of a live recording",
       Matroska(UnknownSized(kSegment, Info(DateUtc(kSince2001)) + kLiveCluster)), kUtc},
      {"before 2001: a negative count", Matroska(Element(kSegment, Info(DateUtc(-1'500'000'000)))),
       Utc(2000, 12, 31, 23, 59, 58) + 5'000'000},
      {"a short signed number", Matroska(Element(kSegment, Info(Element(0x4461, {0xC4, 0x65, 0x36, 0x00})))),
       Utc(2000, 12, 31, 23, 59, 59)},
      {"no DateUTC", Matroska(Element(kSegment, Info({}))), std::nullopt},
      {"DateUTC of 9 bytes", Matroska(Element(kSegment, Info(Element(0x4461, Bytes(9, 0))))), std::nullopt},
      {"Info after a cluster of unknown size",
       Matroska(UnknownSized(kSegment, kLiveCluster + Info(DateUtc(kSince2001)))), std::nullopt},
      {"Info running past its segment",
       Matroska(BigEndian(kSegment, 4) + Bytes{0x88} + BigEndian(kInfo, 4) + Bytes{0xA0} + DateUtc(kSince2001)),
       std::nullopt},
      {"no EBML header", Bytes{0x1A, 0x45, 0xDF, 0xA3, 0x00} + Element(kSegment, Info(DateUtc(kSince2001))),
       std::nullopt},
  });
}

Bytes AviChunk(std::string_view id, const Bytes& data) {
  // The size leaves out the zero byte that pads odd data to an even length, so a reader has to add
  // it when stepping to the next chunk.
  return Ascii(id) + LittleEndian(data.size(), 4) + data + (data.size() % 2 ? Bytes{0} : Bytes{});
}
Bytes AviList(std::string_view type, const Bytes& body) { return AviChunk("LIST", Ascii(type) + body); }
// The first argument goes inside hdrl behind the stream list and the second behind movi, which
// lets a test place the same IDIT where it counts and where it doesn't.
Bytes Avi(const Bytes& inHeader, const Bytes& after = {}) {
  const Bytes body =
      Ascii("AVI ") +
      AviList("hdrl", AviChunk("avih", Bytes(56, 0)) + AviList("strl", AviChunk("strh", Bytes(56, 0))) + inHeader) +
      AviList("movi", AviChunk("00dc", Bytes(11, 1))) + after;
  return Ascii("RIFF") + LittleEndian(body.size(), 4) + body;
}
Bytes Idit(std::string_view text) { return AviChunk("IDIT", Ascii(text)); }

TEST(AviVideoTime, ReadsIditOfTheHeaderList) {
  // 15:24:32 on the camera's clock: 19:24:32 UTC in New York's summer time.
  const FileTicks camera = Utc(2009, 10, 22, 19, 24, 32);
  // The text with \n\0 is given its length of 26 because a string made from the bare literal would
  // stop at the zero byte. A date of zeros gives FileTicks{0}, which differs from no result: a
  // date was found, but it is empty. The overrunning IDIT claims 400 bytes and has 19.
  ExpectRows({
      {"C library's form", Avi(Idit(std::string("THU OCT 22 15:24:32 2009\n\0", 26))), camera},
      {"Exif's form", Avi(Idit("2009:10:22 15:24:32")), camera},
      {"lower-case names", Avi(Idit("Thu Oct 22 15:24:32 2009")), camera},
      {"after the stream lists, before other chunks", Avi(Idit("2009:10:22 15:24:32") + AviChunk("JUNK", Bytes(9, 0))),
       camera},
      {"all zeros: a date that formats as nothing", Avi(Idit("0000:00:00 00:00:00")), FileTicks{0}},
      {"unknown month", Avi(Idit("THU OCZ 22 15:24:32 2009")), std::nullopt},
      {"words after the year", Avi(Idit("THU OCT 22 15:24:32 2009 x")), std::nullopt},
      {"no IDIT", Avi({}), std::nullopt},
      {"IDIT outside hdrl", Avi({}, Idit("2009:10:22 15:24:32")), std::nullopt},
      {"IDIT running past its list", Avi(Ascii("IDIT") + LittleEndian(400, 4) + Ascii("2009:10:22 15:24:32")),
       std::nullopt},
  });
}

TEST(VideoTimeFromText, KeepsTheCamerasDigitsOrReadsUtc) {
  ZoneScope zone(kZone);
  // The offset has to be well formed, but its value doesn't change the result: +02:00 and -07:00
  // both keep 12:20:30 on the local clock. Z selects UTC instead, and a text with neither is
  // refused. Fractions are dropped, so 30.5Z equals kUtc exactly.
  const Row rows[] = {
      {"+hhmm", Ascii(kPhoneDate), kPhoneDigits},
      {"+hh:mm", Ascii("2021-06-01T12:20:30+02:00"), kPhoneDigits},
      {"west of UTC", Ascii("2021-06-01T12:20:30-07:00"), kPhoneDigits},
      {"fraction of a second", Ascii("2021-06-01T12:20:30.123+0200"), kPhoneDigits},
      {"Exif's separators", Ascii("2021:06:01 12:20:30+02:00"), kPhoneDigits},
      {"a zero byte after the text", Ascii(kPhoneDate) + Bytes{0}, kPhoneDigits},
      {"UTC", Ascii("2021-06-01T10:20:30Z"), kUtc},
      {"UTC with a fraction", Ascii("2021-06-01T10:20:30.5Z"), kUtc},
      {"no zone", Ascii("2021-06-01T12:20:30"), std::nullopt},
      {"a date alone", Ascii("2021-06-01"), std::nullopt},
      {"31 June", Ascii("2021-06-31T10:20:30Z"), std::nullopt},
      {"29 February of a common year", Ascii("2021-02-29T10:20:30+0100"), std::nullopt},
      {"hour 24", Ascii("2021-06-01T24:00:00Z"), std::nullopt},
      {"offset of one digit", Ascii("2021-06-01T12:20:30+2"), std::nullopt},
      {"words after the offset", Ascii("2021-06-01T12:20:30+0200 x"), std::nullopt},
      {"sign inside the digits", Ascii("2021-06-01T12:-0:30Z"), std::nullopt},
      {"mixed separators", Ascii("2021-06:01T12:20:30Z"), std::nullopt},
  };
  for (const Row& row : rows) {
    // Built from the range so that the zero byte in one of the rows stays part of the text.
    const std::string text(row.bytes.begin(), row.bytes.end());
    EXPECT_EQ(VideoTimeFromText(text), row.expected) << row.label;
  }
}

TEST(VideoTimes, EveryCutOfEachContainerIsSafe) {
  ZoneScope zone(kZone);
  // Every date here is in UTC or a header count, so one expected value serves the four files. They
  // cover the 8-byte mvhd, both metadata forms and a segment of unknown size.
  const Bytes files[] = {
      Movie(Mvhd(1, kSince1904)),
      Ftyp("isom", {"isom"}) + LargeBox("mdat", Bytes(40, 7)) +
          Box("moov", Box("udta", IlstDay("2021-06-01T10:20:30Z"))),
      Movie(PhoneMeta(false, "2021-06-01T10:20:30Z")),
      Matroska(UnknownSized(kSegment, kSeekHead + Info(DateUtc(kSince2001)) + kLiveCluster)),
  };
  for (const Bytes& full : files) {
    // Without this check, a file that never gave a date would pass the loop below for nothing.
    ASSERT_EQ(ParsePhotoTime(full), kUtc);
    for (std::size_t size = 0; size < full.size(); ++size) {
      const auto time = ParsePhotoTime(std::span(full.data(), size));
      // A cut may lose the date or, if it falls behind it, keep it. A different date would mean
      // that a partly present field was used.
      EXPECT_TRUE(!time || *time == kUtc) << size;
    }
  }
  // Kept apart from the files above because IDIT names no zone, so its date is read on New York's
  // clock and isn't kUtc.
  const Bytes avi = Avi(Idit("2009:10:22 15:24:32"));
  for (std::size_t size = 0; size < avi.size(); ++size) {
    const auto time = ParsePhotoTime(std::span(avi.data(), size));
    EXPECT_TRUE(!time || *time == Utc(2009, 10, 22, 19, 24, 32)) << size;
  }
}

// A 5 GB recording with its moov at the end, as cameras write it: the file is sparse, so
// only the reader's seeking makes it cheap, and the count of bytes asked for proves it.
TEST(VideoTimes, MoovAfterAHugeMdatIsReachedBySeeking) {
  // 5 GiB doesn't fit in 32 bits, so the box needs the 64-bit size form written below.
  constexpr std::uint64_t kMdatSize = 5ull << 30;
  TempFolder folder;
  const Bytes head = Ftyp("isom", {"isom", "mp41"}) + BigEndian(1, 4) + Ascii("mdat") + BigEndian(kMdatSize, 8);
  const Bytes moov = Box("moov", Mvhd(0, kSince1904));
  const std::string path = folder.WriteBytes("long.mp4", head);
  // The last 16 bytes of head are the mdat header, which the size includes. Taking them off gives
  // the start of mdat, and adding the size gives the first byte after it.
  const std::uint64_t moovAt = head.size() - 16 + kMdatSize;
  {
    // Opened without O_TRUNC, which would erase the head written above.
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Writing far past the end leaves a hole that reads as zeros and, where the file system
    // supports it, takes no disk space.
    ASSERT_EQ(pwrite(fd, moov.data(), moov.size(), static_cast<off_t>(moovAt)), static_cast<ssize_t>(moov.size()));
    close(fd);
  }
  EXPECT_EQ(ReadPhotoTime(U16(path)), kUtc);

  // A second pass over the same file, now through CountingSource, because reading by path doesn't
  // show how much was asked for.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const FileSource file(fd, moovAt + moov.size());
  const CountingSource counted(file);
  EXPECT_EQ(PhotoTimeIn(counted), kUtc);
  // Closed after PhotoTimeIn, which reads through this descriptor.
  close(fd);
  // The limits leave room for a few box headers and the small moov, but not for reading through
  // the mdat, even in large blocks.
  EXPECT_LE(counted.reads, 16);
  EXPECT_LE(counted.bytes, 512u);
}

}  // namespace
}  // namespace velorin
