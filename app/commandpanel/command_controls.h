#pragma once
// The controls at the top of the command panel: the "Commands" group (the command box
// with "Stored" and "Recent") and the "Rename Command" group (the rename-type box, "Add
// to Store", "Rename Files" and the area of the current rename type's panel).
#include <QWidget>
#include <array>

#include "app/commandpanel/layout_variant.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace velorin {

class AdvancedPanel;
class AutoTextPanel;
class ChangeNumberPanel;
class ChangeTextPanel;
class RenameTypePanel;
class CaseRules;

class CommandControls : public QWidget {
  Q_OBJECT

 public:
  explicit CommandControls(const CaseRules& rules, QWidget* parent = nullptr);

  QComboBox* commandBox() const { return commandBox_; }
  QRadioButton* storedButton() const { return stored_; }
  QRadioButton* recentButton() const { return recent_; }
  QComboBox* typeBox() const { return typeBox_; }
  QPushButton* renameButton() const { return rename_; }
  QPushButton* addToStoreButton() const { return addToStore_; }
  QStackedWidget* panelArea() const { return panels_; }

  // The panels in the order of their RenameType values.
  RenameTypePanel* panel(int type) const { return all_[static_cast<std::size_t>(type)]; }
  ChangeTextPanel* changeText() const { return changeText_; }
  ChangeNumberPanel* changeNumber() const { return changeNumber_; }
  AutoTextPanel* autoText() const { return autoText_; }
  AdvancedPanel* advanced() const { return advanced_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QComboBox* commandBox_ = nullptr;
  QRadioButton* stored_ = nullptr;
  QRadioButton* recent_ = nullptr;
  QComboBox* typeBox_ = nullptr;
  QPushButton* rename_ = nullptr;
  QPushButton* addToStore_ = nullptr;
  QStackedWidget* panels_ = nullptr;
  ChangeTextPanel* changeText_ = nullptr;
  ChangeNumberPanel* changeNumber_ = nullptr;
  AutoTextPanel* autoText_ = nullptr;
  AdvancedPanel* advanced_ = nullptr;
  std::array<RenameTypePanel*, 4> all_{};
  CommandPanelWidths widths_;
};

}  // namespace velorin
