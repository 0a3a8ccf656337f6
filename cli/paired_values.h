#pragma once
// --change-text FIND REPLACE and --regex PATTERN REPLACEMENT take their two values as
// given, also one that begins with "-" ("-N$1"), which the option parser would take
// for an option of its own. Before parsing, each such pair is written out as the two
// hidden options that carry one value each ("--regex-pattern=VALUE"), where a value
// after "=" is never read as an option.
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace velorin::cli {

// The arguments after the program's name, with every "--change-text A B" and "--regex A
// B" written out; arguments after "--" stay as they are.
std::vector<std::string> SpellOutPairedValues(int argc, const char* const* argv);

// The hidden options of the pairs, filling `pair` (two values) of each.
void AddPairedValueOptions(CLI::App& sub, std::vector<std::string>& changeText, std::vector<std::string>& regex);

}  // namespace velorin::cli
