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

inline std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace velorin::cli::testing
