/*
 * Builds a message box from an optional icon, a text and a row of buttons, all laid out in the
 * constructor. The answer starts as Cancel and becomes Ok only through the OK button, so every
 * other way of closing needs no handling. Help is answered while the box stays open.
 */
#include "app/messages/message_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/messages/dialog_buttons.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {
namespace {

QStyle::StandardPixmap PixmapOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Error: return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case MessageIcon::None: break;
  }
  // Reached for None, for which the constructor makes no icon label.
  return QStyle::SP_CustomBase;
}

}  // namespace

MessageDialog::MessageDialog(QWidget* parent, int helpContext, const QString& text, MessageIcon icon,
                             MessageButtons buttons)
    : QDialog(parent), helpContext_(helpContext) {
  setObjectName(QStringLiteral("messageDialog"));
  setWindowTitle(AppText(str::kProgramName));
  // Window-modal, so the help window it opens stays usable beside it.
  setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  SetHelpContext(this, helpContext);

  auto* row = new QHBoxLayout;
  if (icon != MessageIcon::None) {
    auto* iconLabel = new QLabel;
    iconLabel->setObjectName(QStringLiteral("messageIcon"));
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(PixmapOf(icon), nullptr, this).pixmap(size, size));
    iconLabel->setAlignment(Qt::AlignTop);
    row->addWidget(iconLabel);
  }
  textLabel_ = new QLabel(text);
  textLabel_->setObjectName(QStringLiteral("messageText"));
  // Plain text keeps Qt from reading markup into the message: a name such as "<b>x" appears as
  // written.
  textLabel_->setTextFormat(Qt::PlainText);
  textLabel_->setWordWrap(true);
  textLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  textLabel_->setMinimumWidth(320);
  row->addWidget(textLabel_, 1);

  auto* box = new QDialogButtonBox;
  box->setObjectName(QStringLiteral("messageButtons"));
  box->addButton(QDialogButtonBox::Ok);
  if (buttons == MessageButtons::OkCancel) box->addButton(QDialogButtonBox::Cancel);
  // Keeps Help from becoming the default button when it takes the focus, as push buttons in a
  // dialog otherwise do.
  box->addButton(QDialogButtonBox::Help)->setAutoDefault(false);
  // Has to follow the addButton calls, since it changes only buttons already in the box.
  UseTableTexts(*box);
  connect(box, &QDialogButtonBox::helpRequested, this, [this] { RequestHelp(helpContext_); });
  connect(box, &QDialogButtonBox::accepted, this, [this] {
    // Set before accept() ends the modal loop. A box with OK alone still answers Cancel when
    // closed with Esc.
    answer_ = QDialogButtonBox::Ok;
    accept();
  });
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(box);
  // Ties the dialog to its size hint, so it fits the wrapped text and cannot be resized by the
  // user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  box->button(QDialogButtonBox::Ok)->setDefault(true);
  box->button(QDialogButtonBox::Ok)->setFocus();
}

QString MessageDialog::text() const { return textLabel_->text(); }

}  // namespace velorin
