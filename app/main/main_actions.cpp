/*
 * Makes one QAction per entry of the command table, owned by the window, and files it by command
 * id for the menus and handlers to look up.
 */
#include "app/main/main_actions.h"

#include <QAction>
#include <QWidget>

#include "app/main/command_table.h"
#include "app/strings/string_table.h"

namespace velorin {

MainActions::MainActions(QWidget* window) {
  for (const CommandEntry& entry : CommandTable()) {
    const int number = static_cast<int>(entry.id);
    auto* action = new QAction(AppText(entry.text), window);
    action->setObjectName(QStringLiteral("command%1").arg(number));
    action->setData(number);
    action->setShortcuts(QList<QKeySequence>(entry.keys.begin(), entry.keys.end()));
    action->setStatusTip(PromptOf(number));
    const QString tooltip = TooltipOf(number);
    if (!tooltip.isEmpty()) action->setToolTip(tooltip);
    // A shortcut works only while its action sits on a widget, so this also serves commands that
    // stand in no menu.
    window->addAction(action);
    actions_.emplace(entry.id, action);
  }
}

QAction* MainActions::action(CommandId id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

}  // namespace velorin
