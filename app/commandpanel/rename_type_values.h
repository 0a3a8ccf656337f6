#pragma once
// The values each rename type keeps in "Options" ("CT Find", "CN Offset", "At Text",
// "AS Cmd", ...) and the selector each type builds from them.
#include <cstdint>
#include <string>

#include "app/settings/profile_settings.h"
#include "engine/rename_command.h"
#include "platform/case_rules.h"

namespace velorin {

struct RenameTypeValues {
  // Change Text.
  std::u16string find;
  std::u16string replace;
  // Change Number: the offset as typed, the zeros choice (0 leave, 1 add, 2 remove) and
  // the number of digits.
  std::u16string offsetText;
  std::int32_t zerosChoice = 0;
  std::int32_t digits = 4;
  // Auto Text: the text and its position (0 start, 1 replace the name, 2 end).
  std::u16string autoText;
  std::int32_t autoTextPosition = 0;
  // Advanced: the selector as command text; empty or unreadable gives "*".
  std::u16string advancedCommand;

  static RenameTypeValues Load(const ProfileSettings& options);
  // Writes the values of one type.
  void Save(RenameType type, const ProfileSettings& options) const;
  // The defaults of one type.
  void Reset(RenameType type);
  // The selector the type builds from these values.
  Selector SelectorFor(RenameType type, const CaseRules& rules) const;
};

}  // namespace velorin
