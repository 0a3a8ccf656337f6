#pragma once
// Texts with a count say "1 file" and "2 files": a text names the forms of a word as
// "%#N{form|form...}", chosen by the number in insert N and the plural rule of the
// texts' language, so a translation writes as many forms as its language has, in the
// order of that language's rule.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace velorin {

// Which form of a language's rule a count takes: for English and German (and the
// languages without a rule of their own) 0 for one, 1 for any other count.
int PluralFormIndex(QStringView language, qint64 count);

// The text with each "%#N{...}" replaced by the form for the count in insert N (1-based;
// a missing or non-numeric insert counts as 0). A form index beyond the forms given
// takes the last one.
QString ChoosePluralForms(const QString& text, const QStringList& inserts, QStringView language);

}  // namespace velorin
