#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace velorin::cli {

// velorin-cli auto-select [--json] PATH...
void AddAutoSelectCommand(CLI::App& app, int& exitCode);
// Prints the pattern auto-select finds for the names of the given files, or for the
// arguments themselves as names when no such file exists.
// Stops the search after `timeLimitSeconds` (0: never) and prints the best pattern so far.
int RunAutoSelect(const std::vector<std::string>& paths, bool json, std::ostream& out, std::ostream& err,
                  double timeLimitSeconds = 10);

}  // namespace velorin::cli
