#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "renamelist/run_history.h"

namespace CLI {
class App;
}

namespace velorin::cli {

// velorin-cli history [--json]
void AddHistoryCommand(CLI::App& app, int& exitCode);
// Prints one line per run of the history, newest first: its number (what undo takes),
// time, front end, command, first folder, moves made and state. With `json`, one object
// per line {"id","time","frontEnd","command","folders","moves","state"}.
int RunHistoryList(bool json, std::ostream& out, std::ostream& err);

// A run's time as the history shows it: local time "2024-05-01 14:03:22", or in JSON
// the UTC form "2024-05-01T12:03:22Z".
std::string RunTimeText(FileTicks time, bool json);
// A run's state as the history shows it (text or JSON form).
std::string RunStateText(const HistoryEntry& entry, bool json);
// Says on `err` which history files were left out, and why.
void PrintSkippedJournals(const std::vector<std::string>& skipped, std::ostream& err);
// "6, 7"
std::string RunNumbersText(const std::vector<std::uint64_t>& ids);

}  // namespace velorin::cli
