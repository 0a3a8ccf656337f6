#include "app/folders/folder_browser_view.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "app/adding/add_files_dialog.h"
#include "app/adding/add_folders_dialog.h"
#include "app/commandpanel/command_panel.h"
#include "app/foldertree/folder_tree_model.h"
#include "app/foldertree/folder_tree_view.h"
#include "app/foldertree/top_folders.h"
#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/main/context_menus.h"
#include "app/progress/wait_cursor.h"
#include "app/settings/recent_folder_list.h"
#include "app/settings/settings_names.h"
#include "app/settings/startup_args.h"
#include "app/settings/view_settings.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "platform/utf.h"
#include "renamelist/adding.h"

namespace velorin {
namespace {

// Longer paths on the command line are skipped, as when they are added to the list.
constexpr std::size_t kMaxPathUnits = 4096;

std::u16string WithSlash(std::u16string path) {
  if (path.empty() || path.back() != u'/') path.push_back(u'/');
  return path;
}

}  // namespace

bool IsNetworkPath(std::u16string_view path, const std::vector<MountPoint>& mounts) {
  if (path.starts_with(u"//")) return true;
  const auto colon = path.find(u"://");
  if (colon != std::u16string_view::npos && colon > 0 &&
      path.substr(0, colon).find(u'/') == std::u16string_view::npos) {
    return true;
  }
  if (!path.starts_with(u'/')) return false;
  std::string bytes = Utf16ToUtf8(path);
  while (bytes.size() > 1 && bytes.back() == '/') bytes.pop_back();
  const MountPoint* mount = MountHolding(mounts, bytes);
  return mount && IsNetworkFileSystem(mount->type);
}

FolderBrowserView::FolderBrowserView(CommandPanel& panel, RecentFolderList& recentFolders, ContextMenus& menus,
                                     QWidget* parent)
    : QFrame(parent),
      panel_(panel),
      recentFolders_(recentFolders),
      menus_(menus),
      model_(std::make_unique<FolderTreeModel>()),
      mounts_(ReadMountTable()) {
  setObjectName(QStringLiteral("folderBrowser"));
  setAccessibleName(AppText(str::kFolderPaneName));
  setFrameStyle(QFrame::NoFrame);
  SetHelpContext(this, help::kFolderTree);

  model_->SetTopFolders(TopFolders(mounts_));
  tree_ = new FolderTreeView(*model_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
  setFocusProxy(tree_);
  connect(tree_, &FolderTreeView::folderClicked, this,
          [this](const QModelIndex& index, bool addToList) { OpenClickedFolder(model_->PathOf(index), addToList); });
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { SelectionChanged(); });
  // The first top folder (the home folder) starts open.
  if (model_->rowCount() > 0) tree_->expand(model_->index(0, 0));
}

FolderBrowserView::~FolderBrowserView() {
  delete tree_;
  tree_ = nullptr;
}

void FolderBrowserView::SelectionChanged() {
  const std::u16string path = tree_->SelectedPath();
  if (!path.empty()) selected_ = WithSlash(path);
}

bool FolderBrowserView::SelectPath(std::u16string_view path) {
  if (path.empty()) return false;
  // Folder names are bytes here: work on the losslessly converted path, not on QString.
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(Utf16ToUtf8(path), error).lexically_normal();
  if (error || !std::filesystem::is_directory(folder, error)) return false;
  const std::u16string found = Utf8ToUtf16(folder.string());
  tree_->SelectPath(found);
  selected_ = WithSlash(found);
  return true;
}

void FolderBrowserView::ReadFolder(bool keepList) {
  const WaitCursor wait;
  // The folder's subfolders are read again too, as opening it does.
  if (tree_->currentIndex().isValid()) model_->Refresh(tree_->currentIndex());
  RenameList& list = panel_.document().ChangeListings();
  if (!keepList) list.ClearList();
  if (!selected_.empty()) {
    AddFolderContents(list, selected_, 0, u"", u"");
    list.RematchAll();
  }
  panel_.RefreshList();
}

bool FolderBrowserView::OpenClickedFolder(std::u16string_view path, bool keepList) {
  const std::u16string folder(path);
  if (!SelectPath(folder)) return false;
  ReadFolder(keepList);
  recentFolders_.Add(selected_.size() > 1 ? std::u16string_view(selected_).substr(0, selected_.size() - 1)
                                          : std::u16string_view(selected_));
  return true;
}

void FolderBrowserView::ApplyStartupSelection(const StartupArgs& args, const ViewSettings& settings) {
  if (!args.filePaths.empty()) {
    for (const std::u16string& path : args.filePaths) {
      if (path.size() >= kMaxPathUnits) continue;
      const auto slash = path.rfind(u'/');
      // A bare name was looked up in the current folder, so that folder is the one shown.
      SelectPath(slash == std::u16string::npos ? QDir::currentPath().toStdU16String() : path.substr(0, slash + 1));
      return;
    }
    return;
  }
  std::u16string folder = settings.String(names::kLastFolder).value_or(std::u16string());
  if (folder.empty()) folder = DocumentsFolder();
  if (SelectPath(folder)) ReadFolder(false);
}

void FolderBrowserView::SaveSettings(ViewSettings& settings) const {
  settings.SetString(names::kLastFolder, IsNetworkPath(selected_, mounts_) ? std::u16string() : selected_);
}

// Without a selected folder (none at start-up, or the tree's item vanished) the
// dialogs still open, and OK empties the list with nothing to add.
void FolderBrowserView::AddFiles() {
  AddFilesDialog dialog(QString::fromStdU16String(selected_), window());
  if (dialog.exec() != QDialog::Accepted) return;
  panel_.ClearList();  // the dialog's files take the list's place
  if (!selected_.empty()) panel_.AddFiles(selected_, dialog.choice());
}

void FolderBrowserView::AddFolders() {
  AddFoldersDialog dialog(QString::fromStdU16String(selected_), window());
  if (dialog.exec() != QDialog::Accepted) return;
  panel_.ClearList();
  if (!selected_.empty()) panel_.AddFolders(selected_, dialog.choice());
}

void FolderBrowserView::Explore() {
  if (selected_.empty()) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(Utf16ToUtf8(selected_).c_str())));
}

void FolderBrowserView::RefreshSelected() {
  if (tree_->currentIndex().isValid()) model_->Refresh(tree_->currentIndex());
}

void FolderBrowserView::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint where =
      event->reason() == QContextMenuEvent::Keyboard ? ContextMenus::KeyboardPosition(this) : event->globalPos();
  menus_.folderMenu()->exec(where);
}

}  // namespace velorin
