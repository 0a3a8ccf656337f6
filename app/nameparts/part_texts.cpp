/*
 * Puts a name part into words for its box, its tooltip and screen readers. TooltipHead says what
 * the part matches, while LiteralChange and ChangeTexts say what becomes of it. The tooltip and
 * the accessible texts draw on the same helpers, so a new kind of change to a number or wild part
 * belongs in ChangeTexts to be mentioned in both. The box's second line is built separately and
 * needs its own addition.
 */
#include "app/nameparts/part_texts.h"

#include <QStringList>

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {
namespace {

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }
QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
// Turns a case change into an offset from the first string id of a run: the value 1 gives 0.
// Callers rule out CaseChange::None beforehand, and the ids from kTipMadeUpper and from
// kCaseUpperWord must follow the enum's order.
int CaseIndex(CaseChange change) { return static_cast<int>(change) - 1; }

// A literal without match text has no head, so its tooltip is the bare LiteralChange text. For a
// wild part, minChars picks the wording: 1 with a fixed length has a text of its own, as has 0
// without one, and otherwise the number is filled in, so 3 reads as exactly three or as three or
// more.
QString TooltipHead(const NamePart& part) {
  switch (part.kind) {
    case NamePartKind::Literal: return part.text.empty() ? QString() : AppText(str::kTipText);
    case NamePartKind::Number: return AppText(str::kTipNumber);
    case NamePartKind::Wild:
      if (part.fixedLength) {
        return part.minChars == 1 ? AppText(str::kTipOneCharacter)
                                  : AppMessage(str::kTipCharacters, {QString::number(part.minChars)});
      }
      return part.minChars == 0 ? AppText(str::kTipAnyCharacters)
                                : AppMessage(str::kTipOrMoreCharacters, {QString::number(part.minChars)});
  }
  return {};
}

// The change texts of a number or wild part, in order; empty when nothing changes.
QStringList ChangeTexts(const NamePart& part) {
  QStringList texts;
  if (part.kind == NamePartKind::Number) {
    // Clearing outweighs the other settings: an offset or zeros mode may still be set, but is not
    // listed.
    if (part.clear) return {AppText(str::kTipCleared)};
    if (part.offset != 0) texts << AppText(str::kTipOffsetAdded);
    if (part.zeros == ZerosMode::Pad) texts << AppMessage(str::kTipPadded, {QString::number(part.width)});
    if (part.zeros == ZerosMode::Strip) texts << AppText(str::kTipZerosRemoved);
  } else if (part.kind == NamePartKind::Wild) {
    // Truncating to width 0 leaves no text, so this is told as cleared, and case, find and replace
    // go unmentioned.
    if (part.truncate && part.width == 0) return {AppText(str::kTipCleared)};
    if (part.caseChange != CaseChange::None) texts << AppText(str::kTipMadeUpper + CaseIndex(part.caseChange));
    if (part.truncate) texts << AppMessage(str::kTipTruncated, {QString::number(part.width)});
    if (!part.find.empty()) texts << AppText(str::kTipFindReplace);
  }
  return texts;
}

// Without match text the part is an insertion point, which shows the prompt until it is both
// changed and has a new text. With match text, unchanged is tested first, because an empty newText
// means cleared only in a changed part.
QString LiteralChange(const NamePart& part) {
  if (part.text.empty()) {
    return part.unchanged || part.newText.empty() ? AppText(str::kInsertTextHere) : AppText(str::kTextInserted);
  }
  if (part.unchanged) return AppText(str::kTipUnchanged);
  return part.newText.empty() ? AppText(str::kTipCleared) : AppText(str::kTipChanged);
}

// What a part is, in words: the tooltip's head without its colon.
QString WhatItIs(const NamePart& part) {
  if (part.kind == NamePartKind::Literal && part.text.empty()) return AppText(str::kInsertionPoint);
  // Trimming comes first, since a space after the colon would hide it from endsWith.
  QString head = TooltipHead(part).trimmed();
  if (head.endsWith(QLatin1Char(':'))) head.chop(1);
  return head;
}

}  // namespace

QString PartFirstLine(const NamePart& part) { return Q(PartPatternText(part)); }

QString PartSecondLine(const NamePart& part) {
  QString line;
  // Puts a comma only after something already written, so zeros padded to 4 without an offset give
  // "0(4)" and not ", 0(4)".
  const auto separate = [&line] {
    if (!line.isEmpty()) line += QStringLiteral(", ");
  };
  switch (part.kind) {
    case NamePartKind::Literal: return Q(part.newText);
    case NamePartKind::Number:
      // A negative number brings its own sign, so only a positive offset needs one added; an
      // offset of 0 writes nothing.
      if (part.offset > 0) line = QLatin1Char('+') + QString::number(part.offset);
      if (part.offset < 0) line = QString::number(part.offset);
      if (part.zeros != ZerosMode::Keep) {
        separate();
        line += part.zeros == ZerosMode::Pad ? QStringLiteral("0(%1)").arg(part.width) : QStringLiteral("0(X)");
      }
      return line;
    case NamePartKind::Wild:
      if (IsCleared(part)) return {};
      if (part.caseChange != CaseChange::None) line = AppText(str::kCaseUpperWord + CaseIndex(part.caseChange));
      if (part.truncate) {
        separate();
        line += QStringLiteral("(%1)").arg(part.width);
      }
      // The comma leads over to the find box, so a part that only finds and replaces keeps an
      // empty line.
      if (!part.find.empty() && !line.isEmpty()) line += QStringLiteral(", ");
      return line;
  }
  return line;
}

QString PartTooltip(const NamePart& part) {
  QString tip;
  if (part.kind == NamePartKind::Literal) {
    tip = TooltipHead(part) + LiteralChange(part);
  } else {
    const QStringList changes = ChangeTexts(part);
    tip = TooltipHead(part) + (changes.isEmpty() ? AppText(str::kTipUnchanged) : changes.join(QStringLiteral("; ")));
  }
  // The cut counts UTF-16 units and adds no ellipsis; a shorter tip passes whole.
  return tip.left(kPartTooltipLength);
}

QString PartAccessibleName(const NamePart& part, int index, int count) {
  // The index counts from 0 but is read out from 1: index 1 of 3 is part 2.
  return AppMessage(str::kPartName, {QString::number(index + 1), QString::number(count), WhatItIs(part)});
}

QString PartAccessibleDescription(const NamePart& part) {
  QString matches;
  switch (part.kind) {
    case NamePartKind::Literal:
      matches = part.text.empty() ? AppText(str::kMatchesNothing) : Quoted(Q(part.text));
      break;
    case NamePartKind::Number: matches = AppText(str::kMatchesNumber); break;
    // WhatItIs gives a label's wording, lowered here to fit the middle of a sentence.
    case NamePartKind::Wild: matches = WhatItIs(part).toLower(); break;
  }
  QString becomes;
  // Cleared and unchanged parts are settled first, so the branches below describe real changes
  // only.
  if (IsCleared(part)) {
    becomes = AppText(str::kBecomesNothing);
  } else if (IsUnchanged(part)) {
    becomes = AppText(str::kBecomesUnchanged);
  } else if (part.kind == NamePartKind::Literal) {
    becomes = Quoted(Q(part.newText));
  } else {
    QStringList changes = ChangeTexts(part);
    // ChangeTexts says that an offset is added but not how much, so the second line goes in front:
    // an offset of 7 starts the text with "+7".
    if (part.kind == NamePartKind::Number) changes.prepend(PartSecondLine(part));
    if (!part.find.empty()) {
      // An empty replacement removes the found text, which has its own wording instead of a
      // replacement by nothing.
      changes << (part.replace.empty() ? AppMessage(str::kRemovedText, {Q(part.find)})
                                       : AppMessage(str::kReplacedBy, {Q(part.find), Q(part.replace)}));
    }
    becomes = changes.join(QStringLiteral("; "));
  }
  return AppMessage(str::kPartDescription, {matches, becomes});
}

}  // namespace velorin
