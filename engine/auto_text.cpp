/*
 * Builds the new name of one file by walking the new text once: ordinary characters are copied,
 * and each "<" hands over to ExpandCommand, which parses the command, fetches its value from the
 * source or the captures and appends it to the shared buffer. The parser's end position is where
 * copying resumes, so a command that fails is skipped rather than copied. Missing tags and photo
 * times are gathered in the flags across all commands of the text.
 */
#include "engine/auto_text.h"

#include "engine/name_change.h"

namespace velorin {

namespace {

// The early return also protects the subtraction, which would wrap to a huge count if the buffer
// were already over the limit. With 255 characters held and 10 offered, 5 are taken.
void Append(std::u16string& buffer, std::u16string_view text) {
  if (buffer.size() >= kMaxTextLength) return;
  buffer.append(text.substr(0, kMaxTextLength - buffer.size()));
}

std::optional<FileTicks> TimeOf(const AutoTextCommand& command, AutoTextSource& source) {
  switch (command.kind) {
    case AutoTextCommandKind::ModifiedTime: return source.ModifiedTime();
    case AutoTextCommandKind::CreatedTime: return source.CreatedTime();
    default: return source.PhotoTime();
  }
}

void NoteMissingTag(ExpansionFlags& flags, std::u16string_view name) {
  flags.missingTag = true;
  if (!flags.missingTagNames.empty()) flags.missingTagNames += u", ";
  flags.missingTagNames += name;
}

}  // namespace

// An empty format is possible for a valid command: "<d:%>" loses its only character in
// ConvertDateFormat. It then adds nothing, yet ExpandCommand still reports ok.
std::u16string FormatFileTime(FileTicks ticks, std::u16string_view timeFormat, const TimeLocale& locale) {
  if (timeFormat.empty()) return {};
  const std::optional<LocalTime> local = ToLocalTime(ticks);
  if (!local || local->year < 1900) return {};
  std::u16string text = FormatLocalTime(timeFormat, *local, locale);
  if (text.size() > kMaxDateLength) text.resize(kMaxDateLength);
  return text;
}

CommandExpansion ExpandCommand(std::u16string_view text, size_t position, AutoTextSource& source,
                               std::span<const Capture> captures, const AutoTextRules& rules, std::u16string& buffer,
                               ExpansionFlags& flags) {
  const ParsedCommand parsed = ParseAutoTextCommand(text, position, rules.caseRules);
  // The end is set before anything can fail, so the caller moves past the command on every return
  // path.
  CommandExpansion result{parsed.end, false};
  if (!parsed.command) return result;
  const AutoTextCommand& command = *parsed.command;
  switch (command.kind) {
    case AutoTextCommandKind::ModifiedTime:
    case AutoTextCommandKind::CreatedTime:
    case AutoTextCommandKind::PhotoTime: {
      const std::optional<FileTicks> time = TimeOf(command, source);
      if (!time) {
        flags.missingPhotoTime = true;
        return result;
      }
      Append(buffer, FormatFileTime(*time, command.timeFormat, rules.timeLocale));
      break;
    }
    case AutoTextCommandKind::Size: Append(buffer, SizeText(source.FileSize(), command.sizeUnit, command.width)); break;
    case AutoTextCommandKind::FolderName: Append(buffer, FolderNameOf(source.FolderPath())); break;
    case AutoTextCommandKind::Mp3Tag: {
      // The slot is the index ParseMp3 found in kMp3TagNames, so both arrays must keep the same
      // order. The test for a missing tag comes after cleaning: a value of nothing but NULs counts
      // as missing.
      const std::u16string value =
          NameSafeTagValue(source.Tags(rules.tagReader).slots[static_cast<size_t>(command.tagSlot)]);
      if (value.empty()) {
        NoteMissingTag(flags, command.tagName);
        return result;
      }
      Append(buffer, value);
      break;
    }
    case AutoTextCommandKind::NamePart: Append(buffer, NamePartText(captures, command.namePart)); break;
    case AutoTextCommandKind::Number:
      Append(buffer, AutoNumberText(command, command.perFolder ? source.FolderIndex() : source.ListIndex()));
      break;
  }
  result.ok = true;
  return result;
}

std::u16string ExpandText(std::u16string_view newText, AutoTextSource& source, std::span<const Capture> captures,
                          const AutoTextRules& rules, ExpansionFlags& flags) {
  std::u16string buffer;
  size_t i = 0;
  while (i < newText.size() && buffer.size() < kMaxTextLength) {
    if (newText[i] != u'<') {
      buffer.push_back(newText[i++]);
      continue;
    }
    // Only newText is scanned, so a "<" inside a tag value or a capture is never expanded. The end
    // is at least i + 1, even for a "<" in last place, so the loop always advances.
    i = ExpandCommand(newText, i + 1, source, captures, rules, buffer, flags).end;
  }
  return buffer;
}

}  // namespace velorin
