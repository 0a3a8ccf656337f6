#include "engine/engine_strings.h"

#include <algorithm>
#include <iterator>

#include "platform/string_table.h"

namespace velorin {

namespace {

// One row of the table. The search reads only the number, so rows can be added anywhere that keeps
// the numbers ascending and without duplicates.
struct EngineText {
  int number;
  std::u16string_view text;
};

// Sorted by number.
constexpr EngineText kTexts[] = {
    {5032, u"Filenames can not contain any of the following characters:\n\\ / : * ? \" < > |"},
    {5033,
     u"Filenames can not contain the > character.  This character should only be entered as part of an autotext "
     u"command."},
    {5034,
     u"Filenames can not contain the < character.  This character should only be entered as part of an autotext "
     u"command."},
    {5035,
     u"Filenames can not contain the < character.  This character should only be entered as part of an autotext "
     u"command.  However, the parent folder autotext command you have entered is invalid."},
    {5036,
     u"Filenames can not contain the < character.  This character should only be entered as part of an autotext "
     u"command.  However, the file size autotext command you have entered is invalid."},
    {5037,
     u"Filenames can not contain the < character.  This character should only be entered as part of an autotext "
     u"command.  However, the file date autotext command you have entered is invalid."},
    {5038,
     u"Filenames can not contain the < character.  This character should only be entered as part of an autotext "
     u"command.  However the autotext command you have entered is invalid since it has no closing >."},
    {5039,
     u"Filenames can not contain the < character.  This character should only be entered as part of an autotext "
     u"command.  However, the auto-number autotext command you have entered is invalid."},
    {5046,
     u"Filenames can not contain the < character.  This character should only be entered as part of an autotext "
     u"command.  However, the file mp3 tag autotext command you have entered is invalid."},
    {5047, u"Unknown MP3 tag '%1'."},
    {5158,
     u"Filenames can not contain the < character.  This character should only be entered as part of an autotext "
     u"command.  However, the name part autotext command you have entered is invalid."},
    {5175, u"Auto Number"},
    {5176, u"File Time"},
    {5177, u"File Size"},
    {5178, u"Folder Name"},
    {5179, u"MP3 Tag"},
    {5180, u"Name Part"},
    {5181, u"Plain Text"},
};

}  // namespace

std::u16string_view EngineString(int number) { return LayerText(number, EnglishEngineString(number)); }

std::u16string_view EnglishEngineString(int number) {
  const auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), number,
                                   [](const EngineText& entry, int n) { return entry.number < n; });
  if (it == std::end(kTexts) || it->number != number) return {};
  return it->text;
}

}  // namespace velorin
