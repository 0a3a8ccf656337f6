#include "cli/auto_select_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/exit_codes.h"
#include "engine/auto_select.h"
#include "engine/command_text.h"
#include "platform/utf.h"

namespace velorin::cli {
namespace {

std::string NameOf(const std::string& argument) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(argument, error))) {
    std::filesystem::path path = std::filesystem::absolute(argument, error).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();  // "folder/" names the folder
    return path.filename().string();
  }
  // Not a file: the argument is a name, and a name holds no "/".
  const size_t slash = argument.find_last_of('/');
  return slash == std::string::npos ? argument : argument.substr(slash + 1);
}

}  // namespace

int RunAutoSelect(const std::vector<std::string>& paths, bool json, std::ostream& out, std::ostream&) {
  std::vector<std::u16string> names;
  names.reserve(paths.size());
  for (const std::string& path : paths) names.push_back(Utf8ToUtf16(NameOf(path)));
  NeverStop poll;
  const AutoSelectResult result = AutoSelect(names, CaseRules::User(), poll);
  const std::string pattern = Utf16ToUtf8(result.selector.pattern);
  if (json) {
    RenameCommand command;
    static_cast<Selector&>(command) = result.selector;
    const nlohmann::json line = {{"pattern", pattern}, {"command", Utf16ToUtf8(WriteCommandText(command))}};
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  } else {
    out << pattern << '\n';
  }
  return kExitOk;
}

void AddAutoSelectCommand(CLI::App& app, int& exitCode) {
  struct Options {
    std::vector<std::string> paths;
    bool json = false;
  };
  auto options = std::make_shared<Options>();
  CLI::App* sub = app.add_subcommand("auto-select", "Print the most specific pattern that matches every given name");
  sub->add_flag("--json", options->json, "Print the pattern and its command text as one JSON object");
  sub->add_option("PATH", options->paths, "Files (their names are used) or names")->required();
  sub->callback([options, &exitCode] { exitCode = RunAutoSelect(options->paths, options->json, std::cout, std::cerr); });
}

}  // namespace velorin::cli
