#pragma once
// The numbers of the program's texts. Numbers below 6000 and the command numbers are the
// ones Velorin has always used (a command's prompt is the string of the same number);
// 6000 to 6999 are the texts of the desktop program's menus, dialogs and help window.
namespace velorin::str {

// Command panel and messages shared with the rename list.
inline constexpr int kCommandsGroup = 5040;
inline constexpr int kOptionsCaption = 5041;
inline constexpr int kReadCommandsFailed = 5044;
inline constexpr int kCommandCopied = 5072;
inline constexpr int kCopyCommandFailed = 5073;
inline constexpr int kPasteInvalidFormat = 5074;
inline constexpr int kNoCommandOnClipboard = 5075;
inline constexpr int kLanguageCode = 5164;

// The status bar's idle text.
inline constexpr int kIdleMessage = 57345;

// Main menu: popups.
inline constexpr int kMenuFile = 6000;
inline constexpr int kMenuEdit = 6001;
inline constexpr int kMenuView = 6002;
inline constexpr int kMenuCommand = 6003;
inline constexpr int kMenuHelp = 6004;
inline constexpr int kMenuRecentFolders = 6005;
inline constexpr int kRecentFolderEmpty = 6006;
// Main menu items, in menu order.
inline constexpr int kMenuAddFiles = 6010;
inline constexpr int kMenuAddFolders = 6011;
inline constexpr int kMenuClearList = 6012;
inline constexpr int kMenuAutoSelect = 6013;
inline constexpr int kMenuExclude = 6014;
inline constexpr int kMenuExcludeMatched = 6015;
inline constexpr int kMenuExcludeUnmatched = 6016;
inline constexpr int kMenuExcludeUnchanged = 6017;
inline constexpr int kMenuRenameSingle = 6018;
inline constexpr int kMenuRename = 6019;
inline constexpr int kMenuUndoRename = 6020;
inline constexpr int kMenuExit = 6021;
inline constexpr int kMenuCut = 6022;
inline constexpr int kMenuCopy = 6023;
inline constexpr int kMenuPaste = 6024;
inline constexpr int kMenuOptions = 6025;
inline constexpr int kMenuStoredCommands = 6026;
inline constexpr int kMenuReset = 6027;
inline constexpr int kMenuAddToStore = 6028;
inline constexpr int kMenuCopyCommand = 6029;
inline constexpr int kMenuPasteCommand = 6030;
inline constexpr int kMenuHelpTopics = 6031;
inline constexpr int kMenuWhatsThis = 6032;
inline constexpr int kMenuCheckForUpdates = 6033;
inline constexpr int kMenuAbout = 6034;
inline constexpr int kMenuSelectAll = 6035;
inline constexpr int kMenuNextPane = 6036;
inline constexpr int kMenuPreviousPane = 6037;
inline constexpr int kMenuUndo = 6038;

// Context menus.
inline constexpr int kFilesMenu = 6100;
inline constexpr int kFolderMenu = 6101;
inline constexpr int kTokenMenu = 6102;
inline constexpr int kColumnMenu = 6103;
inline constexpr int kContextAutoSelect = 6110;
inline constexpr int kContextExclude = 6111;
inline constexpr int kContextRenameSelected = 6112;
inline constexpr int kContextAutoSelectAll = 6113;
inline constexpr int kContextSelectAll = 6114;
inline constexpr int kContextClearList = 6115;
inline constexpr int kContextExcludeMatched = 6116;
inline constexpr int kContextExcludeUnmatched = 6117;
inline constexpr int kContextExcludeUnchanged = 6118;
inline constexpr int kContextAddFiles = 6119;
inline constexpr int kContextAddFolders = 6120;
inline constexpr int kContextExplore = 6121;
inline constexpr int kContextClearPart = 6122;
inline constexpr int kContextResetPart = 6123;
inline constexpr int kContextFileSize = 6124;
inline constexpr int kContextModifiedTime = 6125;
inline constexpr int kContextReadOnly = 6126;

// The main window and its panes.
inline constexpr int kProgramName = 6130;
inline constexpr int kFolderPaneName = 6131;
inline constexpr int kCommandPaneName = 6132;
inline constexpr int kCommandControlsName = 6133;
inline constexpr int kRenameListName = 6134;
inline constexpr int kStatusBarName = 6135;
inline constexpr int kMenuBarName = 6136;
inline constexpr int kPanesName = 6137;

// Options.
inline constexpr int kGeneralPage = 6200;
inline constexpr int kColumnsPage = 6201;
inline constexpr int kExplorerPage = 6202;
inline constexpr int kRecentFoldersGroup = 6203;
inline constexpr int kRecentCommandsGroup = 6204;
inline constexpr int kKeepLast = 6205;
inline constexpr int kFoldersUnit = 6206;
inline constexpr int kCommandsUnit = 6207;
inline constexpr int kClear = 6208;
inline constexpr int kClearRecentFolders = 6209;
inline constexpr int kClearRecentCommands = 6210;
inline constexpr int kKeepLastFolders = 6211;
inline constexpr int kKeepLastCommands = 6212;
inline constexpr int kOptionalColumnsGroup = 6213;
inline constexpr int kColumnFileSize = 6214;
inline constexpr int kColumnModifiedTime = 6215;
inline constexpr int kColumnReadOnly = 6216;
inline constexpr int kExplorerMenuGroup = 6217;
inline constexpr int kEnableExplorerMenu = 6218;
inline constexpr int kCommandsInSubmenu = 6219;
inline constexpr int kIconOnMenu = 6220;
inline constexpr int kOptionsPagesName = 6221;

// About.
inline constexpr int kAboutCaption = 6250;
inline constexpr int kVersionPrefix = 6251;
inline constexpr int kCopyrightLine = 6252;
inline constexpr int kWebSite = 6253;
inline constexpr int kAcknowledgementsIntro = 6254;
inline constexpr int kCopyrightGroup = 6255;
inline constexpr int kCopyrightText = 6256;
inline constexpr int kAcknowledgementsName = 6257;
inline constexpr int kProgramIconName = 6258;
inline constexpr int kLicencesLink = 6259;

// Help window.
inline constexpr int kHelpCaption = 6300;
inline constexpr int kHelpContents = 6301;
inline constexpr int kHelpIndex = 6302;
inline constexpr int kHelpSearch = 6303;
inline constexpr int kHelpSearchButton = 6304;
inline constexpr int kHelpBack = 6305;
inline constexpr int kHelpForward = 6306;
inline constexpr int kHelpHome = 6307;
inline constexpr int kHelpIndexFilter = 6308;
inline constexpr int kHelpSearchText = 6309;
inline constexpr int kHelpTopicName = 6310;
inline constexpr int kHelpNoResults = 6311;
inline constexpr int kHelpMissing = 6312;
inline constexpr int kHelpTabsName = 6313;
inline constexpr int kHelpResultsName = 6314;
inline constexpr int kHelpIndexListName = 6315;
inline constexpr int kHelpContentsTreeName = 6316;

// Messages of the desktop program.
inline constexpr int kStoreDamaged = 6350;
inline constexpr int kEnterInteger = 6351;
inline constexpr int kIntegerRange = 6352;
inline constexpr int kClipboardRefused = 6353;
inline constexpr int kHelpButton = 6354;
inline constexpr int kMessageTextName = 6355;
inline constexpr int kStoreUnusable = 6356;
inline constexpr int kOkButton = 6357;
inline constexpr int kCancelButton = 6358;
inline constexpr int kStoreNotAStore = 6359;
inline constexpr int kStoredCommandsUnreadable = 6360;

// The command line.
inline constexpr int kUsage = 6400;

}  // namespace velorin::str
