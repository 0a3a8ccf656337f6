#pragma once
// Change Text: "Find:" and "Replace:". Editing Find matches the entries again; editing
// Replace only computes the new names again.
#include "app/commandpanel/rename_type_panel.h"

class QLineEdit;

namespace velorin {

class ChangeTextPanel : public RenameTypePanel {
  Q_OBJECT

 public:
  explicit ChangeTextPanel(QWidget* parent = nullptr);

  RenameType type() const override { return RenameType::ChangeText; }
  void Load(const RenameTypeValues& values) override;
  void Save(RenameTypeValues& values) const override;

  QLineEdit* findEdit() const { return find_; }
  QLineEdit* replaceEdit() const { return replace_; }

 private:
  QLineEdit* find_ = nullptr;
  QLineEdit* replace_ = nullptr;
};

}  // namespace velorin
