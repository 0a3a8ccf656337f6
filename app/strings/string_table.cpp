/*
 * Turns a string number into text by asking the English table first, then three fixed command
 * messages, then the rename list's texts and last the engine's. Plain texts, messages, prompts,
 * tool tips and the language code all end in that one lookup, so they agree on which table wins.
 */
#include "app/strings/string_table.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/strings/plural_forms.h"
#include "app/strings/string_ids.h"
#include "commands/command_messages.h"
#include "engine/engine_strings.h"
#include "platform/text_format.h"
#include "renamelist/list_strings.h"

namespace velorin {
namespace {

QString FromView(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string_view LookUp(int number) {
  const auto table = EnglishStrings();
  // The binary search needs the table in ascending order of number; an entry out of place could be
  // missed and the number passed on to the later tables.
  const auto found = std::lower_bound(table.begin(), table.end(), number,
                                      [](const StringEntry& entry, int wanted) { return entry.number < wanted; });
  // The search stops at the first entry not below the number: 7 in a table of 5 and 9 stops at 9,
  // which this test rejects.
  if (found != table.end() && found->number == number) return found->text;
  switch (number) {
    case kReadCommandsFailedId: return kReadCommandsFailedText;
    case kWriteCommandsFailedId: return kWriteCommandsFailedText;
    case kNoCommandNameId: return kNoCommandNameText;
    default: break;
  }
  if (const auto text = ListString(number); !text.empty()) return text;
  return EngineString(number);
}

}  // namespace

QString AppText(int number) { return FromView(LookUp(number)); }

QString AppMessage(int number, const QStringList& inserts) {
  std::vector<FormatArg> args;
  args.reserve(static_cast<std::size_t>(inserts.size()));
  for (const QString& insert : inserts) args.emplace_back(insert.toStdU16String());
  // The plural form is chosen while the placeholders are still in the text, so this must come
  // before they are filled in.
  const QString text =
      ChoosePluralForms(QString::fromStdU16String(std::u16string(LookUp(number))), inserts, LanguageCode());
  return QString::fromStdU16String(FormatMessageText(text.toStdU16String(), args));
}

QString PromptOf(int number) { return AppText(number).section(QLatin1Char('\n'), 0, 0); }

QString TooltipOf(int number) {
  const QString text = AppText(number);
  const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
  return lineBreak < 0 ? QString() : text.mid(lineBreak + 1);
}

QString LanguageCode() { return AppText(str::kLanguageCode); }

}  // namespace velorin
