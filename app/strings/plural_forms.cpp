/*
 * Resolves the plural blocks of a text in one pass from left to right: ChoosePluralForms finds
 * each block, reads its count from the inserts, asks PluralFormIndex which form the language wants
 * and copies that form in place of the block. Plain inserts such as %1 are left in the text, so
 * filling them is a separate step. Neither function keeps state that changes between calls.
 */
#include "app/strings/plural_forms.h"

namespace velorin {

// The language is matched by its beginning and in lower case, so "fr", "fr-CA" and "fr_BE" all
// take the French rule, while "FR" falls through to the default one.
int PluralFormIndex(QStringView language, qint64 count) {
  // French counts 0 and 1 as one; a language is added here with its rule.
  if (language.startsWith(u"fr")) return count == 0 || count == 1 ? 0 : 1;
  // 0 takes the second form here, as in "0 files", and so does a negative count: -1 gives 1.
  return count == 1 ? 0 : 1;
}

// With the insert "3" and the language "en", "%1 %#1{file|files}" becomes "%1 files"; with "1" it
// becomes "%1 file". The count is read from the inserts but not written into the text.
QString ChoosePluralForms(const QString& text, const QStringList& inserts, QStringView language) {
  static const QString kMarker = QStringLiteral("%#");
  qsizetype at = text.indexOf(kMarker);
  // Most texts have no count; they leave here sharing the caller's string data, with nothing
  // rebuilt.
  if (at < 0) return text;
  QString result;
  // Everything in the text before this position is already in the result or was a block that has
  // been replaced. It moves on only when a block is replaced.
  qsizetype copied = 0;
  while (at >= 0) {
    qsizetype i = at + kMarker.size();
    int insert = 0;
    // isDigit() also accepts the decimal digits of other scripts, so the test against 128 keeps
    // the insert number to 0 to 9. With no digit at all the number stays 0, which the check below
    // rejects.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
      insert = insert * 10 + text[i++].digitValue();
    // The first "}" after the number ends the block, so a form can't contain that character and
    // blocks can't be nested.
    const qsizetype close = text.indexOf(QLatin1Char('}'), i);
    // The length is tested before text[i] is read, because a text may end right after the marker
    // or its digits. Insert numbers start at 1, so "%#{a|b}" and "%#0{a|b}" both fail here.
    if (insert == 0 || i >= text.size() || text[i] != QLatin1Char('{') || close < 0) {
      // "copied" is not moved, so the rejected marker goes into the result with the plain text
      // around it: "100%# %#1{a|b}" with the insert "1" gives "100%# a".
      at = text.indexOf(kMarker, at + kMarker.size());  // not a plural block: left as it is
      continue;
    }
    // split() keeps empty parts, so there is at least one form even for "{}", and a form may be
    // empty on purpose: "file%#1{|s}" gives "file" or "files".
    const QStringList forms = text.mid(i + 1, close - i - 1).split(QLatin1Char('|'));
    // The insert number is at least 1 here, so the index can't be negative. The insert has to be a
    // plain integer: a grouped number such as "1,234" does not convert and counts as 0.
    const qint64 count = insert <= inserts.size() ? inserts[insert - 1].toLongLong() : 0;
    // The cast gives std::min two values of the same type. With the single form of "{files}" the
    // limit is 0, so index 1 becomes 0.
    const int index = std::min(PluralFormIndex(language, count), static_cast<int>(forms.size()) - 1);
    result += QStringView(text).mid(copied, at - copied);
    result += forms[index];
    copied = close + 1;
    // The search goes on in the source text behind the block, so a marker inside a chosen form is
    // not expanded again.
    at = text.indexOf(kMarker, copied);
  }
  // Adds what follows the last replaced block, including rejected markers; if no block was valid,
  // "copied" is still 0 and this is the whole text.
  result += QStringView(text).mid(copied);
  return result;
}

}  // namespace velorin
