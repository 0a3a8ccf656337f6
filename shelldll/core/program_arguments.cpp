/*
 * Builds argument vectors word by word, without a shell command line, so spaces in names need no
 * quoting.
 */
#include "shelldll/core/program_arguments.h"

#include "platform/utf.h"

namespace velorin {

std::vector<std::u16string> SplitArgumentText(std::u16string_view text) {
  std::vector<std::u16string> words;
  std::u16string word;
  bool inWord = false;
  bool quoted = false;
  for (const char16_t c : text) {
    if (c == u'"') {
      quoted = !quoted;
      // A quote alone starts a word, so "" gives an empty one. An unclosed quote runs to the end
      // of the text.
      inWord = true;
    } else if (c == u' ' && !quoted) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word.push_back(c);
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::vector<std::string> ProgramArguments(const std::string& program, std::span<const std::u16string> options,
                                          const RenameList& files) {
  std::vector<std::string> arguments{program};
  for (const std::u16string& option : options) arguments.push_back(Utf16ToUtf8(option));
  for (const auto& [key, folder] : files.folders()) {
    bool first = true;
    for (const RenameFile& entry : folder->listing) {
      if (entry.excluded) continue;
      // `first` is set anew for each folder and cleared only by an entry that is written, so
      // skipping excluded ones still leaves a full path in front. Path and name are joined as they
      // are: the path must bring its own "/".
      const bool fullPath = first || (!entry.name.empty() && entry.name.front() == u'-');
      arguments.push_back(Utf16ToUtf8(fullPath ? folder->path + entry.name : entry.name.str()));
      first = false;
    }
  }
  return arguments;
}

}  // namespace velorin
