#pragma once
// What a velorin-cli run printed, and its JSON lines parsed.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace velorin::cli::testing {

struct Output {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs `run(out, err)` and keeps its exit status and what it printed.
template <class Run>
Output Capture(Run run) {
  std::ostringstream out, err;
  Output result;
  result.status = run(out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

inline std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace velorin::cli::testing
