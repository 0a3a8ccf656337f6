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
int RunAutoSelect(const std::vector<std::string>& paths, bool json, std::ostream& out, std::ostream& err);

}  // namespace velorin::cli
