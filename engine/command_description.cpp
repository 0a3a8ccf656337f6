/*
 * Builds a command's one-line description by walking its parts in order and appending a piece for
 * each. A Number or Wild without settings shows as its bare pattern shape; settings are gathered
 * into a comma-separated detail that Bracketed puts beside the shape. A cleared Number and a Wild
 * cut to nothing add no text.
 */
#include "engine/command_description.h"

#include "platform/text_format.h"

namespace velorin {
namespace {

void AppendDetail(std::u16string& detail, std::u16string_view item) {
  if (!detail.empty()) detail += u", ";
  detail += item;
}

std::u16string Bracketed(std::u16string_view shape, const std::u16string& detail) {
  if (detail.empty()) return std::u16string(shape);
  return FormatPrintf(u"[%s %s]", {std::u16string(shape), detail});
}

std::u16string DescribeLiteral(const NamePart& part) {
  // Kept text appears without brackets, which sets it apart from the changes below.
  if (part.unchanged) return part.text;
  std::u16string inner;
  if (!part.text.empty() && !part.newText.empty()) {
    inner = FormatPrintf(u"Change \"%s\"->\"%s\"", {part.text, part.newText});
  } else if (!part.text.empty()) {
    inner = FormatPrintf(u"Clear \"%s\"", {part.text});
  } else if (!part.newText.empty()) {
    inner = FormatPrintf(u"Insert \"%s\"", {part.newText});
  }
  return FormatPrintf(u"[%s]", {inner});
}

std::u16string DescribeNumber(const NamePart& part) {
  if (part.clear) return {};
  std::u16string detail;
  // The format writes a sign only for negative values, so the plus is added here: 5 gives "+5", -3
  // gives "-3", and 0 gives nothing.
  if (part.offset > 0) detail = FormatPrintf(u"+%I64d", {part.offset});
  if (part.offset < 0) detail = FormatPrintf(u"%I64d", {part.offset});
  if (part.zeros == ZerosMode::Pad)
    AppendDetail(detail, FormatPrintf(u"Add leading 0s (%d)", {std::int64_t{part.width}}));
  if (part.zeros == ZerosMode::Strip) AppendDetail(detail, u"remove leading 0s");
  return Bracketed(u"#", detail);
}

std::u16string_view CaseChangeName(CaseChange change) {
  switch (change) {
    case CaseChange::None: return {};
    case CaseChange::Upper: return u"Upper case";
    case CaseChange::Lower: return u"Lower case";
    case CaseChange::Title: return u"Title case";
    case CaseChange::Camel: return u"Camel case";
    case CaseChange::ExpandCamel: return u"Expand camel case";
  }
  return {};
}

std::u16string DescribeWild(const NamePart& part) {
  // Truncating to width 0 leaves no characters, so the find and case settings have nothing to
  // show.
  if (part.truncate && part.width == 0) return {};
  std::u16string detail;
  if (!part.find.empty()) detail = FormatPrintf(u"/%s/%s/", {part.find, part.replace});
  if (part.caseChange != CaseChange::None) AppendDetail(detail, CaseChangeName(part.caseChange));
  if (part.truncate) AppendDetail(detail, FormatPrintf(u"Truncate to %d", {std::int64_t{part.width}}));
  return Bracketed(PartPatternText(part), detail);
}

}  // namespace

std::u16string DescribeCommand(const RenameCommand& command) {
  std::u16string line;
  for (const NamePart& part : command.parts) {
    switch (part.kind) {
      case NamePartKind::Literal: line += DescribeLiteral(part); break;
      case NamePartKind::Number: line += DescribeNumber(part); break;
      case NamePartKind::Wild: line += DescribeWild(part); break;
    }
  }
  // When extensions are kept, the parts do not cover the extension, so it is taken from the last
  // dot of the pattern: "*.txt" adds ".txt". A pattern without a dot adds nothing.
  if (!command.allowExtensionChanges) {
    const size_t dot = command.pattern.rfind(u'.');
    if (dot != std::u16string::npos) line += command.pattern.substr(dot);
  }
  return line;
}

}  // namespace velorin
