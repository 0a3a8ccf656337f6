/*
 * Builds a page of one centred label; it connects no signals and does not call Rewrite, so showing
 * it leaves the item's text as it was.
 */
#include "app/autotextwizard/folder_name_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

FolderNamePage::FolderNamePage(QWidget* parent) : AutoTextPage(parent) {
  setObjectName(QStringLiteral("folderNamePage"));
  auto* label = new QLabel(AppText(str::kParentFolderName));
  label->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
}

int FolderNamePage::helpContext() const { return help::kFolderNamePage; }

}  // namespace velorin
