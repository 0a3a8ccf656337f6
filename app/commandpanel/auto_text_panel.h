#pragma once
// Auto Text: an auto text added at the start or the end of the name, or replacing it.
// "Auto Text Wizard" asks the command panel for the wizard.
#include "app/commandpanel/rename_type_panel.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velorin {

class AutoTextPanel : public RenameTypePanel {
  Q_OBJECT

 public:
  explicit AutoTextPanel(QWidget* parent = nullptr);

  RenameType type() const override { return RenameType::AutoText; }
  void Load(const RenameTypeValues& values) override;
  void Save(RenameTypeValues& values) const override;

  QLineEdit* textEdit() const { return text_; }
  QPushButton* wizardButton() const { return wizard_; }
  QRadioButton* positionButton(int position) const { return positions_[position]; }

 Q_SIGNALS:
  void wizardRequested();

 private:
  QLineEdit* text_ = nullptr;
  QPushButton* wizard_ = nullptr;
  QRadioButton* positions_[3] = {};
};

}  // namespace velorin
