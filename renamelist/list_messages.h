#pragma once
// The numbers of the messages that renaming and undo give their front ends, by name, so
// the programs that show them (and the help that explains them) agree on each one.
namespace velorin::list_message {

inline constexpr int kListProblem = 5016;      // the list has a problem (duplicate name, ...)
inline constexpr int kNoFilesToRename = 5017;  // no file is to be renamed
inline constexpr int kNothingChanges = 5018;   // none of the files changes
inline constexpr int kRenameFailed = 5019;     // a move failed: go on or stop
inline constexpr int kOneRenameFailed = 5020;  // the one file could not be renamed
inline constexpr int kNoNameEntered = 5021;    // no new name was typed for the one file
inline constexpr int kReadOnlyFiles = 5077;    // read-only files: rename them too?
inline constexpr int kReadOnlyFile = 5085;     // the one file is read-only: rename it?
inline constexpr int kInvalidCommand = 5138;   // the command cannot be applied

}  // namespace velorin::list_message
