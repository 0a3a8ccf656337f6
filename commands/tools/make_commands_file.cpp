// Writes a ".cmds" file from a readable UTF-8 list of command texts ('#' lines are
// comments). Fails when a line does not read as a command, so a broken default
// command never ships.
#include <fstream>
#include <iostream>
#include <string>

#include "commands/command_store.h"
#include "engine/command_text.h"
#include "platform/utf.h"

int main(int argc, char** argv) {
  using namespace velorin;
  if (argc != 3) {
    std::cerr << "usage: velorin_make_commands_file SOURCE.txt OUTPUT.cmds\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  CommandStore store(CaseRules::Classic());
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    RenameCommand command;
    if (!ReadCommandText(Utf8ToUtf16(line), command)) {
      std::cerr << argv[1] << ":" << number << ": not a command: " << line << "\n";
      return 1;
    }
    store.commands().push_back(std::move(command));
  }
  if (auto error = store.ExportFile(argv[2])) {
    std::cerr << Utf16ToUtf8(error->Message()) << "\n";
    return 1;
  }
  return 0;
}
