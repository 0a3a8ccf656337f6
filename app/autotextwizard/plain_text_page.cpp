/*
 * Passes text both ways between the item and a line edit, without parsing it.
 */
#include "app/autotextwizard/plain_text_page.h"

#include <QFormLayout>
#include <QLineEdit>

#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

PlainTextPage::PlainTextPage(QWidget* parent) : AutoTextPage(parent) {
  setObjectName(QStringLiteral("plainTextPage"));
  edit_ = new QLineEdit;
  edit_->setObjectName(QStringLiteral("plainTextEdit"));
  // The label's colon is dropped from the name that screen readers speak.
  edit_->setAccessibleName(AppText(str::kPlainTextLabel).remove(QLatin1Char(':')));
  auto* form = new QFormLayout(this);
  form->addRow(AppText(str::kPlainTextLabel), edit_);
  // textChanged also fires for Show's setText when the text differs, so showing a new item leads
  // to Rewrite with that same text.
  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) { Rewrite(text); });
}

int PlainTextPage::helpContext() const { return help::kPlainTextPage; }

void PlainTextPage::Show(const QString& itemText) { edit_->setText(itemText); }

}  // namespace velorin
