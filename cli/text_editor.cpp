/*
 * Finds the user's editor command in the environment and runs it on one file, at a given line
 * where the editor takes one. ChooseTextEditor settles the command and whether it takes a line,
 * and EditFile builds the argument vector from both. Both split the command with
 * SplitCommandWords, so the program judged is the program started.
 */
#include "cli/text_editor.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::cli {

namespace {
constexpr std::string_view kBlanks = " \t\n";
}  // namespace

std::vector<std::string> SplitCommandWords(std::string_view command) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    // Inside double quotes a backslash escapes just a double quote or another backslash and
    // otherwise stays in the word; inside single quotes it is plain text.
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else if (c == '\\' && quote == '"' && i + 1 < command.size() &&
                 (command[i + 1] == '"' || command[i + 1] == '\\')) {
        word += command[++i];
      } else {
        word += c;
      }
    } else if (kBlanks.find(c) != std::string_view::npos) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      // Set before the quote test, so that a bare pair of quotes still yields an empty word.
      inWord = true;
      if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == '\\' && i + 1 < command.size()) {
        word += command[++i];
      } else {
        word += c;
      }
    }
  }
  // A quote left open runs to the end of the text, and what it gathered still counts as a word.
  if (inWord) words.push_back(std::move(word));
  return words;
}

namespace {

std::string FirstWord(std::string_view command) {
  std::vector<std::string> words = SplitCommandWords(command);
  return words.empty() ? std::string() : std::move(words.front());
}

// Editors known to open a file at "+LINE" (Debian's alternatives often end in a variant:
// vim.basic, vim.tiny). Judged by the program the command starts with.
bool TakesLineArgument(std::string_view command) {
  static constexpr std::array<std::string_view, 20> kEditors = {
      "vi",    "vim", "nvim",  "view",  "elvis", "nano",   "rnano", "pico", "emacs", "emacsclient",
      "micro", "joe", "jmacs", "jstar", "jpico", "mcedit", "ne",    "kak",  "mg",    "jed"};
  const std::string program = FirstWord(command);
  if (program.empty()) return false;
  std::error_code error;
  const std::string found = FindProgram(program);
  // Links are followed, so an "editor" that links to vim.basic is judged as vim. On failure the
  // path is empty and matches no editor, while the name as typed still counts.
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

std::string TextEditor::Name() const { return std::filesystem::path(FirstWord(command)).filename().string(); }

TextEditor ChooseTextEditor() {
  TextEditor editor;
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(variable);
    // A variable that is blank or starts with an empty word is passed over like an unset one.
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
  std::vector<std::string> arguments = SplitCommandWords(editor.command);
  if (editor.takesLine && line > 0) {
    // Appended rather than "+" + std::to_string(...): GCC 12 at -O3 reports a false
    // -Wrestrict on that form (GCC bug 105329), which fails the Release build.
    std::string lineArgument = "+";
    lineArgument += std::to_string(line);
    arguments.push_back(std::move(lineArgument));
  }
  arguments.push_back(file);
  return RunProgram(arguments);
}

}  // namespace velorin::cli
