#pragma once
// The user's text editor, as programs on this system find it: $VISUAL, else $EDITOR,
// else the system's "editor", else vi. The setting is the user's own command and runs as
// a shell runs it ("code --wait", "emacs -nw", quoted paths); the file to edit only ever
// reaches it as an argument of its own, never as text of the command.
#include <cstddef>
#include <string>

#include "platform/process.h"

namespace velorin::cli {

struct TextEditor {
  std::string command;      // the setting as it stands, or the editor found
  bool takesLine = false;   // it opens a file at "+LINE"
  std::string Name() const; // the program's own name, for messages and the history
};

// The editor the environment names.
TextEditor ChooseTextEditor();

// Opens `file` in the editor, at `line` where it takes one (0: no line), and waits for
// it. A command that is one plain word is started directly; any other goes to /bin/sh
// as `<command> "$@"`, with "+LINE" and `file` as the positional parameters. A command
// the shell cannot find ends with status 127, as in a shell.
ProgramRun EditFile(const TextEditor& editor, const std::string& file, std::size_t line);

}  // namespace velorin::cli
