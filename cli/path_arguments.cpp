/*
 * Takes the arguments no option claimed as the subcommand's paths once parsing is complete, and
 * throws CLI11 errors for unknown options or a missing path.
 */
#include "cli/path_arguments.h"

#include <CLI/CLI.hpp>

namespace velorin::cli {

void AddPathArguments(CLI::App& sub, std::vector<std::string>& paths, const std::string& description) {
  sub.allow_extras();
  sub.footer("PATH...  " + description + " (required)");
  sub.parse_complete_callback([&sub, &paths] {
    paths = sub.remaining();
    std::vector<std::string> unknown;
    for (const std::string& path : paths) {
      // A lone "-" has size 1, so it counts as a path.
      if (path.size() > 1 && path[0] == '-') unknown.push_back(path);
    }
    if (!unknown.empty()) throw CLI::ExtrasError(sub.get_name(), unknown);
    if (paths.empty()) throw CLI::RequiredError("PATH");
  });
}

}  // namespace velorin::cli
