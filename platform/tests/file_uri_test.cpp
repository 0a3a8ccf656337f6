/*
 * Checks which file URIs name a local path, and which bytes that path has; nullopt stands for a
 * URI that gives none.
 */
#include "platform/file_uri.h"

#include <gtest/gtest.h>

namespace velorin {
namespace {

TEST(FileUri, givesTheLocalPathWithItsBytes) {
  struct Case {
    const char* uri;
    std::optional<std::string> path;
  };
  // Escapes turn into raw bytes, UTF-8 or not. A malformed one such as %G0 stays as written, but
  // %00 rejects the URI, because a C path would end there.
  const Case cases[] = {
      {"file:///home/me/a%20b.txt", "/home/me/a b.txt"},
      {"file://localhost/x/y", "/x/y"},
      {"file:///tmp/%C3%A4%FF%0A.jpg", "/tmp/\xC3\xA4\xFF\n.jpg"},
      {"file:///tmp/100%25", "/tmp/100%"},
      {"file:///", "/"},
      {"file://host/x", std::nullopt},
      {"file:relative", std::nullopt},
      {"/tmp/file:///x", std::nullopt},
      {"file:///tmp/%2", "/tmp/%2"},
      {"file:///tmp/%G0", "/tmp/%G0"},
      {"file:/x", "/x"},
      {"file://LocalHost/x", "/x"},
      {"file:///a?b#c", "/a"},
      {"file://host", std::nullopt},
      {"file:///tmp/a%00b", std::nullopt},
      {"FILE:///x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PathOfFileUri(c.uri), c.path) << c.uri;
}

}  // namespace
}  // namespace velorin
