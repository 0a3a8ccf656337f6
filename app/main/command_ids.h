#pragma once
// The numbers of the program's commands. A command's prompt in the status bar is the
// string of the same number, and its help context is kCommandHelpBase plus the number.
namespace velorin {

enum class CommandId : int {
  AutoSelect = 32779,
  AddFiles = 32780,
  AddFolders = 32781,
  Exclude = 32772,
  RenameSingle = 32773,
  ClearPart = 32786,
  ResetPart = 32788,
  Options = 32789,
  UndoRename = 32792,
  Rename = 32793,
  StoredCommands = 32794,
  ToggleFileSize = 32795,
  ToggleModified = 32796,
  Explore = 32797,
  Reset = 32798,
  ClearList = 32799,
  ExcludeUnmatched = 32800,
  RenameSelected = 32801,
  ExcludeUnchanged = 32802,
  SelectAll = 32803,
  AutoSelectAll = 32805,
  CopyCommand = 32806,
  PasteCommand = 32807,
  AddToStore = 32808,
  ToggleReadOnly = 32809,
  CheckForUpdates = 32810,
  ExcludeMatched = 32811,
  ToggleDateTaken = 32812,
  RenameHistory = 32813,
  RecentFolder = 57616,
  EditCopy = 57634,
  EditCut = 57635,
  EditPaste = 57637,
  EditUndo = 57643,
  About = 57664,
  Exit = 57665,
  HelpTopics = 57667,
  WhatsThis = 57669,
  NextPane = 57680,
  PreviousPane = 57681,
};

inline constexpr int kCommandHelpBase = 0x10000;

}  // namespace velorin
