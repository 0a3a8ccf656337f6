/*
 * Turns a list of names into text for editing and reads it back, with a line's place as its one
 * link to an entry. WriteNamesText emits the header, folder comments where needed and one escaped
 * name per line; ReadNamesText skips comments, unescapes the other lines and stops at the first
 * problem. EscapeName and UnescapeName are two halves of one format: what the first writes, the
 * second must accept and turn back into the same bytes, so they have to change together.
 */
#include "cli/names_file.h"

#include "platform/utf.h"

namespace velorin::cli {
namespace {

// Each line here must begin with "#", or the reader would take it for a name and shift the names
// after it.
constexpr std::string_view kHeader =
    "# velorin-cli edit: change the names below, then save and quit; the preview comes next.\n"
    "# One line per file, in the order listed: lines are matched to files by their place,\n"
    "# so keep every line, add none and leave none empty. Lines starting with \"#\" are skipped.\n"
    "# Written escaped, and read back so: \\\\ a backslash, \\t a tab, \\n a line break, \\xHH any\n"
    "# other byte (control characters, bytes that are not UTF-8, a \"#\" starting a name and a\n"
    "# space ending it).\n";

constexpr char kHex[] = "0123456789abcdef";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

void AppendHexEscape(std::string& out, unsigned char c) {
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t CountLines(std::string_view text) {
  std::size_t lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

std::string EscapeName(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80) {
      // A length of 0 means no valid sequence starts here; then this one byte is escaped and the
      // next is judged on its own.
      if (const std::size_t length = Utf8SequenceLength(bytes, i)) {
        out.append(bytes.substr(i, length));
        i += length;
      } else {
        AppendHexEscape(out, c);
        ++i;
      }
      continue;
    }
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (IsControl(c) || (i == 0 && c == '#') || (i + 1 == bytes.size() && c == ' ')) {
      // The place decides for "#" and the space: "#a b " becomes "\x23a b\x20", with the inner
      // space left as it is.
      AppendHexEscape(out, c);
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  return out;
}

// `why` is set just before a failure is returned and is otherwise untouched. An empty line gives
// an empty name, which the caller has to refuse.
std::optional<std::string> UnescapeName(std::string_view line, std::string& why) {
  std::string name;
  name.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceLength(line, i);
      if (length == 0) {
        why = "it is not valid UTF-8 (was the file saved in another encoding?); write such bytes as \\xHH";
        return std::nullopt;
      }
      name.append(line.substr(i, length));
      i += length;
      continue;
    }
    // Lines are split at "\n" alone, so a file saved with CRLF leaves a "\r" at the end of each
    // line; it is refused here rather than made part of the name.
    if (IsControl(c)) {
      why = "it holds a control character as it stands (a carriage return?); write one as \\xHH";
      return std::nullopt;
    }
    if (c != '\\') {
      name += static_cast<char>(c);
      ++i;
      continue;
    }
    // Must come before the switch, which reads the character after the backslash.
    if (i + 1 == line.size()) {
      why = "it ends in a lone backslash; write a backslash as \\\\";
      return std::nullopt;
    }
    // The loop has no step of its own: each case moves `i` past its escape, and `continue` goes on
    // with the loop.
    switch (line[i + 1]) {
      case '\\':
        name += '\\';
        i += 2;
        continue;
      case 't':
        name += '\t';
        i += 2;
        continue;
      case 'n':
        name += '\n';
        i += 2;
        continue;
      case 'x': {
        // A digit missing at the line's end counts as -1, like a wrong one, so "\x4" is refused
        // without reading past the end.
        const int high = i + 2 < line.size() ? HexValue(line[i + 2]) : -1;
        const int low = i + 3 < line.size() ? HexValue(line[i + 3]) : -1;
        if (high < 0 || low < 0) {
          why = "\\x needs two hexadecimal digits";
          return std::nullopt;
        }
        // "\x23" gives 2 * 16 + 3 = 35, the "#". The result can be any byte, including ones that
        // are not valid UTF-8.
        name += static_cast<char>(high * 16 + low);
        i += 4;
        continue;
      }
      default:
        why = "\"\\" + std::string(1, line[i + 1]) + "\" is no escape; write a backslash as \\\\";
        return std::nullopt;
    }
  }
  return name;
}

NamesText WriteNamesText(const std::vector<ListedName>& names) {
  NamesText written;
  written.text = kHeader;
  bool severalFolders = false;
  for (const ListedName& listed : names) severalFolders |= listed.folder != names.front().folder;
  const std::string* folder = nullptr;
  for (const ListedName& listed : names) {
    // A null `folder` means no folder line was written yet. Only neighbours are compared, so names
    // from folders A, B, A get three folder lines.
    if (severalFolders && (!folder || *folder != listed.folder)) {
      // The folder is escaped as well, since a line break in it would end the comment and leave
      // the rest to be read as a name.
      written.text += "# in " + EscapeName(listed.folder) + "\n";
      folder = &listed.folder;
    }
    // Set once, before the first name goes in: the header has 6 lines, so this is 7, or 8 with a
    // folder line. It stays 0 for an empty list.
    if (written.firstNameLine == 0) written.firstNameLine = CountLines(written.text) + 1;
    written.text += EscapeName(listed.name);
    written.text += '\n';
  }
  return written;
}

ReadNamesResult ReadNamesText(std::string_view text, std::size_t expected) {
  ReadNamesResult result;
  std::size_t lineNumber = 0;
  std::string why;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a line break is still read, while a closing line break leaves nothing
    // behind and so adds no empty line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    // Tested on the raw line, before unescaping, so a name written as "\x23a" is kept.
    if (line.starts_with('#')) continue;
    const auto problem = [&](std::string message) {
      result.problem = NamesProblem{lineNumber, std::move(message)};
      return result;
    };
    // Checked before the line's content, so an empty line after the last expected name is reported
    // as one too many.
    if (result.names.size() == expected) {
      return problem("there are more name lines than the " + std::to_string(expected) +
                     " files listed; lines are matched to files by their place, so add none");
    }
    if (line.empty()) return problem("the line is empty; every file needs its name (leave a name as it is to keep it)");
    std::optional<std::string> name = UnescapeName(line, why);
    if (!name) return problem("the name does not read: " + why);
    if (name->empty()) return problem("the name is empty");
    // This and the NUL check look at the unescaped name, so "\x2F" and "\x00" are caught too.
    if (name->find('/') != std::string::npos) return problem("a name cannot hold \"/\" (names do not move files)");
    if (name->find('\0') != std::string::npos) return problem("a name cannot hold the NUL character");
    result.names.push_back(std::move(*name));
  }
  if (result.names.size() < expected) {
    result.problem = NamesProblem{lineNumber + 1, "the file ends after " + std::to_string(result.names.size()) +
                                                      " names, but " + std::to_string(expected) +
                                                      " files are listed; lines are matched to files by their "
                                                      "place, so remove none"};
  }
  return result;
}

}  // namespace velorin::cli
