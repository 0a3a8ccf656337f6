/*
 * Builds the check boxes for the optional list columns, one below another in a titled group. The
 * page keeps no settings of its own: OptionsDialog ticks the boxes when it is built and reads them
 * back through the accessors.
 */
#include "app/options/column_options_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

ColumnOptionsPage::ColumnOptionsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("columnsPage"));
  SetHelpContext(this, help::kColumnOptionsPage);
  auto* group = new QGroupBox(AppText(str::kOptionalColumnsGroup));
  fileSize_ = new QCheckBox(AppText(str::kColumnFileSize));
  fileSize_->setObjectName(QStringLiteral("showFileSize"));
  modified_ = new QCheckBox(AppText(str::kColumnModifiedTime));
  modified_->setObjectName(QStringLiteral("showModified"));
  readOnly_ = new QCheckBox(AppText(str::kColumnReadOnly));
  readOnly_->setObjectName(QStringLiteral("showReadOnly"));
  dateTaken_ = new QCheckBox(AppText(str::kColumnDateTaken));
  dateTaken_->setObjectName(QStringLiteral("showDateTaken"));
  // The group and the boxes are made without a parent. The layouts give them one, the boxes to the
  // group and the group to the page, so they are deleted with it.
  auto* boxes = new QVBoxLayout(group);
  boxes->addWidget(fileSize_);
  boxes->addWidget(modified_);
  boxes->addWidget(readOnly_);
  boxes->addWidget(dateTaken_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addStretch(1);
}

}  // namespace velorin
