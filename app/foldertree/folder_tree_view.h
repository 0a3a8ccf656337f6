#pragma once
// The tree of folders in the folder pane. Opening a folder reads its subfolders (in the
// background); a click on a folder asks for its files to be read into the rename list,
// Ctrl+click to be added to it (so do Return and Ctrl+Return); a right click selects the
// folder and leaves the menu to the pane.
#include <QTreeView>
#include <string>
#include <string_view>

namespace velorin {

class FolderTreeModel;

class FolderTreeView : public QTreeView {
  Q_OBJECT

 public:
  FolderTreeView(FolderTreeModel& model, QWidget* parent = nullptr);

  // Shows the folder, opening the folders above it, and selects it. False when no top
  // folder holds the path. Nothing on the way is read before it is shown.
  bool SelectPath(std::u16string_view path);
  // The selected folder's path, without a "/" at the end; empty when none.
  std::u16string SelectedPath() const;
  FolderTreeModel& folderModel() const { return model_; }

 Q_SIGNALS:
  // A folder was clicked (or Return pressed on it); `addToList` with Ctrl held.
  void folderClicked(const QModelIndex& index, bool addToList);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;

 private:
  FolderTreeModel& model_;
  bool ctrlClick_ = false;
  // After SelectPath the selected folder stays in view while the listings of the folders
  // above it arrive, until the user moves about in the tree.
  bool followSelection_ = false;
};

}  // namespace velorin
