#pragma once
// The auto-text commands of a Literal's new text: reading one command, checking a new
// text with the message of the first fault, and the values of the commands that need no
// file time.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/mp3_tags.h"
#include "engine/pattern_matcher.h"
#include "platform/case_rules.h"

namespace velorin {

enum class AutoTextCommandKind { ModifiedTime, CreatedTime, PhotoTime, Size, FolderName, Mp3Tag, NamePart, Number };
enum class SizeUnit { Bytes, Kilobytes, Megabytes, Gigabytes, Automatic };

// Widths of sizes and auto numbers stop here.
inline constexpr std::int32_t kMaxNumberWidth = 255;
// "<n:K>" names at most this part.
inline constexpr std::int32_t kMaxNamePartIndex = 260;

struct AutoTextCommand {
  AutoTextCommandKind kind = AutoTextCommandKind::Number;
  std::u16string timeFormat;  // time commands: the converted strftime-style format
  SizeUnit sizeUnit = SizeUnit::Bytes;
  std::int32_t width = 0;      // size and auto number: zeros padded up to this many digits
  std::int32_t tagSlot = 0;    // MP3 tag: index into kMp3TagNames
  std::u16string tagName;      // MP3 tag: the name as typed
  std::int32_t namePart = 0;   // name part: K of "<n:K>"
  std::u16string start;        // auto number: decimal digits
  std::u16string step = u"1";  // auto number: decimal digits
  bool perFolder = false;      // auto number: counts within the folder

  friend bool operator==(const AutoTextCommand&, const AutoTextCommand&) = default;
};

// A checking result: the string number and its text with any insert filled in.
struct AutoTextError {
  int message = 0;
  std::u16string text;

  friend bool operator==(const AutoTextError&, const AutoTextError&) = default;
};

struct ParsedCommand {
  size_t end = 0;                          // where reading the text goes on
  std::optional<AutoTextCommand> command;  // empty when the command is faulty
  AutoTextError error;                     // why, when `command` is empty
};

// Reads the command that starts at `position`, just after its "<". It ends after the
// first ">", or before the next "<" (not consumed), or at the end of the text, whichever
// comes first; a command cut short by a "<" has no closing ">", so checking and
// expansion always read the same command. `rules` lower-cases MP3 tag names.
ParsedCommand ParseAutoTextCommand(std::u16string_view text, size_t position, const CaseRules& rules);

// The date format of a time command in strftime form: the tokens (lower case only)
// become conversions, the characters not allowed in names and "%" are dropped.
std::u16string ConvertDateFormat(std::u16string_view format);

// Checks a Literal's new text: characters never allowed in names (5032, NUL included,
// since the system's file calls would cut the name there), a ">" outside a command
// (5033), and each command (5034..5039, 5046, 5047, 5158). Empty when the text is fine.
std::optional<AutoTextError> CheckNewText(std::u16string_view newText, const CaseRules& rules);

// Checks the replacement text of a Wild's find and replace: it holds no auto text, so
// "<" and ">" are refused with the other characters never allowed in names (5032).
std::optional<AutoTextError> CheckReplaceText(std::u16string_view text);

// What expanding a text reads of each file beyond its name: from inside it (tags, photo
// date), and whether its attributes (size, times), which need the file examined.
struct FileContentUse {
  bool tags = false;        // "<mp3:...>"
  bool photoTime = false;   // "<p...>"
  bool attributes = false;  // "<s...>", "<d...>", "<c...>"

  // Anything read from inside the files.
  bool any() const { return tags || photoTime; }
  FileContentUse& operator|=(FileContentUse other) {
    tags |= other.tags;
    photoTime |= other.photoTime;
    attributes |= other.attributes;
    return *this;
  }
  friend bool operator==(const FileContentUse&, const FileContentUse&) = default;
};

// What the commands of a new text read from the files, command by command as expansion
// reads them; a faulty command reads nothing.
FileContentUse ContentReadBy(std::u16string_view newText, const CaseRules& rules);

// Whether the text holds a "<" followed by a digit: an auto number that needs the
// entries numbered first.
bool UsesAutoNumber(std::u16string_view newText);

// The size as "<s...>" writes it: rounded up to the unit, padded to `width`; the
// automatic unit picks the smallest unit the size fits and appends its letter.
std::u16string SizeText(std::uint64_t size, SizeUnit unit, std::int32_t width);

// The last component of a folder path ending in "/" ("" for the root "/").
std::u16string FolderNameOf(std::u16string_view folderPath);

// The captured text of the K-th part (from 1), not counting Literals whose match text is
// empty; empty for K = 0 or beyond the last.
std::u16string NamePartText(std::span<const Capture> captures, std::int32_t k);

// start + step x index, written without sign and padded to `width`.
std::u16string AutoNumberText(const AutoTextCommand& command, std::int64_t index);

// An MP3 tag value as it may enter a name: "/" becomes "_" and NUL characters are
// dropped, so data read from a file never moves a rename into another folder.
std::u16string NameSafeTagValue(std::u16string_view value);

}  // namespace velorin
