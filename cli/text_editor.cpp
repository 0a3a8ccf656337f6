#include "cli/text_editor.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace velorin::cli {
namespace {

constexpr std::string_view kBlanks = " \t\n";
// Characters that make a command more than a program name for a shell.
constexpr std::string_view kShellSyntax = " \t\n|&;<>()$`\\\"'*?[#~=%{}";

std::string_view FirstWord(std::string_view command) {
  const std::size_t start = command.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  command.remove_prefix(start);
  return command.substr(0, command.find_first_of(kBlanks));
}

// Editors known to open a file at "+LINE" (Debian's alternatives often end in a variant:
// vim.basic, vim.tiny). Judged by the program the command starts with.
bool TakesLineArgument(std::string_view command) {
  static constexpr std::array<std::string_view, 20> kEditors = {
      "vi", "vim", "nvim", "view", "elvis", "nano", "rnano", "pico", "emacs", "emacsclient",
      "micro", "joe", "jmacs", "jstar", "jpico", "mcedit", "ne", "kak", "mg", "jed"};
  const std::string program(FirstWord(command));
  if (program.empty()) return false;
  std::error_code error;
  const std::string found = FindProgram(program);
  const std::filesystem::path resolved = std::filesystem::canonical(found.empty() ? program : found, error);
  for (const std::string& name : {std::filesystem::path(program).filename().string(), resolved.filename().string()}) {
    const std::string base = name.substr(0, name.find('.'));
    for (const std::string_view editor : kEditors) {
      if (base == editor) return true;
    }
  }
  return false;
}

}  // namespace

std::string TextEditor::Name() const { return std::filesystem::path(std::string(FirstWord(command))).filename().string(); }

TextEditor ChooseTextEditor() {
  TextEditor editor;
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(variable);
    if (value && !FirstWord(value).empty()) {
      editor.command = value;
      break;
    }
  }
  if (editor.command.empty()) editor.command = FindProgram("editor").empty() ? "vi" : "editor";
  editor.takesLine = TakesLineArgument(editor.command);
  return editor;
}

ProgramRun EditFile(const TextEditor& editor, const std::string& file, std::size_t line) {
  std::vector<std::string> arguments;
  if (editor.command.find_first_of(kShellSyntax) == std::string::npos) {
    arguments.push_back(editor.command);
  } else {
    // "$0" is the command itself, as shells name it in their messages.
    arguments = {"/bin/sh", "-c", editor.command + " \"$@\"", editor.command};
  }
  if (editor.takesLine && line > 0) arguments.push_back("+" + std::to_string(line));
  arguments.push_back(file);
  return RunProgram(arguments);
}

}  // namespace velorin::cli
