/*
 * Turns a string number into text through one chain: the loaded language module, or the English
 * table when there is none, then the English texts of the lower layers. The module sits in one
 * process-wide slot, which loading fills and freeing empties without a lock. The lower layers get
 * a pointer to its table, so both must change together.
 */
#include "app/strings/string_table.h"

#include <memory>
#include <vector>

#include "app/strings/plural_forms.h"
#include "app/strings/string_ids.h"
#include "commands/command_messages.h"
#include "engine/engine_strings.h"
#include "platform/language_module.h"
#include "platform/text_format.h"
#include "renamelist/list_strings.h"

namespace velorin {
namespace {

std::unique_ptr<LanguageModule>& Module() {
  static std::unique_ptr<LanguageModule> module;
  return module;
}

// Empty text counts as missing, so the search goes on to the next table; a number unknown to them
// all gives an empty string.
std::u16string LookUp(int number) {
  // The module falls back to the program's own table for a number it lacks.
  if (const auto& module = Module()) {
    std::u16string text = module->Text(number);
    if (!text.empty()) return text;
  } else if (const auto text = LookUpText(EnglishStrings(), number); !text.empty()) {
    return std::u16string(text);
  }
  return std::u16string(LayerEnglish(number));
}

}  // namespace

void LoadProgramLanguage(const std::string& folder, const LanguageEnvironment& environment,
                         const std::function<void(std::string_view)>& diagnostics) {
  // Detaches the layers from a previous module's table before that module is replaced.
  FreeProgramLanguage();
  auto module = std::make_unique<LanguageModule>(EnglishStrings(), folder);
  module->Load("Velorin", environment, diagnostics);
  // The layers below format their own messages (a list entry's tip, a rename's problem).
  SetLayerTranslation(module->table());
  // Moving the unique_ptr leaves the module at its address, so the table pointer just given to the
  // layers stays valid.
  Module() = std::move(module);
}

void FreeProgramLanguage() {
  // Must come before the reset, or the layers would keep a pointer into a destroyed module.
  SetLayerTranslation(nullptr);
  Module().reset();
}

std::string ProgramLanguageFile() { return Module() ? Module()->loadedFile() : std::string(); }

std::u16string_view LayerEnglish(int number) {
  switch (number) {
    case kReadCommandsFailedId: return kReadCommandsFailedText;
    case kWriteCommandsFailedId: return kWriteCommandsFailedText;
    case kNoCommandNameId: return kNoCommandNameText;
    default: break;
  }
  if (const auto text = EnglishListString(number); !text.empty()) return text;
  return EnglishEngineString(number);
}

QString AppText(int number) { return QString::fromStdU16String(LookUp(number)); }

QString AppMessage(int number, const QStringList& inserts) {
  std::vector<FormatArg> args;
  args.reserve(static_cast<std::size_t>(inserts.size()));
  for (const QString& insert : inserts) args.emplace_back(insert.toStdU16String());
  // Plural forms are chosen before the inserts go in, by the rules of the language the text came
  // from.
  const QString text = ChoosePluralForms(QString::fromStdU16String(LookUp(number)), inserts, LanguageCode());
  return QString::fromStdU16String(FormatMessageText(text.toStdU16String(), args));
}

QString PromptOf(int number) { return AppText(number).section(QLatin1Char('\n'), 0, 0); }

// Splits at the first line break: "Opens a file\nOpen" gives the tip "Open", while PromptOf gives
// "Opens a file".
QString TooltipOf(int number) {
  const QString text = AppText(number);
  const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
  return lineBreak < 0 ? QString() : text.mid(lineBreak + 1);
}

QString LanguageCode() { return AppText(str::kLanguageCode); }

}  // namespace velorin
