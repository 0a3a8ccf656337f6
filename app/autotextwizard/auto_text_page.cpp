/*
 * Keeps a page from rewriting an item while Show is still filling its controls.
 */
#include "app/autotextwizard/auto_text_page.h"

namespace velorin {

void AutoTextPage::Read(const QString& itemText) {
  reading_ = true;
  Show(itemText);
  reading_ = false;
}

void AutoTextPage::Rewrite(const QString& text) {
  if (!reading_) Q_EMIT itemTextChanged(text);
}

}  // namespace velorin
