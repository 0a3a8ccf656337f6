#pragma once
// Advanced: the selector's pattern as text, "Allow file extension changes", "Auto Set",
// and the name parts. Until the name parts window is built, the parts are shown read
// only: each part's pattern as "Old Name:" and the command's description as "New Name:".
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
};

}  // namespace velorin
