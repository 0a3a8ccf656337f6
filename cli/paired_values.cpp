/*
 * Rewrites an option that takes two values into two options with one value each, then gathers
 * those halves back into one vector. SpellOutPairedValues works on the raw arguments and has to
 * run before the parser sees them; AddPairedValueOptions registers the options it writes. Both
 * take their spellings from kPairs, so the two sides agree.
 */
#include "cli/paired_values.h"

#include <CLI/CLI.hpp>
#include <array>
#include <string_view>

namespace velorin::cli {
namespace {

struct PairedOption {
  std::string_view name;
  std::string_view first;
  std::string_view second;
};

// AddPairedValueOptions picks entries by index: 0 fills changeText and 1 fills regex, so
// reordering the rows would swap the two commands.
constexpr std::array<PairedOption, 2> kPairs = {{
    {"--change-text", "--change-text-find", "--change-text-replace"},
    {"--regex", "--regex-pattern", "--regex-replacement"},
}};

void AddHalf(CLI::App& sub, std::string_view name, std::vector<std::string>& pair, std::size_t index) {
  sub.add_option_function<std::string>(std::string(name),
                                       [&pair, index](const std::string& value) {
                                         // The halves may arrive in either order: resizing keeps a
                                         // half already stored, and one given alone leaves the
                                         // other empty.
                                         pair.resize(2);
                                         pair[index] = value;
                                       })
      ->group("");  // hidden: --change-text and --regex are what the help shows
}

}  // namespace

std::vector<std::string> SpellOutPairedValues(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") {
      for (; i < argc; ++i) args.emplace_back(argv[i]);
      break;
    }
    const PairedOption* pair = nullptr;
    for (const PairedOption& candidate : kPairs) {
      if (arg == candidate.name) pair = &candidate;
    }
    // With fewer than two arguments left, the name goes on unchanged and the parser judges it.
    if (!pair || i + 2 >= argc) {
      args.emplace_back(arg);
      continue;
    }
    args.push_back(std::string(pair->first) + "=" + argv[i + 1]);
    args.push_back(std::string(pair->second) + "=" + argv[i + 2]);
    i += 2;
  }
  return args;
}

void AddPairedValueOptions(CLI::App& sub, std::vector<std::string>& changeText, std::vector<std::string>& regex) {
  AddHalf(sub, kPairs[0].first, changeText, 0);
  AddHalf(sub, kPairs[0].second, changeText, 1);
  AddHalf(sub, kPairs[1].first, regex, 0);
  AddHalf(sub, kPairs[1].second, regex, 1);
}

}  // namespace velorin::cli
