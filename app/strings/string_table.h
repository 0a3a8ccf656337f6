#pragma once
// Every text the desktop program shows, by its number. The English table is made by the
// build from app/translations/Velorin.ts; a language module (VelorinDEU.so beside the
// program) replaces any of them by number, the rename list's, the engine's and the
// command store's texts too, which those layers keep in English of their own.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <string_view>

#include "platform/string_table.h"
#include "platform/ui_languages.h"

// The program's own English texts, ordered by number (made from Velorin.ts).
const velorin::StringTable& EnglishStrings();

namespace velorin {

// Loads the program's language module from `folder` (ending in "/"): VelorinLOC.so, else
// Velorin<CODE>.so for the first of the user's languages that has one. Until then, and
// when none loads, the texts are English. Called once at start-up, before any thread
// reads a text; loading again replaces the module.
void LoadProgramLanguage(const std::string& folder, const LanguageEnvironment& environment,
                         const std::function<void(std::string_view)>& diagnostics);
// Back to the English texts.
void FreeProgramLanguage();
// The full path of the loaded language module; empty when the texts are English.
std::string ProgramLanguageFile();

// The English of a text the program shows from a layer below it (rename list, engine,
// command store); empty for a number none of them has.
std::u16string_view LayerEnglish(int number);

// The text of string `number`, empty when no table knows it.
QString AppText(int number);
// A message-style text ("%1", "%2", "%n") with its inserts filled in.
QString AppMessage(int number, const QStringList& inserts);
// The status-bar prompt of a command's string: its first line.
QString PromptOf(int number);
// The tool-tip part of a command's string: what follows its line break, else empty.
QString TooltipOf(int number);
// The language of the texts, as string 5164 gives it ("en", "de").
QString LanguageCode();

}  // namespace velorin
