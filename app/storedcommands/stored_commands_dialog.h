#pragma once
// "Stored Commands": the stored commands in a list to order, rename, delete, import from
// and export to ".cmds" files. The dialog works on copies; OK hands them back in list
// order, Cancel leaves the store as it was.
#include <QDialog>
#include <QString>
#include <vector>

#include "commands/command_store.h"

class QListWidget;
class QToolButton;

namespace velorin {

class StoredCommandsDialog : public QDialog, private MCommandStoreInterface {
  Q_OBJECT

 public:
  enum Button { Import, Export, MoveUp, MoveDown, Delete, ChangeName };

  // `commands`: copies of the stored commands; `selectIndex`: the item selected first.
  StoredCommandsDialog(std::vector<RenameCommand> commands, int selectIndex, QWidget* parent = nullptr);

  // The commands in list order, as OK leaves them.
  const std::vector<RenameCommand>& commands() const { return commands_; }
  QListWidget* list() const { return list_; }
  QToolButton* button(Button which) const { return buttons_[which]; }

  void MoveSelected(int step);
  void DeleteSelected();
  // Change Name for the selected item.
  void RenameSelected();
  // The list becomes the commands of a ".cmds" file; empty when it cannot be read, which
  // is reported.
  void ImportFrom(const QString& path);
  // Writes the listed commands to a ".cmds" file; a failure is reported.
  bool ExportTo(const QString& path);

 private:
  bool ContainsName(std::u16string_view name) const override;
  void Fill(int selectIndex);
  void ChooseImportFile();
  void ChooseExportFile();
  QString ItemText(const RenameCommand& command) const;
  // The name of the command in `row`, as stored rather than as shown.
  QString NameAt(int row) const;

  std::vector<RenameCommand> commands_;
  QListWidget* list_ = nullptr;
  QToolButton* buttons_[6] = {};
};

}  // namespace velorin
