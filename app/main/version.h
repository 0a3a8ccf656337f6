#pragma once
// Velorin's version, from the build (the project's version in CMakeLists.txt).
#include <QString>
#include <QUrl>

namespace velorin {

// "major.minor", as the About box shows it after "Velorin v".
QString VersionText();
// "major.minor.patch", for --version.
QString FullVersionText();
// The maker's update page for this version: update.php?p=VL-MV-<major><minor><patch>.
QUrl UpdatePageUrl();

}  // namespace velorin
