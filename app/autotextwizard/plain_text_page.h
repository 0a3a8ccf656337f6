#pragma once
// The plain text page: the text itself, in an edit; every change becomes the item.
#include "app/autotextwizard/auto_text_page.h"

class QLineEdit;

namespace velorin {

class PlainTextPage : public AutoTextPage {
  Q_OBJECT

 public:
  explicit PlainTextPage(QWidget* parent = nullptr);

  int helpContext() const override;
  QLineEdit* textEdit() const { return edit_; }

 protected:
  void Show(const QString& itemText) override;

 private:
  QLineEdit* edit_ = nullptr;
};

}  // namespace velorin
