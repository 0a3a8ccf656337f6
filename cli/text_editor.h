#pragma once
// The user's text editor, as programs on this system find it: $VISUAL, else $EDITOR,
// else the system's "editor", else vi. The setting is the user's own command, split into
// words as a shell splits them ("code --wait", "emacs -nw", quoted paths) and started
// directly, without a shell: nothing in it or in the file's path is expanded or run, and
// the file to edit only ever reaches it as an argument of its own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace velorin::cli {

struct TextEditor {
  std::string command;       // the setting as it stands, or the editor found
  bool takesLine = false;    // it opens a file at "+LINE"
  std::string Name() const;  // the program's own name, for messages and the history
};

// The words of an editor setting: split at blanks, with '...' and "..." keeping blanks
// in a word and a backslash keeping the next character; nothing is expanded.
std::vector<std::string> SplitCommandWords(std::string_view command);

// The editor the environment names.
TextEditor ChooseTextEditor();

// Opens `file` in the editor, at `line` where it takes one (0: no line), and waits for
// it. The setting's words, then "+LINE", then `file` are the program's argument vector.
ProgramRun EditFile(const TextEditor& editor, const std::string& file, std::size_t line);

}  // namespace velorin::cli
