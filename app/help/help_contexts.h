#pragma once
// The help contexts of Velorin's windows and dialogs. A dialog's context is
// kDialogHelpBase plus its dialog number, a command panel control's kControlHelpBase
// plus its control number, a message's the number of its string, a command's
// kCommandHelpBase plus the command's number (app/main/command_ids.h).
namespace velorin::help {

inline constexpr int kDialogHelpBase = 0x20000;
inline constexpr int kControlHelpBase = 0x50000;

inline constexpr int kFolderTree = kDialogHelpBase + 200;
inline constexpr int kRenameList = kDialogHelpBase + 201;
inline constexpr int kNameParts = kDialogHelpBase + 202;
inline constexpr int kCommandPanel = kDialogHelpBase + 203;
inline constexpr int kRenameHistoryWindow = kDialogHelpBase + 204;

inline constexpr int kAboutDialog = kDialogHelpBase + 300;
inline constexpr int kChangeNameDialog = kDialogHelpBase + 301;
inline constexpr int kChangeNumberDialog = kDialogHelpBase + 302;
inline constexpr int kChangeWildDialog = kDialogHelpBase + 303;
inline constexpr int kRenamingFilesDialog = kDialogHelpBase + 304;
inline constexpr int kRenameFileDialog = kDialogHelpBase + 305;
inline constexpr int kAddFilesDialog = kDialogHelpBase + 309;
inline constexpr int kAddingFilesDialog = kDialogHelpBase + 310;
inline constexpr int kAddFoldersDialog = kDialogHelpBase + 313;
inline constexpr int kAutoSelectingDialog = kDialogHelpBase + 314;
inline constexpr int kStoredCommandsDialog = kDialogHelpBase + 316;
inline constexpr int kStoreCommandDialog = kDialogHelpBase + 317;
inline constexpr int kGeneralOptionsPage = kDialogHelpBase + 318;
inline constexpr int kChangeCommandNameDialog = kDialogHelpBase + 319;
inline constexpr int kColumnOptionsPage = kDialogHelpBase + 320;
inline constexpr int kExplorerOptionsPage = kDialogHelpBase + 322;
inline constexpr int kAutoTextWizard = kDialogHelpBase + 506;

// The licences of the libraries, linked from the About box.
inline constexpr int kLicences = 0x30000;

// The Auto Text wizard's item pages.
inline constexpr int kAutoNumberPage = 507;
inline constexpr int kFileTimePage = 508;
inline constexpr int kFileSizePage = 509;
inline constexpr int kFolderNamePage = 510;
inline constexpr int kMp3TagPage = 511;
inline constexpr int kNamePartPage = 512;
inline constexpr int kPlainTextPage = 513;

}  // namespace velorin::help
