#include "app/listview/uri_list.h"

#include <QList>

#include "platform/utf.h"

namespace velorin {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path of a "file:" URI, percent-decoded to bytes; empty when it is no local file.
std::string LocalPathOf(QByteArray uri) {
  if (!uri.startsWith("file:")) return {};
  uri.remove(0, 5);
  if (uri.startsWith("//")) {
    const qsizetype slash = uri.indexOf('/', 2);
    if (slash < 0) return {};
    const QByteArray host = uri.mid(2, slash - 2);
    if (!host.isEmpty() && host.toLower() != "localhost") return {};  // another machine's file
    uri.remove(0, slash);
  }
  if (!uri.startsWith('/')) return {};
  // A query or fragment is no part of a file's path.
  if (const qsizetype end = uri.indexOf('?'); end >= 0) uri.truncate(end);
  if (const qsizetype end = uri.indexOf('#'); end >= 0) uri.truncate(end);
  std::string path;
  path.reserve(static_cast<std::size_t>(uri.size()));
  for (qsizetype i = 0; i < uri.size(); ++i) {
    const char c = uri[i];
    if (c == '%' && i + 2 < uri.size() && HexValue(uri[i + 1]) >= 0 && HexValue(uri[i + 2]) >= 0) {
      path.push_back(static_cast<char>(HexValue(uri[i + 1]) * 16 + HexValue(uri[i + 2])));
      i += 2;
    } else {
      path.push_back(c);
    }
  }
  // A NUL byte cannot be part of a path; such a URI names nothing.
  if (path.find('\0') != std::string::npos) return {};
  return path;
}

}  // namespace

std::vector<std::u16string> LocalPathsOfUriList(const QByteArray& uriList) {
  std::vector<std::u16string> paths;
  for (QByteArray line : uriList.split('\n')) {
    line = line.trimmed();  // lines end in CR LF
    if (line.isEmpty() || line.startsWith('#')) continue;
    const std::string path = LocalPathOf(line);
    if (!path.empty()) paths.push_back(Utf8ToUtf16(path));
  }
  return paths;
}

}  // namespace velorin
