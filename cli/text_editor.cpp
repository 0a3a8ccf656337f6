#include "cli/text_editor.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace velorin::cli {
namespace {

// Editors known to open a file at "+LINE" (Debian's alternatives often end in a variant:
// vim.basic, vim.tiny).
bool TakesLineArgument(const std::string& program) {
  static constexpr std::array<std::string_view, 20> kEditors = {
      "vi", "vim", "nvim", "view", "elvis", "nano", "rnano", "pico", "emacs", "emacsclient",
      "micro", "joe", "jmacs", "jstar", "jpico", "mcedit", "ne", "kak", "mg", "jed"};
  std::error_code error;
  std::string found = FindProgram(program);
  const std::filesystem::path resolved = std::filesystem::canonical(found.empty() ? program : found, error);
  for (const std::string& name : {std::filesystem::path(program).filename().string(), resolved.filename().string()}) {
    const std::string base = name.substr(0, name.find('.'));
    for (const std::string_view editor : kEditors) {
      if (base == editor) return true;
    }
  }
  return false;
}

std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(" \t", at)) != std::string_view::npos) {
    const std::size_t end = text.find_first_of(" \t", at);
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

}  // namespace

std::string TextEditor::Name() const {
  return arguments.empty() ? std::string() : std::filesystem::path(arguments.front()).filename().string();
}

TextEditor ChooseTextEditor() {
  TextEditor editor;
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(variable);
    if (!value || SplitAtBlanks(value).empty()) continue;
    const std::string setting = value;
    if (setting.find('/') != std::string::npos && !FindProgram(setting).empty()) {
      editor.arguments = {setting};
    } else {
      editor.arguments = SplitAtBlanks(setting);
    }
    break;
  }
  if (editor.arguments.empty()) editor.arguments = {FindProgram("editor").empty() ? "vi" : "editor"};
  editor.takesLine = TakesLineArgument(editor.arguments.front());
  return editor;
}

ProgramRun EditFile(const TextEditor& editor, const std::string& file, std::size_t line) {
  std::vector<std::string> arguments = editor.arguments;
  if (editor.takesLine && line > 0) arguments.push_back("+" + std::to_string(line));
  arguments.push_back(file);
  return RunProgram(arguments);
}

}  // namespace velorin::cli
