/*
 * Lets the user watch and stop a selector search that runs on the same thread. The search calls
 * ShouldStop again and again, which pumps events, brings up the dialog once enough time has passed
 * and returns the flag set by Stop or Esc. BestSoFar only replaces the text shown.
 */
#include "app/autoselect/auto_selecting_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

AutoSelectingDialog::AutoSelectingDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("autoSelectingDialog"));
  setWindowTitle(AppText(str::kAutoSelectingCaption));
  SetHelpContext(this, help::kAutoSelectingDialog);
  auto* text = new QLabel(AppText(str::kAutoSelectingText));
  text->setWordWrap(true);
  best_ = new QLineEdit(QStringLiteral("*"));
  best_->setObjectName(QStringLiteral("bestSoFarEdit"));
  best_->setAccessibleName(AppText(str::kBestSelectorName));
  best_->setEnabled(false);
  best_->setMinimumWidth(320);
  auto* bestLabel = new QLabel(AppText(str::kBestSoFar));
  bestLabel->setBuddy(best_);
  stop_ = new QPushButton(AppText(str::kStopButton));
  stop_->setObjectName(QStringLiteral("stopButton"));
  stop_->setDefault(true);
  connect(stop_, &QPushButton::clicked, this, [this] { stopped_ = true; });
  auto* bestRow = new QHBoxLayout;
  bestRow->addWidget(bestLabel);
  bestRow->addWidget(best_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(stop_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addLayout(bestRow);
  layout->addLayout(buttons);
  setMinimumWidth(420);
  // The delay counts from construction, so the dialog should be made just before the search
  // begins.
  started_.start();
}

bool AutoSelectingDialog::ShouldStop() {
  if (stopped_) return true;
  // A call at exactly 250 ms still shows nothing; the first one after that opens the dialog, and
  // later calls take the other branch while it is visible.
  if (!isVisible() && started_.elapsed() > kShowAfterMs) {
    ShowModalProgress(*this);
    pump_.PumpNow(this);
  } else {
    pump_.Pump(this);
  }
  // Read again, since the pump may just have delivered the click on Stop.
  return stopped_;
}

void AutoSelectingDialog::BestSoFar(std::u16string_view patternText) {
  best_->setText(QString::fromUtf16(patternText.data(), static_cast<qsizetype>(patternText.size())));
}

}  // namespace velorin
