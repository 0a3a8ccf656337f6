#pragma once
// The program's command line, read into values before any window exists.
#include <span>
#include <string>
#include <vector>

namespace velorin {

struct StartupArgs {
  std::u16string storedCommandName;  // "-s NAME"
  std::u16string commandText;        // "-e TEXT"
  std::vector<std::u16string> filePaths;
  bool showHelp = false;        // "--help"
  bool showVersion = false;     // "--version"
  bool quitAfterPaint = false;  // "--quit-after-paint": start-up timing
};

// Reads the words after the program's name. A word is an option when it begins with
// "-", or is exactly "/s" or "/e" (the form the shell rename library writes); every
// other word is a file, including words that begin with "/", which on this system are
// absolute paths. "s" and "e" take the next word when their value is still empty (so
// the first of two "-s" wins and the second one's word becomes a file); an option at
// the end, or an unknown option, is ignored on its own.
StartupArgs ParseCommandLine(std::span<const std::u16string> words);

// The same from main()'s arguments; bytes that are not UTF-8 are kept losslessly.
StartupArgs ParseCommandLine(int argc, char** argv);

}  // namespace velorin
