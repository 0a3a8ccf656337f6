/*
 * Carries the rename types' values between the saved options and memory, and turns one type's
 * values into a selector. Load fills the fields of all types at once, while Save and Reset touch
 * one type and leave the rest alone. Numbers stay as they were loaded; SelectorFor brings them
 * into range when it uses them.
 */
#include "app/commandpanel/rename_type_values.h"

#include <algorithm>

#include "commands/settings_keys.h"
#include "engine/command_text.h"
#include "engine/number_text.h"
#include "engine/rename_types.h"

namespace velorin {

namespace keys = saved_settings;

RenameTypeValues RenameTypeValues::Load(const ProfileSettings& options) {
  RenameTypeValues values;
  values.find = options.String(keys::kChangeTextFind);
  values.replace = options.String(keys::kChangeTextReplace);
  values.offsetText = options.String(keys::kChangeNumberOffset);
  // The numbers passed here match the struct's initialisers, which Reset goes back to; change them
  // together.
  values.zerosChoice = options.Integer(keys::kChangeNumberZerosRadio, 0);
  values.digits = options.Integer(keys::kChangeNumberZerosDigits, 4);
  values.autoText = options.String(keys::kAutoTextText);
  values.autoTextPosition = options.Integer(keys::kAutoTextPosition, 0);
  values.advancedCommand = options.String(keys::kAdvancedCommand);
  return values;
}

void RenameTypeValues::Save(RenameType type, const ProfileSettings& options) const {
  switch (type) {
    case RenameType::ChangeText:
      options.WriteString(keys::kChangeTextFind, find);
      options.WriteString(keys::kChangeTextReplace, replace);
      break;
    case RenameType::ChangeNumber:
      options.WriteString(keys::kChangeNumberOffset, offsetText);
      options.WriteInteger(keys::kChangeNumberZerosRadio, zerosChoice);
      options.WriteInteger(keys::kChangeNumberZerosDigits, digits);
      break;
    case RenameType::AutoText:
      options.WriteString(keys::kAutoTextText, autoText);
      options.WriteInteger(keys::kAutoTextPosition, autoTextPosition);
      break;
    case RenameType::Advanced: options.WriteString(keys::kAdvancedCommand, advancedCommand); break;
  }
}

void RenameTypeValues::Reset(RenameType type) {
  const RenameTypeValues defaults;
  switch (type) {
    case RenameType::ChangeText:
      find = defaults.find;
      replace = defaults.replace;
      break;
    case RenameType::ChangeNumber:
      // The one field that does not return to the struct's default: that is empty, while a reset
      // offset reads "0".
      offsetText.assign(1, u'0');  // not "= u\"0\"": GCC 12 warns wrongly on that
      zerosChoice = defaults.zerosChoice;
      digits = defaults.digits;
      break;
    case RenameType::AutoText:
      autoText = defaults.autoText;
      autoTextPosition = defaults.autoTextPosition;
      break;
    case RenameType::Advanced: advancedCommand = defaults.advancedCommand; break;
  }
}

Selector RenameTypeValues::SelectorFor(RenameType type, const CaseRules& rules) const {
  switch (type) {
    case RenameType::ChangeText: return ChangeTextSelector(find, replace);
    case RenameType::ChangeNumber: {
      // Any number but 1 or 2 keeps the zeros as they are, so a saved 7 acts like 0.
      const auto zeros = zerosChoice == 1 ? ZerosMode::Pad : zerosChoice == 2 ? ZerosMode::Strip : ZerosMode::Keep;
      // A negative count such as -3 becomes 0; no upper limit is set here.
      return ChangeNumberSelector(zeros, std::max(digits, 0), ParseOffset(offsetText));
    }
    case RenameType::AutoText: {
      // Clamped before the cast, so the result is one of the three positions: -1 gives 0 and 9
      // gives 2.
      const auto position = static_cast<AutoTextPosition>(std::clamp(autoTextPosition, 0, 2));
      return AutoTextSelector(autoText, position);
    }
    case RenameType::Advanced: break;
  }
  RenameCommand command;
  if (!advancedCommand.empty() && ReadCommandText(advancedCommand, command)) return static_cast<Selector>(command);
  // Reached when the command is empty or cannot be read. A fresh selector is used, so nothing a
  // failed read left in `command` carries over.
  Selector reset;
  ResetAdvanced(reset, rules);
  return reset;
}

}  // namespace velorin
