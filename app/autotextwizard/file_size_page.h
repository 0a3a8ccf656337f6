#pragma once
// The file size page: the size in bytes, KB, MB, GB or a unit of its own ("<s:m>").
#include "app/autotextwizard/auto_text_page.h"

class QRadioButton;

namespace velorin {

class FileSizePage : public AutoTextPage {
  Q_OBJECT

 public:
  explicit FileSizePage(QWidget* parent = nullptr);

  int helpContext() const override;
  // 0 Bytes, 1 KB, 2 MB, 3 GB, 4 Auto.
  QRadioButton* unitButton(int index) const { return units_[index]; }

 protected:
  void Show(const QString& itemText) override;

 private:
  void Write();

  QRadioButton* units_[5] = {};
  int width_ = 0;  // zeros the item asks for ("<s:3k>"), kept when the unit changes
};

}  // namespace velorin
