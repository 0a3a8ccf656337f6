/*
 * Builds two rows, each with a number field and a Clear button, and checks the typed counts before
 * they are used. CountOf judges a field silently; CheckedCount adds the message and the focus, and
 * CheckedCounts runs it over both fields. The Clear buttons are only passed on as signals, so
 * emptying a list is up to the receiver, and the count fields keep their text.
 */
#include "app/options/general_options_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/messages/message_box.h"
#include "app/settings/settings_names.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {
namespace {

// The two widgets of a row that the page needs later; they belong to their Qt parents, not to this
// struct.
struct CountRow {
  QLineEdit* edit;
  QPushButton* clear;
};

// Adds one titled row to the page. objectName names the field and, with "Clear" appended, the
// button: "recentFolderCount" gives "recentFolderCountClear".
CountRow AddCountGroup(QVBoxLayout* page, int title, int unit, int editName, int clearName, const char* objectName) {
  auto* group = new QGroupBox(AppText(title));
  auto* label = new QLabel(AppText(str::kKeepLast));
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(objectName));
  edit->setAccessibleName(AppText(editName));
  // The pattern keeps signs and letters from being typed, but allows an empty field and numbers
  // that are too large, such as 99999; CountOf turns those down.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  edit->setMaxLength(5);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
  label->setBuddy(edit);
  auto* clear = new QPushButton(AppText(str::kClear));
  clear->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Clear"));
  clear->setAccessibleName(AppText(clearName));
  // In a QDialog a push button is auto-default, so Enter could press Clear and empty a list
  // instead of confirming the dialog.
  clear->setAutoDefault(false);
  auto* row = new QHBoxLayout(group);
  row->addWidget(label);
  row->addWidget(edit);
  row->addWidget(new QLabel(AppText(unit)));
  row->addStretch(1);
  row->addWidget(clear);
  page->addWidget(group);
  return {edit, clear};
}

}  // namespace

GeneralOptionsPage::GeneralOptionsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("generalPage"));
  SetHelpContext(this, help::kGeneralOptionsPage);
  auto* layout = new QVBoxLayout(this);
  const CountRow folders = AddCountGroup(layout, str::kRecentFoldersGroup, str::kFoldersUnit, str::kKeepLastFolders,
                                         str::kClearRecentFolders, "recentFolderCount");
  const CountRow commands = AddCountGroup(layout, str::kRecentCommandsGroup, str::kCommandsUnit, str::kKeepLastCommands,
                                          str::kClearRecentCommands, "recentCommandCount");
  layout->addStretch(1);
  folders_ = folders.edit;
  clearFolders_ = folders.clear;
  commands_ = commands.edit;
  clearCommands_ = commands.clear;
  connect(clearFolders_, &QPushButton::clicked, this, &GeneralOptionsPage::clearRecentFolders);
  connect(clearCommands_, &QPushButton::clicked, this, &GeneralOptionsPage::clearRecentCommands);
}

// A number outside the range is shown as it is, not clamped, and CountsValid is then false until
// the user corrects it.
void GeneralOptionsPage::SetCounts(std::int32_t folders, std::int32_t commands) {
  folders_->setText(QString::number(folders));
  commands_->setText(QString::number(commands));
}

// toInt fails on an empty text, which keeps an empty field apart from a typed 0. With the limit at
// 16, "16" passes and "17" gives nothing.
std::optional<std::int32_t> GeneralOptionsPage::CountOf(const QLineEdit* edit) {
  bool isNumber = false;
  const int value = edit->text().trimmed().toInt(&isNumber);
  if (isNumber && value >= 0 && value <= names::kMaxListCount) return value;
  return std::nullopt;
}

// This asks whether each optional holds a value, not whether the value is nonzero, so a count of 0
// is valid. No message is shown.
bool GeneralOptionsPage::CountsValid() const { return CountOf(folders_) && CountOf(commands_); }

std::optional<std::int32_t> GeneralOptionsPage::CheckedCount(QLineEdit* edit) {
  if (const auto count = CountOf(edit)) return count;
  // CountOf returns nothing for both kinds of mistake, so the text is looked at again to choose
  // between asking for a number and naming the range.
  if (edit->text().trimmed().isEmpty()) {
    ShowMessage(this, str::kEnterInteger, MessageIcon::Warning);
  } else {
    ShowMessage(this, str::kIntegerRange, MessageIcon::Warning, MessageButtons::Ok,
                {QStringLiteral("0"), QString::number(names::kMaxListCount)});
  }
  edit->setFocus();
  // With the text selected, the next typing replaces the wrong entry.
  edit->selectAll();
  return std::nullopt;
}

// Stops at the first wrong field, so the user gets one message at a time: when both are wrong, the
// commands field is complained about only after the folders field is right.
std::optional<std::pair<std::int32_t, std::int32_t>> GeneralOptionsPage::CheckedCounts() {
  const auto folders = CheckedCount(folders_);
  if (!folders) return std::nullopt;
  const auto commands = CheckedCount(commands_);
  if (!commands) return std::nullopt;
  return std::make_pair(*folders, *commands);
}

}  // namespace velorin
