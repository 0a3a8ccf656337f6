#pragma once
// Advanced: the selector's pattern as text, "Allow file extension changes", "Auto Set",
// and the name parts window, whose boxes show what each part matches ("Old Name:") and
// what it becomes ("New Name:"); the panel is the window's observer.
#include "app/commandpanel/rename_type_panel.h"
#include "app/nameparts/name_parts_observer.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velorin {

class NamePartsWindow;

class AdvancedPanel : public RenameTypePanel, private NamePartsObserver {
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
  NamePartsWindow* namePartsWindow() const { return parts_; }

 Q_SIGNALS:
  void autoSetRequested();

 private:
  void ShowForm();
  void PartsChanged() override;
  QFont PartsFont() const override;

  CaseRules rules_;
  Selector form_;
  QLineEdit* selector_ = nullptr;
  QCheckBox* extension_ = nullptr;
  QPushButton* autoSet_ = nullptr;
  NamePartsWindow* parts_ = nullptr;
};

}  // namespace velorin
