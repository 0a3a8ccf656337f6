#pragma once
// The name part page: a piece of the old name, picked from a strip of the current
// command's parts ("<n:2>" is the second part that matches something).
#include <QStringList>

#include "app/autotextwizard/auto_text_page.h"
#include "app/autotextwizard/text_list_watcher.h"

namespace velorin {

class TextItemStrip;

class NamePartPage : public AutoTextPage, private TextListWatcher {
  Q_OBJECT

 public:
  // `partTexts`: the pattern text of each part of the current command that has one.
  NamePartPage(const QStringList& partTexts, QWidget* parent = nullptr);

  int helpContext() const override;
  TextItemStrip* partStrip() const { return strip_; }

 protected:
  void Show(const QString& itemText) override;

 private:
  void SelectionChanged(int index) override;

  TextItemStrip* strip_ = nullptr;
};

}  // namespace velorin
