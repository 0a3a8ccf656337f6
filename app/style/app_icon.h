#pragma once
// Velorin's icon in every size the build renders from app/resources/velorin.svg, so the
// window, the About box and the task bar pick a sharp picture at any scale.
#include <QIcon>
#include <QPixmap>

namespace velorin {

QIcon AppIcon();
// The icon drawn `logicalSize` device-independent pixels wide, sharp on a HiDPI screen.
QPixmap AppIconPixmap(int logicalSize, qreal devicePixelRatio);

}  // namespace velorin
