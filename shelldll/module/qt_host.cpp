#include "shelldll/module/qt_host.h"

#include <QApplication>

namespace velorin::shelldll {
namespace {

// QApplication keeps references to these for its whole life.
int applicationArgc = 1;
char applicationName[] = "VeloDll";
char* applicationArgv[] = {applicationName, nullptr};

}  // namespace

QtHost::QtHost() {
  QCoreApplication* existing = QCoreApplication::instance();
  if (existing == nullptr) {
    own_ = std::make_unique<QApplication>(applicationArgc, applicationArgv);
    canShowWindows_ = true;
  } else {
    canShowWindows_ = qobject_cast<QApplication*>(existing) != nullptr;
  }
}

QtHost::~QtHost() = default;

}  // namespace velorin::shelldll
