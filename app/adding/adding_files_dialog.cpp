/*
 * Shows the progress of an adding operation that keeps control itself and calls in here. Start
 * comes first; then SetText changes the message, and Cancelled both pumps events and reports
 * whether the user gave up.
 */
#include "app/adding/adding_files_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

AddingFilesDialog::AddingFilesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("addingFilesDialog"));
  setWindowTitle(AppText(str::kAddingFilesCaption));
  SetHelpContext(this, help::kAddingFilesDialog);
  text_ = new QLabel(AppText(str::kAddingFilesText));
  text_->setObjectName(QStringLiteral("addingText"));
  text_->setMinimumWidth(360);
  text_->setWordWrap(true);
  // Plain text keeps a message with angle brackets from being taken for rich text.
  text_->setTextFormat(Qt::PlainText);
  cancel_ = new QPushButton(AppText(str::kCancelButton));
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);
}

void AddingFilesDialog::Start() {
  ShowModalProgress(*this);
  pump_.PumpNow(this);
}

void AddingFilesDialog::SetText(std::u16string_view text) {
  text_->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

void AddingFilesDialog::Cancel() {
  // Set before the signal, so its receivers already see cancelled() as true. Nothing resets it,
  // and the dialog stays open until its owner closes it.
  cancelled_ = true;
  Q_EMIT cancelRequested();
}

bool AddingFilesDialog::Cancelled() {
  // Pumping first lets a click on Cancel count in this very call.
  pump_.Pump(this);
  return cancelled_;
}

}  // namespace velorin
