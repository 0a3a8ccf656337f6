#pragma once
// Every text the desktop program shows, by its number. The English table is built in;
// the rename list's and the engine's texts are found by the same numbers, so a
// translation can replace any of them by number.
#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

namespace velorin {

struct StringEntry {
  int number;
  std::u16string_view text;
};

// The desktop program's own English texts, ordered by number.
std::span<const StringEntry> EnglishStrings();

// The text of string `number`, empty when no table knows it.
QString AppText(int number);
// A message-style text ("%1", "%2", "%n") with its inserts filled in.
QString AppMessage(int number, const QStringList& inserts);
// The status-bar prompt of a command's string: its first line.
QString PromptOf(int number);
// The tool-tip part of a command's string: what follows its line break, else empty.
QString TooltipOf(int number);
// The language of the texts, as string 5164 gives it ("en").
QString LanguageCode();

}  // namespace velorin
