#pragma once
// Advanced: the selector's pattern as text, "Allow file extension changes", "Auto Set",
// and the name parts. Until a name parts window is installed, the parts are shown read
// only: each part's pattern as "Old Name:" and the command's description as "New Name:".
#include <functional>

#include "app/commandpanel/rename_type_panel.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velorin {

class AdvancedPanel : public RenameTypePanel {
  Q_OBJECT

 public:
  AdvancedPanel(CaseRules rules, QWidget* parent = nullptr);

  RenameType type() const override { return RenameType::Advanced; }
  void Load(const RenameTypeValues& values) override;
  void Save(RenameTypeValues& values) const override;
  Selector BuildSelector(const CaseRules& rules) const override;
  void TakeOver(const Selector& selector) override;

  const Selector& form() const { return form_; }
  QLineEdit* selectorEdit() const { return selector_; }
  QCheckBox* extensionBox() const { return extension_; }
  QPushButton* autoSetButton() const { return autoSet_; }
  QWidget* namePartsWindow() const { return parts_; }

  // The seam of the name parts window: `window` takes the place of the read-only parts
  // (the panel owns it from then on) and `show` is called with the form whenever it
  // changes here (a selector edit, the check box, a take-over, a load). The window
  // reports the user's changes of the parts through PartsEdited.
  void InstallNamePartsWindow(QWidget* window, std::function<void(const Selector&)> show);
  // A change made in the name parts window: its parts become the form's, and the
  // command panel recomputes the preview and deselects the command box.
  void PartsEdited(const NameParts& parts);

 Q_SIGNALS:
  void autoSetRequested();

 private:
  void ShowForm();

  CaseRules rules_;
  Selector form_;
  QLineEdit* selector_ = nullptr;
  QCheckBox* extension_ = nullptr;
  QPushButton* autoSet_ = nullptr;
  QWidget* parts_ = nullptr;
  QLineEdit* oldParts_ = nullptr;
  QLineEdit* newParts_ = nullptr;
  std::function<void(const Selector&)> showParts_;
};

}  // namespace velorin
