#include "app/settings/startup_args.h"

#include "platform/file_uri.h"
#include "platform/utf.h"

namespace velorin {
namespace {

bool IsOption(std::u16string_view word) {
  // Absolute paths begin with "/" here, so of the "/" forms only the two the shell
  // rename library writes are options.
  return word.starts_with(u'-') || word == u"/s" || word == u"/e";
}

}  // namespace

StartupArgs ParseCommandLine(std::span<const std::u16string> words) {
  StartupArgs args;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::u16string_view word = words[i];
    if (!IsOption(word)) {
      // File managers that hand over their selection as local file URIs (Nemo's bulk
      // rename) give the same files as paths would.
      const std::optional<std::string> path = PathOfFileUri(Utf16ToUtf8(word));
      args.filePaths.emplace_back(path ? Utf8ToUtf16(*path) : std::u16string(word));
      continue;
    }
    const std::u16string_view name = word.substr(1);
    std::u16string* value = nullptr;
    if (name == u"s") value = &args.storedCommandName;
    if (name == u"e") value = &args.commandText;
    if (value) {
      if (i + 1 < words.size() && value->empty()) *value = words[++i];
      continue;
    }
    if (name == u"-help") args.showHelp = true;
    if (name == u"-version") args.showVersion = true;
    if (name == u"-quit-after-paint") args.quitAfterPaint = true;
  }
  return args;
}

StartupArgs ParseCommandLine(int argc, char** argv) {
  std::vector<std::u16string> words;
  for (int i = 1; i < argc; ++i) words.push_back(Utf8ToUtf16(argv[i]));
  return ParseCommandLine(words);
}

}  // namespace velorin
