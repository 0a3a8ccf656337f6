/*
 * Holds the English texts as one compile-time array of number and text pairs and hands it out
 * through a read-only span. The numbers are what ties it to the rest: 5072 here is
 * str::kCommandCopied in string_ids.h, while a prompt such as 32793 goes by its command number.
 * The texts carry their own notation: "&" stands before a menu mnemonic, a tab parts a menu item
 * from the key shown beside it, a line break in a prompt such as 57634 parts the long wording from
 * the short one, and %1, %2 and %3 are places for inserts. An edit that drops or renumbers one of
 * these changes what the callers' inserts say.
 */
#include <array>

#include "app/strings/string_table.h"

namespace velorin {
namespace {

// Ordered by number; a test checks the order and that no number comes twice.
constexpr std::array kEnglish = {
    StringEntry{5040, u"Commands"},
    StringEntry{5041, u"Options"},
    StringEntry{5072, u"The current rename command has been copied to the clipboard as text."},
    StringEntry{5073, u"Failed to copy current command: %1"},
    StringEntry{5074, u"Failed to paste command: invalid format."},
    StringEntry{5075, u"The text on the clipboard does not contain a rename command."},
    StringEntry{5164, u"en"},

    // Main menu: popups and items.
    StringEntry{6000, u"&File"},
    StringEntry{6001, u"&Edit"},
    StringEntry{6002, u"&View"},
    StringEntry{6003, u"&Command"},
    StringEntry{6004, u"&Help"},
    StringEntry{6005, u"Recent &Folders"},
    StringEntry{6006, u"Recent Folder"},
    StringEntry{6010, u"Add Files to Rename List...\tF2"},
    StringEntry{6011, u"Add Folders to Rename List...\tF3"},
    StringEntry{6012, u"Clear List\tESC"},
    StringEntry{6013, u"Auto &Select"},
    StringEntry{6014, u"&Exclude"},
    StringEntry{6015, u"Exclude Matched"},
    StringEntry{6016, u"Exclude Un&matched"},
    StringEntry{6017, u"Exclude Un&changed"},
    StringEntry{6018, u"&Rename Single File..."},
    StringEntry{6019, u"Rename\tF5"},
    StringEntry{6020, u"&Undo Rename"},
    StringEntry{6021, u"E&xit"},
    StringEntry{6022, u"Cu&t\tCtrl+X"},
    StringEntry{6023, u"&Copy\tCtrl+C"},
    StringEntry{6024, u"&Paste\tCtrl+V"},
    StringEntry{6025, u"&Options..."},
    StringEntry{6026, u"&Stored Commands...\tF10"},
    StringEntry{6027, u"&Reset"},
    StringEntry{6028, u"&Add To Store...\tF9"},
    StringEntry{6029, u"&Copy Command\tCtrl+Shift+C"},
    StringEntry{6030, u"&Paste Command\tCtrl+Shift+V"},
    StringEntry{6031, u"&Help Topics"},
    StringEntry{6032, u"What's This?\tShift + F1"},
    StringEntry{6033, u"Chec&k for Updates"},
    StringEntry{6034, u"&About Velorin..."},
    StringEntry{6035, u"Select All\tCtrl+A"},
    StringEntry{6036, u"Next Pane\tF6"},
    StringEntry{6037, u"Previous Pane\tShift+F6"},
    StringEntry{6038, u"Undo\tCtrl+Z"},

    // Context menus.
    StringEntry{6110, u"Auto Select"},
    StringEntry{6111, u"Exclude"},
    StringEntry{6112, u"Rename"},
    StringEntry{6113, u"Auto Select All"},
    StringEntry{6114, u"Select All"},
    StringEntry{6115, u"Clear List"},
    StringEntry{6116, u"Exclude Matched"},
    StringEntry{6117, u"Exclude Unmatched"},
    StringEntry{6118, u"Exclude Unchanged"},
    StringEntry{6119, u"Add Files..."},
    StringEntry{6120, u"Add Folders..."},
    StringEntry{6121, u"Explore"},
    StringEntry{6122, u"Clear"},
    StringEntry{6123, u"Reset"},
    StringEntry{6124, u"File Size"},
    StringEntry{6125, u"Modified Time"},
    StringEntry{6126, u"Read-Only"},

    // The main window and its panes.
    StringEntry{6130, u"Velorin"},
    StringEntry{6131, u"Folders"},
    StringEntry{6132, u"Command panel"},
    StringEntry{6133, u"Rename command"},
    StringEntry{6134, u"Rename list"},
    StringEntry{6135, u"Status bar"},
    StringEntry{6136, u"Main menu"},
    StringEntry{6137, u"Window panes"},

    // Options.
    StringEntry{6200, u"General"},
    StringEntry{6201, u"Columns"},
    StringEntry{6202, u"Explorer"},
    StringEntry{6203, u"Recent folders list"},
    StringEntry{6204, u"Recent commands list"},
    StringEntry{6205, u"Keep last"},
    StringEntry{6206, u"folders"},
    StringEntry{6207, u"commands"},
    StringEntry{6208, u"Clear"},
    StringEntry{6209, u"Clear recent folders"},
    StringEntry{6210, u"Clear recent commands"},
    StringEntry{6211, u"Keep last folders"},
    StringEntry{6212, u"Keep last commands"},
    StringEntry{6213, u"Optional Columns in File List"},
    StringEntry{6214, u"File Size"},
    StringEntry{6215, u"Modified Time"},
    StringEntry{6216, u"Read-Only"},
    StringEntry{6217, u"Explorer Context Menu"},
    StringEntry{6218, u"Enable Explorer context menu"},
    StringEntry{6219, u"Add rename commands to submenu"},
    StringEntry{6220, u"Display icon on context menu"},
    StringEntry{6221, u"Option pages"},

    // About.
    StringEntry{6250, u"About Velorin"},
    StringEntry{6251, u"Velorin v"},
    StringEntry{6252, u"Copyright \u00A9 2025 Morvane Software"},
    StringEntry{6253, u"www.morvane-software.example"},
    StringEntry{6254, u"Velorin is built with these libraries, each used under its licence:"},
    StringEntry{6255, u"Copyright"},
    StringEntry{6256,
                u"Velorin and its help are the work of Morvane Software. The libraries above remain the "
                u"property of their authors; their licence texts are in the help."},
    StringEntry{6257, u"Acknowledgements"},
    StringEntry{6258, u"Velorin icon"},
    StringEntry{6259, u"Licence texts"},

    // Help window.
    StringEntry{6300, u"Velorin Help"},
    StringEntry{6301, u"Contents"},
    StringEntry{6302, u"Index"},
    StringEntry{6303, u"Search"},
    StringEntry{6304, u"&Search"},
    StringEntry{6305, u"Back"},
    StringEntry{6306, u"Forward"},
    StringEntry{6307, u"Home"},
    StringEntry{6308, u"Type the keyword to find:"},
    StringEntry{6309, u"Type the words to search for:"},
    StringEntry{6310, u"Help topic"},
    StringEntry{6311, u"No topics found."},
    StringEntry{6312, u"The help topic \"%1\" is missing. Velorin's help files belong in the folder \"%2\"."},
    StringEntry{6313, u"Help navigation"},
    StringEntry{6314, u"Search results"},
    StringEntry{6315, u"Index keywords"},
    StringEntry{6316, u"Contents"},

    // Messages of the desktop program.
    StringEntry{6350,
                u"Velorin's settings file \"%1\" could not be read (%3).%nIt has been kept as \"%2\", and Velorin "
                u"starts with its default settings.  (Press F1 for help)."},
    StringEntry{6351, u"Please enter an integer."},
    StringEntry{6352, u"Please enter an integer between %1 and %2."},
    StringEntry{6353, u"the clipboard did not take the text"},
    StringEntry{6354, u"&Help"},
    StringEntry{6355, u"Message"},
    StringEntry{6356,
                u"Velorin's settings file \"%1\" can not be used (%2).%nVelorin starts with its default settings, "
                u"and changes to them will not be kept.  (Press F1 for help)."},

    StringEntry{6357, u"OK"},
    StringEntry{6358, u"Cancel"},
    StringEntry{6359,
                u"\"%1\" is not a Velorin settings file (%2).%nIt has been left as it is; Velorin starts with its "
                u"default settings, and changes to them will not be kept.  (Press F1 for help)."},
    StringEntry{6360,
                u"Velorin could not read its stored commands from the settings file (%1).%nThey are not shown in "
                u"this run.  (Press F1 for help)."},

    // The command line.
    StringEntry{6400,
                u"Usage: velorin [OPTION]... [FILE]...\n"
                u"Velorin renames many files at once, safely.\n"
                u"\n"
                u"  -s NAME, /s NAME     make the stored command NAME current\n"
                u"  -e COMMAND, /e COMMAND\n"
                u"                       make COMMAND current (a command text, with or without <<< >>>)\n"
                u"  FILE                 put FILE in the rename list; a bare name is looked up in the\n"
                u"                       folder of the path before it, else in the current folder\n"
                u"  --quit-after-paint   quit as soon as the window has been painted once (start-up timing)\n"
                u"  --help               show this help and quit\n"
                u"  --version            show the version and quit\n"
                u"\n"
                u"-s wins over -e. Any other word that begins with \"/\" is a path.\n"},

    // Prompts of the commands, by command number.
    StringEntry{32772, u"Exclude the selected files"},
    StringEntry{32773, u"Rename a single file"},
    StringEntry{32779, u"Set the selector using the selected files"},
    StringEntry{32780, u"Bring up Add Files panel"},
    StringEntry{32781, u"Bring up Add Folders panel"},
    StringEntry{32786, u"Clear this box"},
    StringEntry{32788, u"Reset to default values"},
    StringEntry{32789, u"Bring up the Options panel"},
    StringEntry{32792, u"Undo the last rename operation"},
    StringEntry{32793, u"Rename all the files in the list"},
    StringEntry{32794, u"Bring up the Stored Commands panel"},
    StringEntry{32798, u"Reset the current rename command"},
    StringEntry{32799, u"Clear the files list"},
    StringEntry{32800, u"Exclude files not matched by the selector"},
    StringEntry{32801, u"Rename the selected files"},
    StringEntry{32802, u"Exclude all files that would not be changed by the current rename command"},
    StringEntry{32803, u"Select all files in the list"},
    StringEntry{32805, u"Set the selector using all the files in the list"},
    StringEntry{32806, u"Copy the current rename command to the clipboard as text"},
    StringEntry{32807, u"Paste the command on the clipboard to replace the current rename command"},
    StringEntry{32808, u"Add the current rename command to the stored commands"},
    StringEntry{32811, u"Excludes files matched by the selector"},
    StringEntry{57345, u"For Help, press F1"},
    StringEntry{57616, u"Select this folder"},
    StringEntry{57634, u"Copy the selected text and put it on the Clipboard\nCopy"},
    StringEntry{57635, u"Cut the selected text and put it on the Clipboard\nCut"},
    StringEntry{57637, u"Insert Clipboard contents\nPaste"},
    StringEntry{57664, u"Display program information, version number and copyright\nAbout"},
    StringEntry{57665, u"Quit the application\nExit"},
    StringEntry{57667, u"List help topics\nHelp Topics"},
    StringEntry{57669, u"Display help for clicked on buttons, menus and windows"},
    StringEntry{57680, u"Switch to the next window pane\nNext Pane"},
    StringEntry{57681, u"Switch back to the previous window pane\nPrevious Pane"},
};

}  // namespace

// The span points straight at kEnglish, so a call copies nothing. The array lives at namespace
// scope and its texts are literals, so the span and the texts in it stay valid until the program
// ends and a caller may keep them. Being constexpr, the array is also ready before any run-time
// initialisation, so a static object in another source file can call this while it is being built.
// The length comes from the array itself: std::array deduces it from the initialiser, so a new
// entry needs no count changed, just its place in the number order.
std::span<const StringEntry> EnglishStrings() { return kEnglish; }

}  // namespace velorin
