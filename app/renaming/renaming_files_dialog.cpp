/*
 * Shows how far a run is and remembers a wish to stop it. Cancel, Esc and the close button just
 * set a flag, which stays set for the dialog's life; the code that drives the run has to poll
 * cancelled() and take the dialog away itself. SetRange() starts the bar over, and Step() then
 * moves it by one.
 */
#include "app/renaming/renaming_files_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

RenamingFilesDialog::RenamingFilesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("renamingFilesDialog"));
  setWindowTitle(AppText(str::kRenamingFilesCaption));
  SetHelpContext(this, help::kRenamingFilesDialog);
  current_ = new QLineEdit;
  current_->setObjectName(QStringLiteral("currentFileEdit"));
  current_->setAccessibleName(AppText(str::kCurrentFileName));
  current_->setReadOnly(true);
  // Keeps the field from taking the keyboard focus away from Cancel.
  current_->setFocusPolicy(Qt::NoFocus);
  current_->setMinimumWidth(420);
  bar_ = new QProgressBar;
  bar_->setObjectName(QStringLiteral("renameProgress"));
  bar_->setAccessibleName(AppText(str::kProgressName));
  bar_->setRange(0, 1);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  cancel_ = new QPushButton(AppText(str::kCancelButton));
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  cancel_->setDefault(true);
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(current_);
  layout->addWidget(bar_);
  layout->addLayout(buttons);
}

void RenamingFilesDialog::SetCurrent(const QString& text) {
  current_->setText(text);
  // setText() leaves the cursor at the end, which would scroll a long text to its tail; this shows
  // its beginning.
  current_->setCursorPosition(0);
}

void RenamingFilesDialog::SetRange(int total) {
  // At least 1, because a range of 0 to 0 would turn the bar into a busy indicator. With a total
  // of 0 it stays empty.
  bar_->setRange(0, std::max(total, 1));
  bar_->setValue(0);
}

void RenamingFilesDialog::Step() {
  // Extra steps are dropped: after SetRange(3), a fourth Step() leaves the bar at 3.
  if (bar_->value() < bar_->maximum()) bar_->setValue(bar_->value() + 1);
}

}  // namespace velorin
