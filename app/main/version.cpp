/*
 * Formats the build's version numbers for display and builds the update page address from them and
 * the web site text of the string table.
 */
#include "app/main/version.h"

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

QString VersionText() { return QStringLiteral("%1.%2").arg(VELORIN_VERSION_MAJOR).arg(VELORIN_VERSION_MINOR); }

QString FullVersionText() {
  return QStringLiteral("%1.%2.%3").arg(VELORIN_VERSION_MAJOR).arg(VELORIN_VERSION_MINOR).arg(VELORIN_VERSION_PATCH);
}

QUrl UpdatePageUrl() {
  // The three numbers are joined without separators: 2.5.1 gives "VL-MV-251".
  const QString product = QStringLiteral("VL-%1-%2%3%4")
                              .arg(QStringLiteral("MV"))
                              .arg(VELORIN_VERSION_MAJOR)
                              .arg(VELORIN_VERSION_MINOR)
                              .arg(VELORIN_VERSION_PATCH);
  return QUrl(QStringLiteral("https://%1/update.php?p=%2").arg(AppText(str::kWebSite), product));
}

}  // namespace velorin
