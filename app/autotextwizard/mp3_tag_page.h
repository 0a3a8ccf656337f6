#pragma once
// The MP3 tag page: one of the seven tags ("<mp3:title>"), read from any audio file.
#include "app/autotextwizard/auto_text_page.h"

class QTreeWidget;

namespace velorin {

class Mp3TagPage : public AutoTextPage {
  Q_OBJECT

 public:
  explicit Mp3TagPage(QWidget* parent = nullptr);

  int helpContext() const override;
  QTreeWidget* tagList() const { return tags_; }

 protected:
  void Show(const QString& itemText) override;

 private:
  QTreeWidget* tags_ = nullptr;
};

}  // namespace velorin
