#include "shellext/host/icon_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

#include "platform/xdg_folders.h"

namespace velorin::shellhost {

std::string WriteIconFile(const Bitmap& bitmap) {
  const std::size_t size = static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4;
  if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.bgraBottomUp.size() != size) return {};
  const std::string cache = XdgBaseFolder(XdgBase::Cache);
  if (cache.empty()) return {};
  // The bitmap's rows run from the bottom; its B, G, R, A bytes are premultiplied, which
  // is Qt's ARGB32 premultiplied in memory on this byte order.
  QImage image(bitmap.bgraBottomUp.data(), bitmap.width, bitmap.height, bitmap.width * 4,
               QImage::Format_ARGB32_Premultiplied);
  const QImage upright = image.mirrored(false, true).convertToFormat(QImage::Format_ARGB32);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!upright.save(&buffer, "PNG")) return {};

  const QString folder = QString::fromStdString(cache) + QStringLiteral("/velorin");
  const QString path = folder + QStringLiteral("/menu-icon-%1x%2.png").arg(bitmap.width).arg(bitmap.height);
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == png) return path.toStdString();
  if (!QDir().mkpath(folder)) return {};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) return {};
  return path.toStdString();
}

}  // namespace velorin::shellhost
