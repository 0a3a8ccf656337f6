#pragma once
// The file time page: which time (modified, created, photo taken), the date format from
// a list in the order of the user's locale, and an example of the format now ("<d>",
// "<p:yyyy-mm-dd>").
#include <QString>
#include <vector>

#include "app/autotextwizard/auto_text_page.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace velorin {

class FileTimePage : public AutoTextPage {
  Q_OBJECT

 public:
  explicit FileTimePage(QWidget* parent = nullptr);

  int helpContext() const override;
  QRadioButton* timeButton(int index) const { return times_[index]; }
  QComboBox* formatBox() const { return formats_; }
  QLineEdit* exampleEdit() const { return example_; }

 protected:
  void Show(const QString& itemText) override;

 private:
  struct Format {
    QString conversions;  // "%Y-%m-%d"
    QString tokens;       // "yyyy-mm-dd", as the item writes it
  };

  void AddFormat(Format format);
  void FormatChosen();
  void Write();

  QRadioButton* times_[3] = {};
  QComboBox* formats_ = nullptr;
  QLineEdit* example_ = nullptr;
  std::vector<Format> entries_;
};

}  // namespace velorin
