#pragma once
// One QAction per command, made once from the command table with its text, keys,
// prompt and help context; menus, context menus and the window's keys all use it.
#include <map>

#include "app/main/command_ids.h"

class QAction;
class QWidget;

namespace velorin {

class MainActions {
 public:
  // The actions belong to `window`, so their keys work wherever the focus is in it.
  explicit MainActions(QWidget* window);

  QAction* action(CommandId id) const;
  QAction* operator[](CommandId id) const { return action(id); }
  const std::map<CommandId, QAction*>& all() const { return actions_; }

 private:
  std::map<CommandId, QAction*> actions_;
};

}  // namespace velorin
