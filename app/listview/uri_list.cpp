/*
 * Splits dropped URI text into lines and turns each line that names a local file into a UTF-16
 * path, in the order given; other lines are skipped silently.
 */
#include "app/listview/uri_list.h"

#include <QList>

#include "platform/file_uri.h"
#include "platform/utf.h"

namespace velorin {

std::vector<std::u16string> LocalPathsOfUriList(const QByteArray& uriList) {
  std::vector<std::u16string> paths;
  for (QByteArray line : uriList.split('\n')) {
    line = line.trimmed();  // lines end in CR LF
    if (line.isEmpty() || line.startsWith('#')) continue;
    const std::optional<std::string> path = PathOfFileUri(std::string_view(line.constData(), line.size()));
    if (path) paths.push_back(Utf8ToUtf16(*path));
  }
  return paths;
}

}  // namespace velorin
