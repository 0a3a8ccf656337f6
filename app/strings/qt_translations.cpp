/*
 * Keeps at most one Qt translator installed; the old one is removed and deleted before the new
 * language is tried, so a failed load does not bring it back.
 */
#include "app/strings/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace velorin {

bool InstallQtTranslations(const QString& language) {
  static QTranslator* installed = nullptr;
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  // Qt's texts are English already; there is no qtbase_en to look for.
  if (language.isEmpty() || language == QLatin1String("en")) return false;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  // From here the static pointer owns the translator, until the next call deletes it.
  installed = translator.release();
  QCoreApplication::installTranslator(installed);
  return true;
}

}  // namespace velorin
