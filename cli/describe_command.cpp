/*
 * Parses a command text and prints what was understood of it, all three lines coming from the
 * parsed command. A text that is empty after extraction or does not read gives kExitUsage and
 * nothing on `out`.
 */
#include "cli/describe_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/exit_codes.h"
#include "cli/terminal_text.h"
#include "engine/command_description.h"
#include "engine/command_text.h"

namespace velorin::cli {

int RunDescribe(const std::string& commandText, std::ostream& out, std::ostream& err) {
  const std::u16string text = ExtractCommandText(FromArgument(commandText), false);
  RenameCommand command;
  if (text.empty() || !ReadCommandText(text, command)) {
    err << "Failed to paste command: invalid format.\n";
    return kExitUsage;
  }
  PrintLine(out, DescribeCommand(command));
  // Written from the parsed fields, not echoed, so it can differ in form from what was typed.
  PrintLine(out, WriteCommandText(command));
  PrintLine(out, command.pattern);
  return kExitOk;
}

void AddDescribeCommand(CLI::App& app, int& exitCode) {
  // Shared with the callback, which runs after this function returns.
  auto text = std::make_shared<std::string>();
  CLI::App* sub = app.add_subcommand("describe", "Describe a command text, write it back and show its pattern");
  sub->add_option("COMMAND_TEXT", *text, "A command text, with or without the <<< >>> wrapper")->required();
  sub->callback([text, &exitCode] { exitCode = RunDescribe(*text, std::cout, std::cerr); });
}

}  // namespace velorin::cli
