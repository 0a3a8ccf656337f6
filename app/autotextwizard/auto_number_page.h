#pragma once
// The auto number page: start, step, numbering restarted in each folder, and leading
// zeros up to a number of digits ("<1,2:3f>").
#include "app/autotextwizard/auto_text_page.h"

class QCheckBox;
class QLineEdit;

namespace velorin {

struct AutoTextWizardMemory;

class AutoNumberPage : public AutoTextPage {
  Q_OBJECT

 public:
  AutoNumberPage(AutoTextWizardMemory& memory, QWidget* parent = nullptr);

  int helpContext() const override;
  QLineEdit* startEdit() const { return start_; }
  QLineEdit* stepEdit() const { return step_; }
  QCheckBox* perFolderBox() const { return perFolder_; }
  QCheckBox* zerosBox() const { return zeros_; }
  QLineEdit* digitsEdit() const { return digits_; }

 protected:
  void Show(const QString& itemText) override;

 private:
  void ZerosToggled(bool checked);
  void DigitsEdited();
  void Write();

  AutoTextWizardMemory& memory_;
  QLineEdit* start_ = nullptr;
  QLineEdit* step_ = nullptr;
  QCheckBox* perFolder_ = nullptr;
  QCheckBox* zeros_ = nullptr;
  QLineEdit* digits_ = nullptr;
};

}  // namespace velorin
