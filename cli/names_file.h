#pragma once
// The text velorin-cli edit hands to an editor: comment lines that say how it reads,
// then one line per listed entry holding its name. Lines are matched back to entries by
// their place among the lines that are not comments.
//
// A name is written as its bytes, except that a backslash is written "\\", a tab "\t",
// a line break "\n", any other control character and every byte that is not part of
// valid UTF-8 "\xHH", a "#" that starts the name "\x23" (such a line would read as a
// comment) and a space that ends it "\x20" (editors drop spaces at line ends). Reading
// turns each of these back into its exact bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::cli {

// One line of the file: a name, and the folder it lies in.
struct ListedName {
  std::string folder;  // bytes, ending in "/"
  std::string name;    // bytes
};

struct NamesText {
  std::string text;
  std::size_t firstNameLine = 0;  // 1-based
};

// The file's text. When the names lie in more than one folder, a comment line naming
// the folder stands before each run of names of one folder.
NamesText WriteNamesText(const std::vector<ListedName>& names);

struct NamesProblem {
  std::size_t line = 0;  // 1-based
  std::string text;
};

struct ReadNamesResult {
  std::vector<std::string> names;       // bytes, one per listed entry
  std::optional<NamesProblem> problem;  // the first line that does not read
};

// Reads the names back; `expected` names must be there. A line count that differs, an
// empty line, a name holding "/" or NUL, a broken escape, a raw control character or
// bytes that are not UTF-8 (an editor's own conversion, never what was written) are
// problems, each with its line.
ReadNamesResult ReadNamesText(std::string_view text, std::size_t expected);

// The written form of one name, and back (nothing, with the reason, when it does not read).
std::string EscapeName(std::string_view bytes);
std::optional<std::string> UnescapeName(std::string_view line, std::string& why);

}  // namespace velorin::cli
