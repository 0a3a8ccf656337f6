#pragma once
// An auto number command ("<start,step:digits f>") as the Auto Text wizard edits it:
// read with the command parser that renaming uses, and written back in its one form.
// Start and step are decimal digits of any length, so nothing is cut to 64 bits.
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

struct AutoNumberItem {
  std::u16string start = u"0";
  std::u16string step = u"1";
  std::optional<int> digits;  // leading zeros up to this many digits; none: not asked for
  bool perFolder = false;

  friend bool operator==(const AutoNumberItem&, const AutoNumberItem&) = default;
};

// The item of an auto number command's text ("<" ... ">"); nothing when the text is no
// auto number command that reads.
std::optional<AutoNumberItem> ReadAutoNumberItem(std::u16string_view text);

// "<start", ",step" when the step is more than 1, ":digits" when zeros are asked for,
// "f" when it counts per folder, ">". Start and step lose their leading zeros (an empty
// start is 0, an empty step 1); a start or step that is not digits is written as 0 or 1.
std::u16string WriteAutoNumberItem(const AutoNumberItem& item);

}  // namespace velorin
