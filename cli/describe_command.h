#pragma once
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace velorin::cli {

// velorin-cli describe COMMAND_TEXT: prints the description, the command text written
// back and the pattern, one per line.
void AddDescribeCommand(CLI::App& app, int& exitCode);
int RunDescribe(const std::string& commandText, std::ostream& out, std::ostream& err);

}  // namespace velorin::cli
