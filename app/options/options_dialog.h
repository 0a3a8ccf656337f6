#pragma once
// The Options sheet: the General, Columns and Explorer pages with OK, Cancel and Help
// (no Apply: the pages' values are taken only on OK, except the two Clear buttons,
// which act at once).
#include <QDialog>

#include "app/options/options_values.h"

class QDialogButtonBox;
class QTabWidget;

namespace velorin {

class ColumnOptionsPage;
class ExplorerOptionsPage;
class GeneralOptionsPage;

class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  OptionsDialog(const OptionsValues& values, QWidget* parent = nullptr);

  // The values shown now.
  OptionsValues values() const;

  QTabWidget* pages() const { return pages_; }
  GeneralOptionsPage* generalPage() const { return general_; }
  ColumnOptionsPage* columnsPage() const { return columns_; }
  ExplorerOptionsPage* explorerPage() const { return explorer_; }
  QDialogButtonBox* buttons() const { return buttons_; }

  // OK only with valid counts; otherwise the General page shows the field to mend.
  void accept() override;

 Q_SIGNALS:
  void clearRecentFolders();
  void clearRecentCommands();

 private:
  QTabWidget* pages_ = nullptr;
  GeneralOptionsPage* general_ = nullptr;
  ColumnOptionsPage* columns_ = nullptr;
  ExplorerOptionsPage* explorer_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace velorin
