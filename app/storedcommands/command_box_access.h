#pragma once
// What the stored commands dialogs need of the command panel's command box: which item
// it shows, refilling it, and selecting an item by its text without applying it.
#include <QString>

namespace velorin {

class CommandBoxAccess {
 public:
  virtual ~CommandBoxAccess() = default;
  // The selected item's index and text; -1 and empty when none is selected.
  virtual int currentIndex() const = 0;
  virtual QString currentText() const = 0;
  // Whether the box lists the stored commands (not the recent ones).
  virtual bool showsStoredCommands() const = 0;
  virtual void Refill() = 0;
  // Selects the item whose text equals `text` without regard to case; the command is
  // not applied. Nothing when there is none.
  virtual void SelectText(const QString& text) = 0;
};

}  // namespace velorin
