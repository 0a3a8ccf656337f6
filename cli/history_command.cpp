/*
 * Reads the user's rename history and prints one line per run, as tab-separated text or as JSON.
 * RunHistoryList drives it: RunTimeText and RunStateText turn an entry's time and state into the
 * form asked for, and names go through AppendShown or JsonLine::Name, which keep control
 * characters from breaking the line. The text form explains a state to a reader, while the JSON
 * form keeps it short for scripts.
 */
#include "cli/history_command.h"

#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>
#include <memory>

#include "cli/exit_codes.h"
#include "platform/system_error_text.h"
#include "cli/json_line.h"
#include "cli/move_monitor.h"
#include "cli/name_text.h"
#include "platform/utf.h"

namespace velorin::cli {
namespace {

// Appends engine text (a name, a path, a command) as the text rows show names.
void AppendShown(std::string& line, std::u16string_view text, std::string& bytes) {
  // `bytes` is the caller's scratch buffer and is cleared first, while `line` is added to. Going
  // through AppendNameText keeps a tab or line break in a name from splitting the row.
  bytes.clear();
  AppendUtf8(bytes, text);
  AppendNameText(line, bytes);
}

}  // namespace

std::string RunTimeText(FileTicks time, bool json) {
  if (!json) {
    std::string text = RunLocalTimeText(time);
    return text.empty() ? std::string("(time not recorded)") : text;
  }
  // JSON gives an empty text for a time that is not positive or does not convert. Otherwise the
  // ticks are cut to whole seconds and moved from a 1601 start to 1970, as gmtime_r needs.
  if (time <= 0) return {};
  char text[40];
  const std::time_t seconds = static_cast<std::time_t>(time / kTicksPerSecond - kSecondsFrom1601To1970);
  std::tm utc{};
  if (!gmtime_r(&seconds, &utc) || !std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc)) return {};
  return text;
}

std::string RunNumbersText(const std::vector<std::uint64_t>& ids) {
  std::string text;
  for (const std::uint64_t id : ids) {
    if (!text.empty()) text += ", ";
    text += std::to_string(id);
  }
  return text;
}

std::string RunStateText(const HistoryEntry& entry, bool json) {
  // JSON folds three states into "unreadable", where the text form says which one it is. With
  // blockedBy {6, 7} JSON reads "blocked by 6, 7", and the text reads "cannot be undone: runs 6, 7
  // moved the same files since".
  switch (ShownStateOf(entry)) {
    case ShownRunState::Blocked: {
      const std::string runs = RunNumbersText(entry.blockedBy);
      if (json) return "blocked by " + runs;
      return (entry.blockedBy.size() == 1 ? "cannot be undone: run " : "cannot be undone: runs ") + runs +
             " moved the same files since";
    }
    case ShownRunState::Done: return "done";
    case ShownRunState::PartlyDone: return "partly done";
    case ShownRunState::Undone: return "undone";
    case ShownRunState::PartlyUndone: return "partly undone";
    case ShownRunState::ReadFailed: return json ? "unreadable" : "cannot be read: " + SystemErrorUtf8(entry.readError);
    case ShownRunState::LaterVersion:
      return json ? "unreadable"
                  : "cannot be read: written by a later Velorin (journal version " +
                        std::to_string(entry.newerVersion) + ")";
    case ShownRunState::Damaged: return json ? "unreadable" : "damaged";
  }
  return {};
}

void PrintSkippedJournals(const std::vector<std::string>& skipped, std::ostream& err) {
  for (const std::string& file : skipped) err << "velorin-cli: " << file << "; skipped, as it is no history entry\n";
}

int RunHistoryList(bool json, std::ostream& out, std::ostream& err) {
  std::vector<std::string> skipped;
  const std::vector<HistoryEntry> entries = RunHistory::OfUser().Read(&skipped);
  PrintSkippedJournals(skipped, err);
  // An empty history prints nothing in JSON, so a script reads zero objects. Skipped files are
  // named on `err` but leave the status at kExitOk.
  if (entries.empty() && !json) {
    out << "No renames in the history.\n";
    return kExitOk;
  }
  JsonLine jsonLine;
  std::string line, bytes;
  for (const HistoryEntry& entry : entries) {
    if (json) {
      jsonLine.Begin();
      jsonLine.Key("id").Number(entry.id);
      jsonLine.Key("time").Text(RunTimeText(entry.run.time, true));
      jsonLine.Key("frontEnd").Name(entry.run.frontEnd);
      jsonLine.Key("command").Name(entry.run.command);
      jsonLine.Key("folders").BeginArray();
      for (const std::u16string& folder : entry.folders) jsonLine.Item().Name(folder);
      jsonLine.EndArray();
      jsonLine.Key("moves").Number(entry.moves);
      jsonLine.Key("state").Text(RunStateText(entry, true));
      out << jsonLine.End().text();
      continue;
    }
    line = std::to_string(entry.id);
    line += '\t';
    line += RunTimeText(entry.run.time, false);
    line += '\t';
    AppendShown(line, entry.run.frontEnd, bytes);
    line += '\t';
    if (entry.run.command.empty()) {
      line += "(command not recorded)";
    } else {
      AppendShown(line, entry.run.command, bytes);
    }
    line += '\t';
    if (entry.folders.empty()) {
      line += "(no folder)";
    } else {
      AppendShown(line, entry.folders.front(), bytes);
      // The row shows only the first folder: three folders give its path followed by " +2 more".
      // JSON lists them all.
      if (entry.folders.size() > 1) line += " +" + std::to_string(entry.folders.size() - 1) + " more";
    }
    line += '\t';
    line += std::to_string(entry.moves) + (entry.moves == 1 ? " move" : " moves");
    line += '\t';
    line += RunStateText(entry, false);
    line += '\n';
    out << line;
  }
  return kExitOk;
}

void AddHistoryCommand(CLI::App& app, int& exitCode) {
  auto json = std::make_shared<bool>(false);
  CLI::App* sub = app.add_subcommand(
      "history", "List the last renames, newest first, with the number velorin-cli undo takes and their state");
  sub->add_flag("--json", *json, "Print one JSON object per line");
  // The callback runs during the parse, after this function has returned, so it shares ownership
  // of the flag.
  sub->callback([json, &exitCode] { exitCode = RunHistoryList(*json, std::cout, std::cerr); });
}

}  // namespace velorin::cli
