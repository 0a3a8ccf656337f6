/*
 * Names panel controls and ties them to their help, also for the line edits it creates.
 */
#include "app/commandpanel/control_ids.h"

#include <QLineEdit>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"

namespace velorin {

void control::SetUp(QWidget* widget, int id, const QString& objectName) {
  widget->setObjectName(objectName);
  SetHelpContext(widget, help::kControlHelpBase + id);
}

QLineEdit* NewPanelEdit(int id, const QString& objectName) {
  // Made without a parent; the caller has to place or own it.
  auto* edit = new QLineEdit;
  control::SetUp(edit, id, objectName);
  edit->setMaximumWidth(400);
  edit->setMinimumWidth(120);
  return edit;
}

}  // namespace velorin
