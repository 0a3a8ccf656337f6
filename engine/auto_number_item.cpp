/*
 * Turns the text of an auto number command into an editable item and back. Reading leaves the
 * syntax to ReadAutoTextItem; both directions pass start and step through Significant, so the
 * numbers stay digit strings of any length.
 */
#include "engine/auto_number_item.h"

#include <algorithm>

#include "engine/auto_text_command.h"
#include "engine/auto_text_items.h"
#include "engine/number_text.h"

namespace velorin {
namespace {

// True for empty text as well, so Significant has to deal with that case itself.
bool AllDigits(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The digits without their leading zeros; `empty` for no digits at all.
std::u16string_view Significant(std::u16string_view digits, std::u16string_view empty) {
  if (!AllDigits(digits)) return empty;
  // "007" gives "7"; "000" has no other digit and gives "0".
  const std::size_t first = digits.find_first_not_of(u'0');
  if (first != std::u16string_view::npos) return digits.substr(first);
  return digits.empty() ? empty : u"0";
}

}  // namespace

std::optional<AutoNumberItem> ReadAutoNumberItem(std::u16string_view text) {
  const std::optional<AutoTextCommand> read = ReadAutoTextItem(text);
  // Text that reads as another kind of command is refused too.
  if (!read || read->kind != AutoTextCommandKind::Number) return std::nullopt;
  const AutoTextCommand& command = *read;
  AutoNumberItem item;
  item.start = Significant(command.start, u"0");
  item.step = Significant(command.step, u"1");
  // A number command has no other ":" than the one before its digit count.
  if (text.find(u':') != std::u16string_view::npos) item.digits = command.width;
  item.perFolder = command.perFolder;
  return item;
}

std::u16string WriteAutoNumberItem(const AutoNumberItem& item) {
  std::u16string text = u"<";
  text += Significant(item.start, u"0");
  // The view points into item.step or a literal, and both outlive its use here.
  const std::u16string_view step = Significant(item.step, u"1");
  // Start "007" and step "02" without digits give "<7,2>"; a step of "01" gives "<7>".
  if (step != u"0" && step != u"1") {
    text += u',';
    text += step;
  }
  if (item.digits) {
    text += u':';
    text += DecimalText(std::clamp(*item.digits, 0, static_cast<int>(kMaxNumberWidth)));
  }
  if (item.perFolder) text += u'f';
  return text + u'>';
}

}  // namespace velorin
