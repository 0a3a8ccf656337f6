#include "cli/auto_select_command.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/exit_codes.h"
#include "cli/json_line.h"
#include "cli/path_arguments.h"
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

// Stops the search once its time is up: long names of few letters can make it run for
// minutes, and a script must not hang on it.
class DeadlinePoll final : public AutoSelectPoll {
 public:
  explicit DeadlinePoll(double seconds)
      : unlimited_(seconds <= 0),
        deadline_(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                         std::chrono::duration<double>(seconds))) {}
  bool ShouldStop() override {
    if (unlimited_) return false;
    if (++calls_ % 1024 != 0) return false;  // the clock is read now and then, not every step
    return std::chrono::steady_clock::now() >= deadline_;
  }

 private:
  bool unlimited_;
  std::chrono::steady_clock::time_point deadline_;
  std::uint64_t calls_ = 0;
};

}  // namespace

int RunAutoSelect(const std::vector<std::string>& paths, bool json, std::ostream& out, std::ostream& err,
                  double timeLimitSeconds) {
  // Beyond this the deadline would not fit the clock's count of nanoseconds.
  constexpr double kMaxSeconds = 1000000;
  if (!(timeLimitSeconds >= 0 && timeLimitSeconds <= kMaxSeconds)) {
    err << "velorin-cli: --time-limit takes seconds from 0 (no limit) to 1000000\n";
    return kExitUsage;
  }
  std::vector<std::u16string> names;
  names.reserve(paths.size());
  for (const std::string& path : paths) names.push_back(Utf8ToUtf16(NameOf(path)));
  DeadlinePoll poll(timeLimitSeconds);
  const AutoSelectResult result = AutoSelect(names, CaseRules::User(), poll);
  if (result.stopped) {
    err << "velorin-cli: auto-select stopped after " << timeLimitSeconds
        << " seconds; the pattern is the best found so far\n";
  }
  const std::string pattern = Utf16ToUtf8(result.selector.pattern);
  if (json) {
    RenameCommand command;
    static_cast<Selector&>(command) = result.selector;
    // Keys in the order of the earlier output, which sorted them.
    JsonLine line;
    line.Begin().Key("command").Name(WriteCommandText(command));
    out << line.Key("pattern").Name(std::string_view(pattern)).End().text();
  } else {
    out << pattern << '\n';
  }
  return kExitOk;
}

void AddAutoSelectCommand(CLI::App& app, int& exitCode) {
  struct Options {
    std::vector<std::string> paths;
    bool json = false;
    double timeLimit = 10;
  };
  auto options = std::make_shared<Options>();
  CLI::App* sub = app.add_subcommand("auto-select", "Print the most specific pattern that matches every given name");
  sub->add_flag("--json", options->json, "Print the pattern and its command text as one JSON object");
  sub->add_option("--time-limit", options->timeLimit,
                  "Stop searching after SECONDS and print the best pattern found so far (0: no limit)")
      ->capture_default_str();
  AddPathArguments(*sub, options->paths, "Files (their names are used) or names");
  sub->callback([options, &exitCode] {
    exitCode = RunAutoSelect(options->paths, options->json, std::cout, std::cerr, options->timeLimit);
  });
}

}  // namespace velorin::cli
