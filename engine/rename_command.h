#pragma once
// The rename command model: a selector (pattern, name parts, extension flag) with an
// optional name. Commands and parts are plain values: copy to share, compare by value.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/case_rules.h"

namespace velorin {

enum class NamePartKind : std::int32_t { Literal = 0, Number = 1, Wild = 2 };
enum class CaseChange : std::int32_t { None = 0, Upper = 1, Lower = 2, Title = 3, Camel = 4, ExpandCamel = 5 };
enum class ZerosMode : std::int32_t { Keep = 0, Pad = 1, Strip = 2 };

struct NamePart {
  NamePartKind kind = NamePartKind::Wild;
  std::u16string text;                       // Literal: the text matched, without regard to case
  std::u16string newText;                    // Literal: replacement (auto text)
  bool unchanged = true;                     // Literal: keep the captured text
  std::int32_t width = 0;                    // Number: pad width; Wild: truncation length
  std::int32_t minChars = 0;                 // Wild: one per "?"
  bool fixedLength = false;                  // Wild: no "*" in its pattern
  bool truncate = false;                     // Wild
  std::u16string find;                       // Wild
  std::u16string replace;                    // Wild
  CaseChange caseChange = CaseChange::None;  // Wild
  bool clear = false;                        // Number
  ZerosMode zeros = ZerosMode::Keep;         // Number
  std::int64_t offset = 0;                   // Number

  friend bool operator==(const NamePart&, const NamePart&) = default;

  static NamePart Literal(std::u16string text);                               // unchanged, newText = text
  static NamePart Number();                                                   // width 4
  static NamePart Wild(std::int32_t minChars = 0, bool fixedLength = false);  // width 8
};

using NameParts = std::vector<NamePart>;

struct Selector {
  std::u16string pattern;
  NameParts parts;
  bool allowExtensionChanges = false;

  friend bool operator==(const Selector&, const Selector&) = default;
};

struct RenameCommand : Selector {
  std::u16string storageKey;  // registry value it was loaded from; never in command text
  std::u16string name;        // empty for an unnamed command

  friend bool operator==(const RenameCommand&, const RenameCommand&) = default;
};

// The command panel's four editors, in the order of its "Rename Type:" box.
enum class RenameType : std::int32_t { ChangeText = 0, ChangeNumber = 1, AutoText = 2, Advanced = 3 };

// A stored "Rename Type" value read back: below 0 reads as 0, above 3 as 3.
RenameType RenameTypeFromSetting(std::int64_t value);

// Per-part state operations of the part dialogs.
void ResetPart(NamePart& part);
void ClearPart(NamePart& part);
bool IsUnchanged(const NamePart& part);
bool IsCleared(const NamePart& part);
// Copies the change settings of `source` into `target` when both have the same shape.
bool TakeSettings(NamePart& target, const NamePart& source, const CaseRules& rules);
// The part's shape: Literal text, "#", or "?"s followed by "*" unless fixed length.
std::u16string PartPatternText(const NamePart& part);
// The pattern that the parts describe, with the pattern characters of Literal texts
// escaped so that the pattern matches exactly what the parts split.
std::u16string PatternFromParts(const NameParts& parts);

// Readable form for test failure messages and diagnostics.
std::string DebugString(const NamePart& part);
inline void PrintTo(const NamePart& part, std::ostream* os) { *os << DebugString(part); }

}  // namespace velorin
