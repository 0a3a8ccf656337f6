/*
 * Gathers texts into slots: FirstValue and the ID3v1 getters supply them, TrimmedText cuts them,
 * and PutText stores them. The Fill functions go through FillEmpty, which leaves a filled slot
 * alone, so among them the earlier call wins, while PutText by itself replaces.
 */
#include "tags/tag_texts.h"

#include <algorithm>
#include <taglib/id3v1tag.h>
#include <taglib/tpropertymap.h>

#include "tags/taglib_text.h"

namespace velorin::tags {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Values that trim to nothing are passed over, so of "" and "Mass" the second is returned.
std::u16string FirstValue(const TagLib::PropertyMap& properties, const char* key) {
  const auto found = properties.find(key);
  if (found == properties.end()) return {};
  for (const TagLib::String& value : found->second) {
    std::u16string text = TrimmedText(Utf16Of(value));
    if (!text.empty()) return text;
  }
  return {};
}

void FillEmpty(TagTexts& texts, velotags_slot slot, std::u16string_view text) {
  if (texts.slots[slot].empty()) PutText(texts, slot, text);
}

}  // namespace

std::u16string TrimmedText(std::u16string_view text) {
  // Without a zero, find gives npos and substr keeps the whole text.
  text = text.substr(0, text.find(u'\0'));
  std::u16string out(text.substr(0, VELOTAGS_MAX_UNITS));
  // If the last unit kept is a high surrogate, its other half was cut off, so it goes too and the
  // result is one unit under the limit.
  if (text.size() > VELOTAGS_MAX_UNITS && IsHighSurrogate(out.back())) out.pop_back();
  return out;
}

void PutText(TagTexts& texts, velotags_slot slot, std::u16string_view text) {
  std::u16string trimmed = TrimmedText(text);
  if (!trimmed.empty()) texts.slots[slot] = std::move(trimmed);
}

void FillFromProperties(TagTexts& texts, const TagLib::PropertyMap& properties) {
  FillEmpty(texts, VELOTAGS_ALBUM, FirstValue(properties, "ALBUM"));
  FillEmpty(texts, VELOTAGS_COMPOSER, FirstValue(properties, "COMPOSER"));
  FillEmpty(texts, VELOTAGS_TITLE, FirstValue(properties, "TITLE"));
  FillEmpty(texts, VELOTAGS_SUBTITLE, FirstValue(properties, "SUBTITLE"));
  FillEmpty(texts, VELOTAGS_ARTIST, FirstValue(properties, "ALBUMARTIST"));
  // Has an effect only if neither an earlier tag nor ALBUMARTIST has filled the slot.
  FillEmpty(texts, VELOTAGS_ARTIST, FirstValue(properties, "ARTIST"));
  FillEmpty(texts, VELOTAGS_CONDUCTOR, FirstValue(properties, "CONDUCTOR"));
  FillEmpty(texts, VELOTAGS_TRACKNO, FirstValue(properties, "TRACKNUMBER"));
}

void FillFromId3v1(TagTexts& texts, const TagLib::ID3v1::Tag& tag) {
  FillEmpty(texts, VELOTAGS_TITLE, Utf16Of(tag.title()));
  FillEmpty(texts, VELOTAGS_ARTIST, Utf16Of(tag.artist()));
  FillEmpty(texts, VELOTAGS_ALBUM, Utf16Of(tag.album()));
  // ID3v1 gives 0 when it has no track number, so no "0" is stored.
  if (tag.track() != 0) {
    const std::string track = std::to_string(tag.track());
    FillEmpty(texts, VELOTAGS_TRACKNO, std::u16string(track.begin(), track.end()));
  }
}

void CopyToInterface(const TagTexts& texts, velotags_texts& out) {
  for (std::size_t slot = 0; slot < VELOTAGS_SLOT_COUNT; ++slot) {
    const std::u16string& text = texts.slots[slot];
    const std::size_t length = std::min<std::size_t>(text.size(), VELOTAGS_MAX_UNITS);
    // No ending zero is written: the length alone says where the text stops.
    std::copy_n(text.begin(), length, out.text[slot]);
    out.length[slot] = static_cast<std::uint16_t>(length);
  }
}

}  // namespace velorin::tags
