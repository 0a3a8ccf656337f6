/*
 * Edits a time item through three buttons for the time and a list of date formats, with a sample
 * of the chosen format. Each row of the list has an entry at the same index in `entries_`, holding
 * the strftime spelling for the sample and the token spelling for the item. Show takes the item
 * apart and sets the controls; changes to them lead to Write, which puts the item together again.
 */
#include "app/autotextwizard/file_time_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/autotextwizard/date_formats.h"
#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "platform/file_time.h"
#include "platform/time_format.h"

namespace velorin {
namespace {

// The example shows at most this many characters.
constexpr qsizetype kExampleLength = 127;
// Indexed by button, in the order modified, created, photo; Show maps the same letters back.
constexpr char16_t kTimeLetters[] = {u'd', u'c', u'p'};

// Empty when the current time cannot be turned into local time.
QString ExampleNow(const QString& conversions) {
  const std::optional<LocalTime> now = ToLocalTime(FileTicksFromUnix(QDateTime::currentSecsSinceEpoch(), 0));
  if (!now) return {};
  const std::u16string text = FormatLocalTime(conversions.toStdU16String(), *now, TimeLocale::User());
  return QString::fromStdU16String(text).left(kExampleLength);
}

}  // namespace

FileTimePage::FileTimePage(QWidget* parent) : AutoTextPage(parent) {
  setObjectName(QStringLiteral("fileTimePage"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QButtonGroup(this);
  const char* names[] = {"modifiedButton", "createdButton", "photoButton"};
  for (int index = 0; index < 3; ++index) {
    times_[index] = new QRadioButton(AppText(str::kTimeModified + index));
    times_[index]->setObjectName(QLatin1String(names[index]));
    group->addButton(times_[index], index);
    layout->addWidget(times_[index]);
  }
  times_[0]->setChecked(true);

  formats_ = new QComboBox;
  formats_->setObjectName(QStringLiteral("formatBox"));
  formats_->setAccessibleName(AppText(str::kDateFormatName));
  example_ = new QLineEdit;
  example_->setObjectName(QStringLiteral("exampleEdit"));
  example_->setReadOnly(true);
  example_->setAccessibleName(AppText(str::kExampleName));
  auto* form = new QFormLayout;
  form->addRow(AppText(str::kSelectFormat), formats_);
  form->addRow(AppText(str::kExampleNow), example_);
  layout->addLayout(form);
  layout->addStretch(1);

  // Filled before the signals are connected: adding the first row to an empty box makes it
  // current, which would otherwise run FormatChosen before that row has its entry.
  for (const QString& conversions : StandardDateFormats(ConventionsOf(QLocale::system()))) {
    AddFormat({conversions, DateFormatInTokens(conversions)});
  }
  connect(group, &QButtonGroup::idClicked, this, [this] { Write(); });
  connect(formats_, &QComboBox::currentIndexChanged, this, [this] { FormatChosen(); });
}

int FileTimePage::helpContext() const { return help::kFileTimePage; }

// The only place that adds rows, which keeps the box and `entries_` in step.
void FileTimePage::AddFormat(Format format) {
  formats_->addItem(DateFormatInWords(format.conversions));
  entries_.push_back(std::move(format));
}

void FileTimePage::Show(const QString& itemText) {
  const QChar letter = itemText.size() > 1 ? itemText[1].toLower() : QChar(u'd');
  // Letters other than "c" and "p" select the modified time, as does an item too short to have
  // one.
  times_[letter == u'c' ? 1 : letter == u'p' ? 2 : 0]->setChecked(true);
  // "<d:" is three characters; what follows, without the closing ">", is the format.
  QString tokens = itemText.mid(3);
  if (tokens.endsWith(QLatin1Char('>'))) tokens.chop(1);
  // Lowered so that an item written "<d:YYYY-MM-DD>" finds the entry "yyyy-mm-dd".
  tokens = tokens.toLower();
  int chosen = 0;
  if (!tokens.isEmpty()) {
    chosen = -1;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
      if (entries_[index].tokens == tokens) chosen = static_cast<int>(index);
    }
    // A format not in the list gets a row of its own, which stays for later items. The item's own
    // tokens are stored, so Write gives back the same format in lower case.
    if (chosen < 0) {
      AddFormat({DateFormatFromTokens(tokens), tokens});
      chosen = formats_->count() - 1;
    }
  }
  formats_->setCurrentIndex(chosen);
  // setCurrentIndex signals only a change of row, so the call is made here as well to refresh the
  // sample when the row stays the same. It also ends in Write.
  FormatChosen();
}

void FileTimePage::FormatChosen() {
  const int index = formats_->currentIndex();
  example_->setText(index >= 0 ? ExampleNow(entries_[static_cast<std::size_t>(index)].conversions) : QString());
  Write();
}

void FileTimePage::Write() {
  int time = 0;
  for (int index = 0; index < 3; ++index) {
    if (times_[index]->isChecked()) time = index;
  }
  QString text = QLatin1Char('<') + QChar(kTimeLetters[time]);
  const int format = formats_->currentIndex();
  // Row 0 is the default and is left out: "<d>" rather than "<d:yyyymmdd>". With no row selected
  // the index is -1 and the format is omitted too.
  if (format > 0) text += QLatin1Char(':') + entries_[static_cast<std::size_t>(format)].tokens;
  Rewrite(text + QLatin1Char('>'));
}

}  // namespace velorin
