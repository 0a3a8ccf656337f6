#include "engine/mp3_tags.h"

#include <algorithm>

#include "platform/utf.h"

namespace velorin {

Mp3Tags ReadMp3Tags(std::u16string_view path, const TagReader& reader) {
  Mp3Tags tags;
  if (!reader.readFile) return tags;
  velotags_texts texts;
  // The path goes to the module as the file's own bytes, so every name can be opened.
  if (reader.readFile(Utf16ToUtf8(path).c_str(), &texts) != VELOTAGS_READ) return tags;
  for (std::size_t slot = 0; slot < kMp3SlotCount; ++slot) {
    const std::size_t length = std::min<std::size_t>(texts.length[slot], kMaxMp3TagLength);
    const std::uint16_t* units = texts.text[slot];
    std::u16string text(units, units + length);
    text.resize(std::min(text.find(u'\0'), text.size()));
    tags.slots[slot] = std::move(text);
  }
  return tags;
}

}  // namespace velorin
