#include "engine/mp3_tags.h"

#include <id3.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

#include "platform/utf.h"

namespace velorin {
namespace {

std::optional<Mp3Slot> SlotOf(ID3_FrameID id) {
  switch (id) {
    case ID3FID_ALBUM: return Mp3Slot::Album;
    case ID3FID_COMPOSER: return Mp3Slot::Composer;
    case ID3FID_TITLE: return Mp3Slot::Title;
    case ID3FID_SUBTITLE: return Mp3Slot::Subtitle;
    case ID3FID_LEADARTIST:
    case ID3FID_BAND: return Mp3Slot::Artist;
    case ID3FID_CONDUCTOR: return Mp3Slot::Conductor;
    case ID3FID_TRACKNUM: return Mp3Slot::TrackNo;
    default: return std::nullopt;
  }
}

// A cut must not leave half of a surrogate pair at the end.
void DropBrokenPairAtEnd(std::u16string& text) {
  if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) text.pop_back();
}

std::u16string UnicodeText(const ID3Field* field) {
  // id3lib copies two bytes for every unit asked for (up to the field's size in bytes),
  // reading past the text when asked for more units than the text holds.
  const std::size_t units = std::min(ID3Field_Size(field) / 2, kMaxMp3TagLength + 1);
  if (units == 0) return {};
  std::vector<unicode_t> buffer(units + 1, 0);
  const std::size_t got = std::min(ID3Field_GetUNICODE(field, buffer.data(), units), units);
  std::u16string text;
  text.reserve(got);
  for (std::size_t i = 0; i < got; ++i) {
    // id3lib hands out UTF-16 as big-endian bytes, whatever byte order the file used.
    const auto unit = static_cast<char16_t>(((buffer[i] & 0xFF) << 8) | (buffer[i] >> 8));
    if (unit == 0) break;
    if (unit == 0xFEFF && text.empty()) continue;
    text.push_back(unit);
  }
  if (text.size() > kMaxMp3TagLength) text.resize(kMaxMp3TagLength);
  DropBrokenPairAtEnd(text);
  return text;
}

std::u16string Latin1Text(const ID3Field* field) {
  char buffer[kMaxMp3TagLength];
  const std::size_t got = std::min(ID3Field_GetASCII(field, buffer, sizeof buffer), sizeof buffer);
  std::u16string text;
  text.reserve(got);
  for (std::size_t i = 0; i < got && buffer[i] != '\0'; ++i) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(buffer[i])));
  }
  return text;
}

std::u16string FrameText(const ID3Frame* frame) {
  const ID3Field* field = ID3Frame_GetField(frame, ID3FN_TEXT);
  if (!field) return {};
  const ID3Field* encoding = ID3Frame_GetField(frame, ID3FN_TEXTENC);
  const auto kind = encoding ? static_cast<ID3_TextEnc>(ID3Field_GetINT(encoding)) : ID3TE_ISO8859_1;
  if (kind == ID3TE_UTF16 || kind == ID3TE_UTF16BE) return UnicodeText(field);
  return Latin1Text(field);
}

class TagHandle {
 public:
  TagHandle() : tag_(ID3Tag_New()) {}
  ~TagHandle() {
    if (tag_) ID3Tag_Delete(tag_);
  }
  TagHandle(const TagHandle&) = delete;
  TagHandle& operator=(const TagHandle&) = delete;
  ID3Tag* get() const { return tag_; }

 private:
  ID3Tag* tag_;
};

}  // namespace

bool HasMp3Extension(std::u16string_view name) {
  const std::size_t dot = name.rfind(u'.');
  if (dot == std::u16string_view::npos || name.size() - dot != 4) return false;
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  return lower(name[dot + 1]) == u'm' && lower(name[dot + 2]) == u'p' && name[dot + 3] == u'3';
}

Mp3Tags ReadMp3Tags(std::u16string_view path) {
  Mp3Tags tags;
  const std::string bytes = Utf16ToUtf8(path);
  // Only regular files: opening a FIFO that has a song's name would block.
  struct stat info;
  if (stat(bytes.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return tags;

  TagHandle tag;
  if (!tag.get()) return tags;
  ID3Tag_Link(tag.get(), bytes.c_str());
  ID3TagConstIterator* frames = ID3Tag_CreateConstIterator(tag.get());
  if (!frames) return tags;
  while (const ID3Frame* frame = ID3TagConstIterator_GetNext(frames)) {
    const auto slot = SlotOf(ID3Frame_GetID(frame));
    if (!slot) continue;
    std::u16string text = FrameText(frame);
    if (!text.empty()) tags[*slot] = std::move(text);
  }
  ID3TagConstIterator_Delete(frames);
  return tags;
}

}  // namespace velorin
