#pragma once
// The user's text editor, as programs on this system find it: $VISUAL, else $EDITOR,
// else the system's "editor", else vi. It is started with an argument vector, never
// through a shell.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/process.h"

namespace velorin::cli {

struct TextEditor {
  std::vector<std::string> arguments;  // the program and the arguments the setting gave it
  bool takesLine = false;              // it opens a file at "+LINE"
  std::string Name() const;            // the program's own name, for messages
};

// The editor the environment names. A setting that names a program file as it stands
// is that program, spaces and all; otherwise it is split at blanks into the program and
// its arguments ("code --wait"), without any shell quoting.
TextEditor ChooseTextEditor();

// Opens `file` in the editor, at `line` where it takes one (0: no line), and waits for it.
ProgramRun EditFile(const TextEditor& editor, const std::string& file, std::size_t line);

}  // namespace velorin::cli
