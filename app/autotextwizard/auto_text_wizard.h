#pragma once
// The Auto Text wizard: an auto text cut into items shown in a strip, items added
// ("Add Item:" and Add), moved ("<" and ">"), deleted, and the selected item's
// properties edited on the page for its kind. OK gives the items' texts joined.
#include <QDialog>
#include <QString>
#include <QStringList>

#include "app/autotextwizard/text_list_watcher.h"
#include "engine/rename_command.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace velorin {

class AutoTextPage;
class TextItemStrip;
struct AutoTextWizardMemory;

class AutoTextWizard : public QDialog, private TextListWatcher {
  Q_OBJECT

 public:
  // `text`: the auto text to edit; `parts`: the current command's parts, which the name
  // part page offers.
  AutoTextWizard(const QString& text, const NameParts& parts, AutoTextWizardMemory& memory, QWidget* parent = nullptr);

  // The items' texts joined in order.
  QString result() const;

  TextItemStrip* strip() const { return strip_; }
  QComboBox* addItemBox() const { return addItem_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* moveLeftButton() const { return moveLeft_; }
  QPushButton* moveRightButton() const { return moveRight_; }
  QPushButton* deleteButton() const { return delete_; }
  // The page of the selected item; null when no item is selected.
  AutoTextPage* page() const { return page_; }
  int helpContext() const;

 private:
  void SelectionChanged(int index) override;
  void AddItem();
  void MoveSelected(int step);
  void UpdateButtons();

  AutoTextWizardMemory& memory_;
  QStringList partTexts_;
  TextItemStrip* strip_ = nullptr;
  QComboBox* addItem_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* moveLeft_ = nullptr;
  QPushButton* moveRight_ = nullptr;
  QPushButton* delete_ = nullptr;
  QGroupBox* properties_ = nullptr;
  AutoTextPage* page_ = nullptr;
};

}  // namespace velorin
