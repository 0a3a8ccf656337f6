#pragma once
// The folder name page: nothing to choose; the item stays "<f>".
#include "app/autotextwizard/auto_text_page.h"

namespace velorin {

class FolderNamePage : public AutoTextPage {
  Q_OBJECT

 public:
  explicit FolderNamePage(QWidget* parent = nullptr);

  int helpContext() const override;

 protected:
  void Show(const QString& /*itemText*/) override {}
};

}  // namespace velorin
