#pragma once
// The paths of a "text/uri-list" drop. Only local files count ("file:" with no host or
// "localhost"); each path's bytes are percent-decoded as they are, so a name that is not
// UTF-8 reaches the list intact.
#include <QByteArray>
#include <string>
#include <vector>

namespace velorin {

std::vector<std::u16string> LocalPathsOfUriList(const QByteArray& uriList);

}  // namespace velorin
