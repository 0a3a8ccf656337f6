/*
 * Builds the whole About box in its constructor: a heading, a scrolling list of libraries, a group
 * that leads to the licence page of the help, and an OK button. Widgets start without a parent and
 * get one when the layouts holding them are installed on the group or the dialog, which then owns
 * them. The version label, the link and the list are also kept as members for the accessors. Links
 * in the list go to the desktop, while the licences button stays inside the program's own help.
 */
#include "app/about/about_dialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/about/acknowledgements.h"
#include "app/about/link_button.h"
#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/messages/dialog_buttons.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/style/app_icon.h"

namespace velorin {

AboutDialog::AboutDialog(const QString& versionText, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutDialog"));
  setWindowTitle(AppText(str::kAboutCaption));
  setWindowModality(Qt::WindowModal);
  SetHelpContext(this, help::kAboutDialog);

  auto* icon = new QLabel;
  icon->setObjectName(QStringLiteral("aboutIcon"));
  icon->setAccessibleName(AppText(str::kProgramIconName));
  icon->setPixmap(AppIconPixmap(48, devicePixelRatioF()));
  icon->setAlignment(Qt::AlignTop);

  version_ = new QLabel(AppText(str::kVersionPrefix) + versionText);
  version_->setObjectName(QStringLiteral("aboutVersion"));
  // Starting from the label's own font keeps its family; a 10 point font becomes bold at 12
  // points.
  QFont bold = version_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  version_->setFont(bold);
  auto* copyright = new QLabel(AppText(str::kCopyrightLine));
  copyright->setObjectName(QStringLiteral("aboutCopyright"));
  link_ = new LinkButton(AppText(str::kWebSite));
  link_->setObjectName(QStringLiteral("aboutLink"));
  auto* heading = new QVBoxLayout;
  heading->addWidget(version_);
  heading->addWidget(copyright);
  heading->addWidget(link_, 0, Qt::AlignLeft);
  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addSpacing(8);
  top->addLayout(heading, 1);

  auto* intro = new QLabel(AppText(str::kAcknowledgementsIntro));
  intro->setWordWrap(true);
  acknowledgements_ = new QTextBrowser;
  acknowledgements_->setObjectName(QStringLiteral("aboutAcknowledgements"));
  acknowledgements_->setAccessibleName(AppText(str::kAcknowledgementsName));
  // With this on, the browser would try to load a clicked page into itself and replace the list.
  // The anchorClicked signal comes either way, and its handler passes the address to the desktop.
  acknowledgements_->setOpenLinks(false);
  acknowledgements_->setHtml(AcknowledgementsHtml());
  acknowledgements_->setMinimumHeight(150);
  connect(acknowledgements_, &QTextBrowser::anchorClicked, this,
          [](const QUrl& url) { QDesktopServices::openUrl(url); });

  auto* group = new QGroupBox(AppText(str::kCopyrightGroup));
  group->setObjectName(QStringLiteral("aboutCopyrightGroup"));
  auto* groupText = new QLabel(AppText(str::kCopyrightText));
  groupText->setWordWrap(true);
  auto* licences = new QPushButton(AppText(str::kLicencesLink));
  licences->setObjectName(QStringLiteral("aboutLicences"));
  // Push buttons in a dialog are auto-default, so this one would take over Enter from OK while it
  // has the focus.
  licences->setAutoDefault(false);
  connect(licences, &QPushButton::clicked, this, [] { RequestHelp(help::kLicences); });
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(groupText);
  groupLayout->addWidget(licences, 0, Qt::AlignLeft);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  buttons->setObjectName(QStringLiteral("aboutButtons"));
  UseTableTexts(*buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(6);
  layout->addWidget(intro);
  // The list alone has a stretch factor, so it takes the extra height when the dialog grows.
  layout->addWidget(acknowledgements_, 1);
  layout->addWidget(group);
  layout->addWidget(buttons);
  resize(520, 460);
  // Done last, when the button already belongs to this window, so that the focus does not start on
  // the link or the list.
  buttons->button(QDialogButtonBox::Ok)->setFocus();
}

}  // namespace velorin
