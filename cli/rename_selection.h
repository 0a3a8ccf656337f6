#pragma once
// The options preview and rename share: which files (SELECT), which command (COMMAND),
// and how rows are ordered; and building the rename list from them.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/new_name_source.h"
#include "engine/rename_command.h"
#include "renamelist/display_order.h"
#include "renamelist/matched_preload.h"
#include "renamelist/rename_list.h"

namespace CLI {
class App;
}

namespace velorin::cli {

struct SelectOptions {
  bool recursive = false;
  std::string recursiveDepth;  // "true" for unlimited, else a depth
  std::string include;
  std::string exclude;
  bool folders = false;
};

// An option that was given holds a value, even an empty one: `--auto-text ""` with
// `--position replace` removes every base name.
struct CommandOptions {
  std::optional<std::string> commandText;
  std::vector<std::string> changeText;  // FIND REPLACE
  std::optional<std::string> changeNumber;
  std::optional<int> pad;
  bool strip = false;
  std::optional<std::string> autoText;
  std::optional<std::string> position;  // start (the default), replace or end
  std::optional<std::string> stored;
  std::vector<std::string> regex;  // PATTERN REPLACEMENT
  bool ignoreCase = false;
  bool global = false;
};

struct ListOptions {
  SelectOptions select;
  CommandOptions command;
  std::string sort;
  bool json = false;
  // Every entry examined as its folder is read, as before examining only what is needed:
  // for comparing the two (results, speed). Not in the help.
  bool examineEveryEntry = false;
  std::vector<std::string> paths;
};

void AddListOptions(CLI::App& sub, ListOptions& options);
// The SELECT options alone: --recursive, --include, --exclude, --folders.
void AddSelectOptions(CLI::App& sub, SelectOptions& select);

// What velorin-cli's lists work by: the user's case and date rules, and tags read by the
// linked VeloTags.so.
RenameListRules CommandLineRules(bool examineEveryEntry = false);

// The command the options name (default: pattern "*", nothing changed). Returns none,
// a message and the exit status for usage errors (two commands, a text that does not
// read, ...: 2) and for a user store that cannot be read (1). For --regex it is the
// default command, and `names` (when given) is set to the source of the new names;
// without --regex `names` stays empty.
std::optional<RenameCommand> BuildCommand(const CommandOptions& options, std::string& error, int& status,
                                          std::unique_ptr<NewNameSource>* names = nullptr);

// Adds the PATHs to the list as the options say. Returns false with a message when a
// PATH does not exist or an option is malformed.
bool FillList(RenameList& list, const ListOptions& options, std::string& error);

// The listed entries in display order (numbering follows it). Returns false with a
// message for a malformed sort key.
bool DisplayOrder(RenameList& list, const std::string& sort, std::vector<RenameFile*>& rows, std::string& error);

// Builds the list, applies the command and numbers the rows: everything up to the
// preview. Returns the exit status for usage errors, or 0. With `preload`, the matched
// entries are looked up on a thread of its own (MatchedEntryPreload) as soon as they are
// known, for a rename to come; it must be reset before the rename.
int PrepareList(RenameList& list, const ListOptions& options, RenameCommand& command, std::vector<RenameFile*>& rows,
                std::ostream& err, std::unique_ptr<MatchedEntryPreload>* preload = nullptr);

// Says on `err` which folders could not be read, and so are missing from the list;
// true when there were any (the run's exit status is then 1).
bool ReportUnreadFolders(const RenameList& list, std::ostream& err);

// The preview rows and summary, as text or one JSON object per line.
void PrintPreview(RenameList& list, const std::vector<RenameFile*>& rows, bool json, std::ostream& out);

}  // namespace velorin::cli
