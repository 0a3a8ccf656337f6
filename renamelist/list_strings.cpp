/*
 * Looks a message number up in one switch of English literals, then gives the text out either as
 * it is or through LayerText, which receives the number and the English together. The views point
 * at string literals, so they stay valid for the whole run. Nothing here fills in the
 * placeholders: %1, %2 and %n in some texts, %s in others.
 */
#include "renamelist/list_strings.h"

#include "platform/string_table.h"

namespace velorin {
namespace {

std::u16string_view English(int number) {
  switch (number) {
    case 5016:
      return u"There is at least one file that can not be renamed due to %1. This must be fixed before you can "
             u"rename the files. (Press F1 for help).";
    case 5017: return u"There are no files to be renamed.  (Press F1 for help).";
    case 5018: return u"None of the selected files are set to be changed.  (Press F1 for help).";
    // The %n markers are ordinary characters in this text, while the \n in 5032 is a real line
    // break.
    case 5019: return u"Failed to rename \"%1\"%n%2%nPress OK to continue renaming, or Cancel to abort.";
    case 5020: return u"Failed to rename \"%1\"%n%2.";
    case 5021: return u"No name was entered to rename to.  (Press F1 for help).";
    case 5032: return u"Filenames can not contain any of the following characters:\n\\ / : * ? \" < > |";
    case 5033:
      return u"Filenames can not contain the > character.  This character should only be entered as part of an "
             u"autotext command.";
    case 5077:
      return u"One or more files is read-only.  Rename anyway?\nPress F1 for information about how to see which files "
             u"are read-only.";
    case 5078: return u"New name has 0 length";
    case 5079: return u"More than one file being renamed to '%s'";
    case 5080: return u"File already exists with the name '%s'";
    // Ends in a colon and a space, so that more text can follow directly.
    case 5081: return u"File does not contain MP3 tag(s): ";
    case 5082: return u"File does not contain photo date/time";
    case 5083: return u"Won't rename '%s'\nNot matched by selector";
    case 5084: return u"Can't rename '%s'\n";
    case 5085:
      return u"File is read-only.  Rename anyway?\nPress F1 for information about how to see which files are "
             u"read-only.";
    // These reasons have no capital or full stop because they fit the %1 of 5016: 5135 gives "can
    // not be renamed due to missing MP3 data."
    case 5133: return u"a clash with the name of another file";
    case 5134: return u"being renamed to an empty name";
    case 5135: return u"missing MP3 data";
    case 5136: return u"missing photo date/time data";
    // Only the later reasons repeat "due to", as 5016 already supplies the first.
    case 5137:
      return u"a clash with the name of another file, or due to being renamed to an empty name, or due to missing "
             u"data (MP3 tags or photo date/time)";
    case 5138:
      return u"Cannot rename files since the command is not valid.\nMake sure you are not using these characters "
             u"which cannot be used in filenames: \n\\ / : * ? \" < > |\nAlso make sure any auto-text commands are "
             u"valid.";
    // Velorin's own: a new name longer than the file system allows.
    case 5201: return u"a new name longer than the file system allows";
    case 5202: return u"New name '%s' is longer than the file system allows";
    // An unlisted number, such as 5022, gives an empty view, not an error.
    default: return {};
  }
}

}  // namespace

std::u16string_view EnglishListString(int number) { return English(number); }

std::u16string_view ListString(int number) { return LayerText(number, English(number)); }

}  // namespace velorin
