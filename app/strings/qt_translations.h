#pragma once
// Qt's own texts (the standard buttons, file dialogs, the context menus of edits) in the
// language of the program's texts.
#include <QString>

namespace velorin {

// Installs Qt's translation "qtbase_<language>" from Qt's translations folder into the
// application, replacing one installed before; "en" and a language Qt has no file for
// leave Qt's English. True when a translation was installed.
bool InstallQtTranslations(const QString& language);

}  // namespace velorin
