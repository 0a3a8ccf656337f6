/*
 * Names the numbers under which the program's texts are looked up, so that code can pass a name to
 * calls such as AppText and ShowMessage. The constants are plain ints because some numbers are
 * computed: the Stored Commands dialog adds a button's index to kImportTip. A constant may
 * therefore stand for a whole run of numbers, of which the later ones have no name of their own.
 * Sections follow the place of use and not the number, and the compiler accepts two constants of
 * equal value, so a new number has to be checked against the whole header, runs included.
 */
#pragma once
// The numbers of the program's texts. Numbers below 6000 and the command numbers are the
// ones Velorin has always used (a command's prompt is the string of the same number);
// 6000 to 6999 are the texts of the desktop program's menus, dialogs and help window.
namespace velorin::str {

// Command panel and messages shared with the rename list.
inline constexpr int kRenameCommandGroup = 5001;
// A gap in this section does not mean that a number is free: 5042, 5048 to 5055 and 5106 to 5131
// are taken by sections further down.
inline constexpr int kSelectorLabel = 5006;
inline constexpr int kOldNameLabel = 5007;
inline constexpr int kNewNameLabel = 5008;
// The column titles are not one run: 5010 to 5012 are followed by 5026, 5027, 5076 and 6770.
// Adding a column's position to kColumnOldName works for the first three; the next sum, 5013, is
// not kColumnSize.
inline constexpr int kColumnOldName = 5010;
inline constexpr int kColumnNewName = 5011;
inline constexpr int kColumnFolder = 5012;
inline constexpr int kAddingFilesFrom = 5025;
inline constexpr int kColumnSize = 5026;
inline constexpr int kColumnModified = 5027;
inline constexpr int kAllowExtensionChanges = 5028;
inline constexpr int kCommandsGroup = 5040;
inline constexpr int kOptionsCaption = 5041;
inline constexpr int kReadCommandsFailed = 5044;
inline constexpr int kCommandCopied = 5072;
inline constexpr int kCopyCommandFailed = 5073;
inline constexpr int kPasteInvalidFormat = 5074;
inline constexpr int kNoCommandOnClipboard = 5075;
// The read-only column has a separate text for each place: this one, kContextReadOnly (6126),
// kReadOnlyMark (6127) and kColumnReadOnly (6216). Rewording one leaves the others as they were.
inline constexpr int kColumnReadOnlyTitle = 5076;
inline constexpr int kStoredRadio = 5086;
inline constexpr int kRecentRadio = 5087;
// The four types take 5088 to 5091 in a row; a fifth cannot follow them, as 5092 is
// kRenameTypeLabel.
inline constexpr int kTypeChangeText = 5088;
inline constexpr int kTypeChangeNumber = 5089;
inline constexpr int kTypeAutoText = 5090;
inline constexpr int kTypeAdvanced = 5091;
inline constexpr int kRenameTypeLabel = 5092;
inline constexpr int kRenameFilesButton = 5093;
inline constexpr int kFindLabel = 5094;
inline constexpr int kReplaceLabel = 5095;
inline constexpr int kOffsetLabel = 5096;
// The texts for zeros are interrupted by kDigitsLabel: kZerosAdd + 2 is 5099, the digits label,
// and not kZerosLeave, which is 5100. They have to be used by name.
inline constexpr int kZerosAdd = 5097;
inline constexpr int kZerosRemove = 5098;
inline constexpr int kDigitsLabel = 5099;
inline constexpr int kZerosLeave = 5100;
inline constexpr int kZerosGroup = 5101;
inline constexpr int kAddToStart = 5102;
inline constexpr int kReplaceName = 5103;
inline constexpr int kAddToEnd = 5104;
inline constexpr int kAutoTextWizardButton = 5105;
// The numbers skipped before this one, 5106 to 5131, belong to the name parts window and the part
// dialogs.
inline constexpr int kAddToStoreButton = 5132;
inline constexpr int kAutoSetButton = 5162;
// No text can be added directly after this one: 5165 to 5174 are the run that starts at
// kFormatHour.
inline constexpr int kLanguageCode = 5164;

// The status bar's idle text.
inline constexpr int kIdleMessage = 57345;

// Main menu: popups.
inline constexpr int kMenuFile = 6000;
// The popups take 6000 to 6004 in a row, with the recent folders' two texts behind them; the items
// start at 6010.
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
// Commands that are also in a context menu have a second text there, at no fixed distance:
// kMenuExclude and kContextExclude are 97 apart (6014 and 6111), kMenuExcludeMatched and
// kContextExcludeMatched 101 (6015 and 6116).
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
// One more menu text, kMenuRenameHistory (6760), is declared with the Rename History window.
inline constexpr int kMenuUndo = 6038;

// Context menus.
inline constexpr int kFilesMenu = 6100;
// 6100 to 6103 are for the menus themselves; the texts of their items start at 6110.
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
// Size, modified time and read-only stand in the same order here (6124 to 6126) and on the options
// page (6214 to 6216), 90 apart. Date Taken does not fit that pattern: its two numbers are 6771
// and 6772.
inline constexpr int kContextFileSize = 6124;
inline constexpr int kContextModifiedTime = 6125;
inline constexpr int kContextReadOnly = 6126;
inline constexpr int kReadOnlyMark = 6127;  // the read-only column's mark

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
// 6260..6265: the names of the libraries' licences, in the order of the acknowledgements.
inline constexpr int kLicenceLgpl3 = 6260;
// Since the position in this run carries the meaning, a licence put in the middle moves the
// numbers after it, and their texts have to move along.
inline constexpr int kLicencePublicDomain = 6261;
inline constexpr int kLicenceLgpl21OrMpl = 6262;
inline constexpr int kLicenceZlib = 6263;
inline constexpr int kLicenceMit = 6264;
inline constexpr int kLicenceBsd3 = 6265;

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
// The help window's texts fill 6300 to 6316 without a gap. kHelpButton is not among them; it is
// 6354, with the messages.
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

// Dialogs of the rename list.
inline constexpr int kAddFilesCaption = 6500;
inline constexpr int kAddFilesFrom = 6501;
inline constexpr int kAddSubfolders = 6502;
inline constexpr int kLimitDepth = 6503;
inline constexpr int kLevels = 6504;
inline constexpr int kIncludeFiles = 6505;
inline constexpr int kExcludeFiles = 6506;
// Four texts of adding files have a twin for folders, but not at one distance: the caption and
// "from" are 7 further on (6500 and 6507), the include and exclude texts 4 (6505 and 6509).
// kAddSubfolders, kLimitDepth and kLevels have no twin.
inline constexpr int kAddFoldersCaption = 6507;
inline constexpr int kAddFoldersFrom = 6508;
inline constexpr int kIncludeFolders = 6509;
inline constexpr int kExcludeFolders = 6510;
inline constexpr int kAddingFilesCaption = 6511;
inline constexpr int kAddingFilesText = 6512;
inline constexpr int kRenamingFilesCaption = 6513;
inline constexpr int kRenameFileCaption = 6514;
inline constexpr int kRenameFrom = 6515;
inline constexpr int kRenameTo = 6516;
inline constexpr int kAutoSelectingCaption = 6517;
inline constexpr int kAutoSelectingText = 6518;
inline constexpr int kBestSoFar = 6519;
inline constexpr int kStopButton = 6520;
inline constexpr int kAutoTextLabel = 6521;
inline constexpr int kPartsName = 6522;
inline constexpr int kCommandBoxName = 6523;
inline constexpr int kOffsetName = 6524;
inline constexpr int kDigitsName = 6525;
inline constexpr int kAutoTextName = 6526;
inline constexpr int kPositionName = 6527;
inline constexpr int kProgressName = 6528;
inline constexpr int kCurrentFileName = 6529;
inline constexpr int kBestSelectorName = 6530;
inline constexpr int kIncludePatternName = 6531;
inline constexpr int kExcludePatternName = 6532;
inline constexpr int kDepthName = 6533;
inline constexpr int kNewNameName = 6534;
inline constexpr int kCurrentNameName = 6535;
inline constexpr int kListHeadingsName = 6536;
inline constexpr int kRenameTypeName = 6537;
inline constexpr int kReadingContents = 6538;
// The sorted column's header, as screen readers describe it.
inline constexpr int kSortedAscending = 6539;
inline constexpr int kSortedDescending = 6540;

// Messages of renaming and undo in the desktop program.
inline constexpr int kJournalNotStarted = 6550;
inline constexpr int kJournalIncomplete = 6551;
inline constexpr int kJournalUnreadable = 6552;
inline constexpr int kUndoFailures = 6553;
inline constexpr int kRunBusy = 6554;
inline constexpr int kRunLockFailed = 6555;
// A different text from kStoreDamaged (6350), in spite of the similar name.
inline constexpr int kDamaged = 6556;
inline constexpr int kUndoBlocked = 6557;
inline constexpr int kUndoRecordUnwritable = 6558;
inline constexpr int kUndoUnsure = 6559;

// The name parts window and the part dialogs.
inline constexpr int kCaseUpperWord = 5106;  // 5106..5110 by CaseChange, from Upper
// The run of kCaseUpperWord ends just before this number, at 5110, so a further CaseChange value
// would show this text as its word.
inline constexpr int kInsertTextHere = 5111;
inline constexpr int kTextInserted = 5112;
inline constexpr int kTipText = 5113;
inline constexpr int kTipNumber = 5114;
inline constexpr int kTipAnyCharacters = 5115;
inline constexpr int kTipOrMoreCharacters = 5116;
inline constexpr int kTipCharacters = 5117;
inline constexpr int kTipUnchanged = 5118;
inline constexpr int kTipCleared = 5119;
inline constexpr int kTipChanged = 5120;
inline constexpr int kTipOneCharacter = 5121;
inline constexpr int kTipOffsetAdded = 5122;
inline constexpr int kTipPadded = 5123;
inline constexpr int kTipZerosRemoved = 5124;
inline constexpr int kTipMadeUpper = 5125;  // 5125..5129 by CaseChange, from Upper
// Here too a run ends directly before: kTipMadeUpper covers 5125 to 5129, and a sixth case would
// take the text for truncating.
inline constexpr int kTipTruncated = 5130;
inline constexpr int kTipFindReplace = 5131;
inline constexpr int kPartsStripName = 6600;
inline constexpr int kPartName = 6601;
inline constexpr int kInsertionPoint = 6602;
inline constexpr int kPartDescription = 6603;
inline constexpr int kMatchesNothing = 6604;
inline constexpr int kBecomesUnchanged = 6605;
inline constexpr int kBecomesNothing = 6606;
inline constexpr int kMatchesNumber = 6607;
inline constexpr int kReplacedBy = 6608;
inline constexpr int kRemovedText = 6609;
inline constexpr int kLeaveUnchanged = 6610;
inline constexpr int kClearPart = 6611;
inline constexpr int kChangePart = 6612;
inline constexpr int kChangeNameCaption = 6613;
inline constexpr int kWizardButton = 6614;
inline constexpr int kChangeNumberCaption = 6615;
inline constexpr int kLeadingZerosGroup = 6616;
// These three are consecutive, in the order unchanged, pad, strip. The command panel's texts run
// add, remove, leave (5097, 5098, 5100), so an index into one set does not fit the other.
inline constexpr int kZerosUnchanged = 6617;
inline constexpr int kZerosPad = 6618;
inline constexpr int kZerosStrip = 6619;
inline constexpr int kDigitsUnit = 6620;
inline constexpr int kChangeNumberGroup = 6621;
inline constexpr int kAddOffset = 6622;
inline constexpr int kChangeWildCaption = 6623;
inline constexpr int kCaseGroup = 6624;
// This run has six numbers because it includes the choice of no change, while kCaseUpperWord and
// kTipMadeUpper start at Upper and have five. The same CaseChange is therefore one place further
// on here: Upper is 5106 + 0 there and 6625 + 1 here. The number after the run, 6631, is taken.
inline constexpr int kCaseNone = 6625;  // 6625..6630 by CaseChange
inline constexpr int kFindReplaceGroup = 6631;
inline constexpr int kFindText = 6632;
inline constexpr int kReplaceText = 6633;
inline constexpr int kLengthGroup = 6634;
inline constexpr int kTruncate = 6635;
inline constexpr int kNewTextName = 6636;
inline constexpr int kDigitCountName = 6637;
inline constexpr int kOffsetEditName = 6638;
inline constexpr int kMaxLengthName = 6639;
inline constexpr int kPartActionName = 6640;

// The Auto Text wizard.
inline constexpr int kMp3TagsColumn = 5048;
// The seven tags are consecutive, 5049 to 5055, directly after their column's text.
inline constexpr int kTagAlbum = 5049;
inline constexpr int kTagComposer = 5050;
inline constexpr int kTagTitle = 5051;
inline constexpr int kTagSubtitle = 5052;
inline constexpr int kTagArtist = 5053;
inline constexpr int kTagConductor = 5054;
inline constexpr int kTagTrackNo = 5055;
inline constexpr int kStartLabel = 5139;
inline constexpr int kStepLabel = 5140;
inline constexpr int kRestartPerFolder = 5141;
inline constexpr int kAddZeros = 5142;
inline constexpr int kDigitsLabelText = 5143;
inline constexpr int kTimeModified = 5144;
inline constexpr int kTimeCreated = 5145;
inline constexpr int kTimePhoto = 5146;
inline constexpr int kSelectFormat = 5147;
inline constexpr int kExampleNow = 5148;
inline constexpr int kInsertSizeAs = 5149;
// MB, for example, is 5150 + 2, or 5152. A sixth unit does not fit, as 5155 is kParentFolderName.
inline constexpr int kSizeBytes = 5150;  // 5150..5154: Bytes, KB, MB, GB, Auto
inline constexpr int kParentFolderName = 5155;
inline constexpr int kPlainTextLabel = 5156;
inline constexpr int kSelectNamePart = 5157;
// The order of the labels counts: YYYY is the seventh, so its number is 5165 + 6, or 5171. M
// (5166) and MM (5170) are separate entries that are easily mixed up.
inline constexpr int kFormatHour = 5165;  // 5165..5174: H, M, S, Abbr.Month, Month, MM, YYYY, YY, DD, D
inline constexpr int kWizardCaption = 6700;
inline constexpr int kWizardItemsGroup = 6701;
inline constexpr int kWizardPropertiesGroup = 6702;
inline constexpr int kAddItemLabel = 6703;
inline constexpr int kAddItemButton = 6704;
inline constexpr int kMoveLabel = 6705;
inline constexpr int kMoveLeft = 6706;
inline constexpr int kMoveRight = 6707;
inline constexpr int kDeleteItem = 6708;
inline constexpr int kItemStripName = 6709;
inline constexpr int kItemName = 6710;
inline constexpr int kEmptyItem = 6711;
// Not the same texts as kMoveLeft and kMoveRight: these two have numbers of their own, each six
// further on (6706 and 6712, 6707 and 6713).
inline constexpr int kMoveLeftName = 6712;
inline constexpr int kMoveRightName = 6713;
inline constexpr int kTagsFromAnyAudio = 6714;
inline constexpr int kStartName = 6715;
inline constexpr int kStepName = 6716;
inline constexpr int kZerosDigitsName = 6717;
inline constexpr int kDateFormatName = 6718;
inline constexpr int kExampleName = 6719;
inline constexpr int kNamePartStripName = 6720;
inline constexpr int kAddItemName = 6721;
inline constexpr int kPropertiesName = 6722;

// The folder tree.
inline constexpr int kNameTooLong = 6750;
inline constexpr int kFolderTreeName = 6751;
inline constexpr int kHomeFolder = 6752;
inline constexpr int kFileSystemRoot = 6753;
// The folder tree's numbers end here, because 6755 to 6758 are used by the Rename History window
// below.
inline constexpr int kFolderNotFound = 6754;

// The Rename History window.
inline constexpr int kMenuRenameHistory = 6760;
inline constexpr int kHistoryTitle = 6761;
inline constexpr int kHistoryRunsName = 6762;
inline constexpr int kHistoryPreviewName = 6763;
inline constexpr int kHistoryUndoButton = 6764;
inline constexpr int kHistoryCloseButton = 6765;
inline constexpr int kHistoryRunColumn = 6766;
inline constexpr int kHistoryTimeColumn = 6767;
inline constexpr int kHistoryProgramColumn = 6768;
inline constexpr int kHistoryCommandColumn = 6769;
// The numbers step back here. The first four column titles are 6766 to 6769, but 6770 is the title
// of the Date Taken column, so kHistoryRunColumn + 4 would give the wrong heading; the other three
// are 6755 to 6757.
inline constexpr int kHistoryFoldersColumn = 6755;
inline constexpr int kHistoryMovesColumn = 6756;
inline constexpr int kHistoryStateColumn = 6757;
// The other states of a run start at kRunPartlyDone (6774), so a state's text cannot be found by
// counting on from this one.
inline constexpr int kRunDone = 6758;
// The rename list's Date Taken column: its title, its item in the header's menu, its box
// on the Columns options page, and its title while the dates a sort needs are read.
inline constexpr int kColumnDateTakenTitle = 6770;
inline constexpr int kContextDateTaken = 6771;
inline constexpr int kColumnDateTaken = 6772;
inline constexpr int kColumnDateTakenReading = 6773;
// From here on the texts are those of the Rename History window again, no longer of the Date Taken
// column.
inline constexpr int kRunPartlyDone = 6774;
inline constexpr int kRunUndone = 6775;
inline constexpr int kRunPartlyUndone = 6776;
inline constexpr int kRunBlocked = 6777;
inline constexpr int kRunReadFailed = 6778;
inline constexpr int kRunLaterVersion = 6779;
inline constexpr int kPreviewFolderColumn = 6780;
inline constexpr int kPreviewNowColumn = 6781;
inline constexpr int kPreviewBackColumn = 6782;
inline constexpr int kPreviewOutcomeColumn = 6783;
inline constexpr int kMovesBack = 6784;
inline constexpr int kCannotMoveBackNameTaken = 6785;
inline constexpr int kCannotMoveBackFileGone = 6786;
inline constexpr int kCannotMoveBackFolderGone = 6787;
inline constexpr int kLeftAsItIs = 6788;
inline constexpr int kTimeNotRecorded = 6789;
inline constexpr int kCommandNotRecorded = 6790;
inline constexpr int kNoFolder = 6791;
inline constexpr int kMoreFolders = 6792;
inline constexpr int kRunUndoneAlready = 6793;
inline constexpr int kRunNotInHistory = 6794;
inline constexpr int kPreviewSummary = 6795;
inline constexpr int kRunNothingToUndo = 6796;
// The numbers from 6774 to this one are all in use, and 6800 starts the next section, which leaves
// 6798 and 6799.
inline constexpr int kNoRenamesInHistory = 6797;

// The stored commands dialogs.
inline constexpr int kCommandExists = 5042;
// The order is that of StoredCommandsDialog::Button, so MoveUp (2) gives 5066 and ChangeName (5)
// gives 5069. These texts are the buttons' tips and accessible names, and the first two are also
// the captions of the import and export file dialogs; a new wording has to suit those uses.
inline constexpr int kImportTip = 5064;  // 5064..5069: import, export, up, down, delete, change name
inline constexpr int kStoredCommandsCaption = 6800;
inline constexpr int kStoreCommandCaption = 6801;
inline constexpr int kChangeCommandNameCaption = 6802;
inline constexpr int kCommandNameLabel = 6803;
// Import and export both pass this text to QFileDialog as the name filter, so a translation must
// keep Qt's form, with the patterns in parentheses after the description.
inline constexpr int kCommandsFileFilter = 6804;
// Set as the list's accessible name, so screen readers speak it although the dialog does not
// display it.
inline constexpr int kStoredCommandsListName = 6805;
// Takes one insert, the path of the settings store. When it is shown, the commands in memory
// already have the change.
inline constexpr int kStoredCommandsNotSaved = 6806;

}  // namespace velorin::str
