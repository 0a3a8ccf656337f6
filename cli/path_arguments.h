#pragma once
// The PATH arguments of a subcommand, taken exactly as typed.
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace velorin::cli {

// Adds the required PATH... arguments to `sub`, filled into `paths` once it is parsed.
// CLI11 reads an argument written "[a,b]" as a list when an option takes several
// values, which would turn a folder called "[a,b]" into the folders "a" and "b"; so the
// PATHs are the arguments no option claimed, as they stand. One that starts with "-" is
// an unknown option (a path like that is written ./-name).
void AddPathArguments(CLI::App& sub, std::vector<std::string>& paths, const std::string& description);

}  // namespace velorin::cli
