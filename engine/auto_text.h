#pragma once
// Expanding the auto text of a Literal's new text for one file.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/auto_text_command.h"
#include "engine/mp3_tags.h"
#include "engine/pattern_matcher.h"
#include "platform/case_rules.h"
#include "platform/file_time.h"
#include "platform/time_format.h"

namespace velorin {

// What auto text reads of one file; the rename list's entry implements it.
class AutoTextSource {
 public:
  virtual ~AutoTextSource() = default;
  virtual std::uint64_t FileSize() const = 0;
  virtual FileTicks ModifiedTime() const = 0;
  virtual FileTicks CreatedTime() const = 0;
  virtual std::optional<FileTicks> PhotoTime() = 0;          // read on first use, cached by the implementer
  virtual const Mp3Tags& Tags(const TagReader& reader) = 0;  // read on first use, cached by the implementer
  virtual std::u16string_view FolderPath() const = 0;        // the entry's folder, ending in "/"; "/" for the root
  virtual std::int64_t ListIndex() const = 0;
  virtual std::int64_t FolderIndex() const = 0;
};

// Data an expansion missed, gathered over all of one file's commands; the rename list
// turns them into the statuses MissingTag and MissingPhotoTime.
struct ExpansionFlags {
  bool missingTag = false;
  bool missingPhotoTime = false;
  std::u16string missingTagNames;  // the tag names as typed, joined by ", "

  friend bool operator==(const ExpansionFlags&, const ExpansionFlags&) = default;
};

// The rules an expansion follows: the main program passes the user's, the shell library
// the classic ones (English month names, ASCII-only lower-casing of tag names). The tag
// reader is the linked VeloTags.so in the program and the command line, the one loaded
// at run time in the shell library.
struct AutoTextRules {
  CaseRules caseRules;
  TimeLocale timeLocale;
  TagReader tagReader = {};
};

// A formatted date is cut here, as the fixed buffer it was written into.
inline constexpr size_t kMaxDateLength = 99;

// `newText` with every command expanded for `source`; `captures` are the pieces the
// selector cut from the old name. The result stops at 260 characters. A command that is
// faulty or misses its data adds nothing.
std::u16string ExpandText(std::u16string_view newText, AutoTextSource& source, std::span<const Capture> captures,
                          const AutoTextRules& rules, ExpansionFlags& flags);

struct CommandExpansion {
  size_t end = 0;   // where copying goes on (see ParseAutoTextCommand)
  bool ok = false;  // the command read and its data was found
};

// Expands the command starting at `position` (just after its "<") onto `buffer`, adding
// only while the buffer holds fewer than 260 characters.
CommandExpansion ExpandCommand(std::u16string_view text, size_t position, AutoTextSource& source,
                               std::span<const Capture> captures, const AutoTextRules& rules, std::u16string& buffer,
                               ExpansionFlags& flags);

// A file time as "<d:...>" shows it: local time under the time-zone rules of that
// instant, formatted with the converted format; empty before the year 1900.
std::u16string FormatFileTime(FileTicks ticks, std::u16string_view timeFormat, const TimeLocale& locale);

}  // namespace velorin
