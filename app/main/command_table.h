#pragma once
// Every command of the program once: its menu text, its keys and, through its number,
// its prompt in the status bar and its help topic.
#include <QKeySequence>
#include <span>
#include <vector>

#include "app/main/command_ids.h"

namespace velorin {

struct CommandEntry {
  CommandId id;
  int text;                        // string number of the menu text
  std::vector<QKeySequence> keys;  // the first is shown in menus
};

std::span<const CommandEntry> CommandTable();

}  // namespace velorin
