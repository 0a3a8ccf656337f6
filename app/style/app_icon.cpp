#include "app/style/app_icon.h"

#include <QString>

namespace velorin {

QIcon AppIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/velorin/icons/velorin-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

QPixmap AppIconPixmap(int logicalSize, qreal devicePixelRatio) {
  QPixmap pixmap = AppIcon().pixmap(QSize(logicalSize, logicalSize), devicePixelRatio);
  return pixmap;
}

}  // namespace velorin
