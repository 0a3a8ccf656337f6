/*
 * Turns a help context number into the topic that explains it, and names the folder of the help
 * files. Two compile-time tables hold what is known: one pairs a context with its topic text, the
 * other lists the commands that have an entry on a shared page. A lookup tries the pairs, then the
 * commands, and ends at the contents page, so its answer is never empty. The listing function
 * walks the same two tables, so its report and the lookup stay in step. No code here checks that a
 * topic file exists.
 */
#include "app/help/help_topics.h"

#include <algorithm>
#include <QtGlobal>
#include <array>

#include "app/help/help_contexts.h"
#include "app/main/command_ids.h"
#include "app/strings/string_ids.h"
#include "platform/settings_paths.h"

namespace velorin {
namespace {

// One row of the table below. The text is a string literal, so the pointer stays valid for the
// whole run; keep it to Latin-1 characters, because the lookup decodes it that way.
struct TopicOf {
  int context;
  const char* topic;
};

using help::kControlHelpBase;

// Contexts from several number ranges share one flat list: panes and dialogs by named constant,
// the panel's controls as an offset from their base, messages by string number. The lookup takes
// the first row that matches, so a context should stand here once, while a topic may serve several
// contexts, as stored_commands.html does for offsets 103 and 104. Each row spells out TopicOf
// because std::array deduces its element type and size from the rows.
constexpr std::array kTopics = {
    // Panes and windows.
    TopicOf{help::kFolderTree, "folder_tree.html"},
    TopicOf{help::kRenameList, "rename_list.html"},
    TopicOf{help::kNameParts, "name_parts.html"},
    TopicOf{help::kCommandPanel, "command_panel.html"},
    TopicOf{help::kRenameHistoryWindow, "rename_history.html"},
    // The command panel's controls.
    TopicOf{kControlHelpBase + 101, "rename_types.html"},
    TopicOf{kControlHelpBase + 102, "renaming.html"},
    TopicOf{kControlHelpBase + 103, "stored_commands.html"},
    TopicOf{kControlHelpBase + 104, "stored_commands.html"},
    TopicOf{kControlHelpBase + 105, "stored_commands.html#recent"},
    TopicOf{kControlHelpBase + 106, "dlg_store_command.html"},
    TopicOf{kControlHelpBase + 120, "change_text.html"},
    TopicOf{kControlHelpBase + 121, "change_text.html"},
    TopicOf{kControlHelpBase + 130, "change_number.html"},
    TopicOf{kControlHelpBase + 131, "change_number.html"},
    TopicOf{kControlHelpBase + 132, "change_number.html"},
    TopicOf{kControlHelpBase + 133, "change_number.html"},
    TopicOf{kControlHelpBase + 134, "change_number.html"},
    TopicOf{kControlHelpBase + 140, "auto_text_type.html"},
    TopicOf{kControlHelpBase + 141, "auto_text_type.html"},
    TopicOf{kControlHelpBase + 142, "auto_text_type.html"},
    TopicOf{kControlHelpBase + 143, "auto_text_type.html"},
    TopicOf{kControlHelpBase + 144, "dlg_auto_text_wizard.html"},
    TopicOf{kControlHelpBase + 150, "advanced.html"},
    TopicOf{kControlHelpBase + 151, "advanced.html#extension"},
    TopicOf{kControlHelpBase + 152, "dlg_auto_select.html"},
    // Dialogs.
    TopicOf{help::kAboutDialog, "dlg_about.html"},
    TopicOf{help::kChangeNameDialog, "dlg_change_name.html"},
    TopicOf{help::kChangeNumberDialog, "dlg_change_number.html"},
    TopicOf{help::kChangeWildDialog, "dlg_change_wild.html"},
    TopicOf{help::kRenamingFilesDialog, "dlg_renaming_files.html"},
    TopicOf{help::kRenameFileDialog, "dlg_rename_file.html"},
    TopicOf{help::kAddFilesDialog, "dlg_add_files.html"},
    TopicOf{help::kAddingFilesDialog, "dlg_adding_files.html"},
    TopicOf{help::kAddFoldersDialog, "dlg_add_folders.html"},
    TopicOf{help::kAutoSelectingDialog, "dlg_auto_select.html"},
    TopicOf{help::kStoredCommandsDialog, "dlg_stored_commands.html"},
    TopicOf{help::kStoreCommandDialog, "dlg_store_command.html"},
    TopicOf{help::kGeneralOptionsPage, "dlg_options_general.html"},
    TopicOf{help::kChangeCommandNameDialog, "dlg_change_command_name.html"},
    TopicOf{help::kColumnOptionsPage, "dlg_options_columns.html"},
    TopicOf{help::kExplorerOptionsPage, "dlg_options_explorer.html"},
    TopicOf{help::kAutoTextWizard, "dlg_auto_text_wizard.html"},
    TopicOf{help::kLicences, "licences.html"},
    TopicOf{help::kAutoNumberPage, "at_number.html"},
    TopicOf{help::kFileTimePage, "at_date.html"},
    TopicOf{help::kFileSizePage, "at_size.html"},
    TopicOf{help::kFolderNamePage, "at_folder.html"},
    TopicOf{help::kMp3TagPage, "at_mp3.html"},
    TopicOf{help::kNamePartPage, "at_name_part.html"},
    TopicOf{help::kPlainTextPage, "at_plain_text.html"},
    // Messages, by string number.
    TopicOf{5016, "msg_cannot_rename.html"},
    TopicOf{5017, "msg_no_files.html"},
    TopicOf{5018, "msg_nothing_changes.html"},
    TopicOf{5019, "dlg_renaming_files.html#failed"},
    TopicOf{5020, "dlg_rename_file.html#failed"},
    TopicOf{5021, "dlg_rename_file.html#noname"},
    TopicOf{5032, "auto_text.html#errors"},
    TopicOf{5033, "auto_text.html#errors"},
    TopicOf{5034, "auto_text.html#errors"},
    TopicOf{5035, "auto_text.html#errors"},
    TopicOf{5036, "auto_text.html#errors"},
    TopicOf{5037, "auto_text.html#errors"},
    TopicOf{5038, "auto_text.html#errors"},
    TopicOf{5039, "auto_text.html#errors"},
    TopicOf{5042, "msg_command_name.html#exists"},
    TopicOf{5043, "msg_command_name.html#empty"},
    TopicOf{5044, "msg_commands_file.html"},
    TopicOf{5045, "msg_commands_file.html"},
    TopicOf{5046, "auto_text.html#errors"},
    TopicOf{5047, "auto_text.html#errors"},
    TopicOf{str::kCommandCopied, "msg_clipboard.html"},
    TopicOf{str::kCopyCommandFailed, "msg_clipboard.html#copyfailed"},
    TopicOf{str::kPasteInvalidFormat, "msg_clipboard.html#invalid"},
    TopicOf{str::kNoCommandOnClipboard, "msg_clipboard.html#nocommand"},
    TopicOf{5077, "msg_read_only.html"},
    TopicOf{5085, "msg_read_only.html"},
    TopicOf{5138, "msg_cannot_rename.html#invalid"},
    TopicOf{5158, "auto_text.html#errors"},
    TopicOf{str::kStoreDamaged, "msg_settings.html"},
    TopicOf{str::kEnterInteger, "dlg_options_general.html"},
    TopicOf{str::kIntegerRange, "dlg_options_general.html"},
    TopicOf{str::kStoreUnusable, "msg_settings.html#unusable"},
    TopicOf{str::kStoreNotAStore, "msg_settings.html#notastore"},
    TopicOf{str::kStoredCommandsUnreadable, "msg_settings.html#commands"},
    TopicOf{str::kJournalNotStarted, "msg_undo.html#notstarted"},
    TopicOf{str::kJournalIncomplete, "msg_undo.html#incomplete"},
    TopicOf{str::kJournalUnreadable, "msg_undo.html#unreadable"},
    TopicOf{str::kUndoFailures, "msg_undo.html#failures"},
    TopicOf{str::kUndoBlocked, "msg_undo.html#blocked"},
    TopicOf{str::kUndoRecordUnwritable, "msg_undo.html#unwritable"},
    TopicOf{str::kUndoUnsure, "msg_undo.html#unsure"},
    TopicOf{str::kRunBusy, "msg_undo.html#busy"},
    TopicOf{str::kRunLockFailed, "msg_undo.html#lock"},
    TopicOf{str::kStoredCommandsNotSaved, "msg_settings.html#commandsnotsaved"},
    TopicOf{str::kRunUndoneAlready, "rename_history.html#undone"},
    TopicOf{str::kRunNotInHistory, "rename_history.html#gone"},
};

// Commands described on commands.html, each under an anchor made of "c" and the command's number.
// A command left out of this list gets the contents page, unless the table above has a row for its
// context.
constexpr std::array kCommands = {
    CommandId::AutoSelect,
    CommandId::AddFiles,
    CommandId::AddFolders,
    CommandId::Exclude,
    CommandId::RenameSingle,
    CommandId::ClearPart,
    CommandId::ResetPart,
    CommandId::Options,
    CommandId::UndoRename,
    CommandId::Rename,
    CommandId::StoredCommands,
    CommandId::ToggleFileSize,
    CommandId::ToggleModified,
    CommandId::Explore,
    CommandId::Reset,
    CommandId::ClearList,
    CommandId::ExcludeUnmatched,
    CommandId::RenameSelected,
    CommandId::ExcludeUnchanged,
    CommandId::SelectAll,
    CommandId::AutoSelectAll,
    CommandId::CopyCommand,
    CommandId::PasteCommand,
    CommandId::AddToStore,
    CommandId::ToggleReadOnly,
    CommandId::CheckForUpdates,
    CommandId::ExcludeMatched,
    CommandId::ToggleDateTaken,
    CommandId::RenameHistory,
    CommandId::RecentFolder,
    CommandId::EditCopy,
    CommandId::EditCut,
    CommandId::EditPaste,
    CommandId::About,
    CommandId::Exit,
    CommandId::HelpTopics,
    CommandId::WhatsThis,
    CommandId::NextPane,
    CommandId::PreviousPane,
};

}  // namespace

// Also the lookup's answer for a context it does not know.
QString HelpContentsTopic() { return QStringLiteral("index.html"); }

// The first hit wins. For 5019 the first loop gives "dlg_renaming_files.html#failed" and the
// commands are not looked at.
QString HelpTopicFor(int context) {
  for (const TopicOf& entry : kTopics) {
    if (entry.context == context) return QString::fromLatin1(entry.topic);
  }
  // A command's context is the base plus its id, so taking the base off gives the id back. For
  // kCommandHelpBase + 40 this is 40, and if a listed command has that id the topic is
  // "commands.html#c40". A context of another kind must not land on a command's id here, so the
  // number ranges have to stay apart.
  const int command = context - kCommandHelpBase;
  for (const CommandId id : kCommands) {
    if (static_cast<int>(id) == command) return QStringLiteral("commands.html#c%1").arg(command);
  }
  return HelpContentsTopic();
}

// Gives the pairs first, then the commands, each in the form the lookup takes. Nothing is sorted
// or merged, so a context entered twice comes out twice.
std::vector<int> HelpContextsWithTopics() {
  std::vector<int> contexts;
  for (const TopicOf& entry : kTopics) contexts.push_back(entry.context);
  for (const CommandId id : kCommands) contexts.push_back(kCommandHelpBase + static_cast<int>(id));
  return contexts;
}

// A variable that is set but empty counts as unset, and the program's own folder is used. With
// VELORIN_BIN_DIR as /tmp/bin the result is /tmp/bin/help. The variable is read anew on each call.
QString HelpFolder() {
  // Tests and tools that run from another folder name the programs' folder, as for default.cmds.
  const QString programs = qEnvironmentVariableIsEmpty("VELORIN_BIN_DIR") ? QString::fromStdString(ProgramFolder())
                                                                          : qEnvironmentVariable("VELORIN_BIN_DIR");
  return programs + QStringLiteral("/help");
}

}  // namespace velorin
