#include "app/style/app_icon.h"

#include <QString>

// The pictures are compiled into the program's library; a static library must say so.
static void RegisterIcons() { Q_INIT_RESOURCE(velorin_icons); }

namespace velorin {

QIcon AppIcon() {
  static const bool registered = (RegisterIcons(), true);
  (void)registered;
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/velorin/icons/velorin-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

QPixmap AppIconPixmap(int logicalSize, qreal devicePixelRatio) {
  QPixmap pixmap = AppIcon().pixmap(QSize(logicalSize, logicalSize), devicePixelRatio);
  return pixmap;
}

}  // namespace velorin
