/*
 * Applies an edit to what the store holds at the moment of saving, not to what a window loaded
 * earlier. ChangeAndSave loads, changes and saves within one StoredCommandsChange; the two public
 * saving functions differ only in the change they hand to it, one putting a single command under
 * its name, the other replacing the list by a merge. The merge works on plain lists and touches no
 * store.
 */
#include "commands/stored_commands_edits.h"

#include <algorithm>
#include <functional>

#include "engine/command_text.h"

namespace velorin {
namespace {

StoredCommandsProblem ProblemOf(const StoredCommandsChange& change, StoreError error) {
  if (change.loadProblem() && change.loadProblem()->store.failed) return *change.loadProblem();
  StoredCommandsProblem problem;
  problem.store = std::move(error);
  problem.store.failed = true;
  return problem;
}

// Changes the commands as the store holds them now and saves them, all in one change.
std::optional<StoredCommandsProblem> ChangeAndSave(const SettingsStore& settings,
                                                   const std::string& defaultCommandsPath,
                                                   const std::function<void(CommandStore&)>& change,
                                                   CommandStore& now) {
  StoredCommandsChange step(settings, defaultCommandsPath);
  StoreError error;
  // The empty StoreError is never shown: without a write error, not being ready means the load
  // problem has store.failed set, and ProblemOf returns that one.
  if (!step.ready()) return ProblemOf(step, step.writeError() ? *step.writeError() : StoreError{});
  change(step.commands());
  if (!step.Save(error)) return ProblemOf(step, std::move(error));
  // Copied only after Save succeeded, so a failure leaves `now` alone. The revision is read after
  // Save too, because saving raises it.
  now.commands() = step.commands().commands();
  now.setRevision(step.commands().revision());
  return std::nullopt;
}

// Names are compared exactly here, unlike in Find: a command renamed from "trim" to "Trim" is
// still found in the base but counts as edited.
bool SameStoredCommand(const RenameCommand& a, const RenameCommand& b) {
  return a.name == b.name && WriteCommandText(a) == WriteCommandText(b);
}

// The command of the same name, without regard to case; a command without a name is
// only found as itself.
const RenameCommand* Find(const std::vector<RenameCommand>& commands, const RenameCommand& like,
                          const CaseRules& rules) {
  const auto found = std::find_if(commands.begin(), commands.end(), [&](const RenameCommand& command) {
    return like.name.empty() ? SameStoredCommand(command, like) : rules.Equal(command.name, like.name);
  });
  return found == commands.end() ? nullptr : &*found;
}

}  // namespace

std::optional<StoredCommandsProblem> StoreCommandUnderName(const SettingsStore& settings,
                                                           const std::string& defaultCommandsPath,
                                                           RenameCommand command, CommandStore& now) {
  // The command can be moved out of the capture because ChangeAndSave calls the change at most
  // once, before it returns.
  return ChangeAndSave(
      settings, defaultCommandsPath, [&](CommandStore& store) { store.PutUnderName(std::move(command)); }, now);
}

std::vector<RenameCommand> MergeEditedCommands(const std::vector<RenameCommand>& base,
                                               const std::vector<RenameCommand>& edited,
                                               const std::vector<RenameCommand>& current, const CaseRules& rules) {
  std::vector<RenameCommand> merged;
  merged.reserve(edited.size() + current.size());
  // Example: base A, B, C; the window changed B and deleted C; the store now has a newer A, the
  // old B, C and a new D. This loop gives the newer A and the window's B, and the next one adds D
  // only.
  for (const RenameCommand& command : edited) {
    const RenameCommand* loaded = Find(base, command, rules);
    if (!loaded || !SameStoredCommand(*loaded, command)) {
      merged.push_back(command);  // the window's own change
    } else if (const RenameCommand* stored = Find(current, command, rules)) {
      merged.push_back(*stored);  // untouched here: as the store has it now
    }
  }
  for (const RenameCommand& command : current) {
    // A name that is in base but not in merged was deleted on one side, so it must not come back.
    // Checking merged as well lets the window's command win when both sides added the same name.
    if (!Find(base, command, rules) && !Find(merged, command, rules)) merged.push_back(command);
  }
  return merged;
}

std::optional<StoredCommandsProblem> SaveEditedCommands(const SettingsStore& settings,
                                                        const std::string& defaultCommandsPath,
                                                        const std::vector<RenameCommand>& base,
                                                        const std::vector<RenameCommand>& edited, CommandStore& now) {
  return ChangeAndSave(
      settings, defaultCommandsPath,
      [&](CommandStore& store) {
        // The merge builds its own vector, so the store's list has been read completely before it
        // is replaced.
        store.commands() = MergeEditedCommands(base, edited, store.commands(), store.rules());
      },
      now);
}

}  // namespace velorin
