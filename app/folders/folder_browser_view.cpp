#include "app/folders/folder_browser_view.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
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
#include "app/progress/event_pump.h"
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
  read_ = new BackgroundFolderRead(
      [rules = panel_.document().list().rules().caseRules](const std::u16string& path) {
        return ReadFolderApart(path, rules);
      },
      [this](std::unique_ptr<RenameFolder> folder) { FolderArrived(std::move(folder)); }, this);
  progressDelay_.setSingleShot(true);
  progressDelay_.setInterval(kProgressAfterMs);
  connect(&progressDelay_, &QTimer::timeout, this, [this] { ShowReadProgress(); });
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
  // The folder's subfolders are read again too, as opening it does.
  if (tree_->currentIndex().isValid()) model_->Refresh(tree_->currentIndex());
  if (selected_.empty()) {
    if (read_->running()) CancelRead();
    if (!keepList) panel_.document().ChangeListings().ClearList();
    panel_.RefreshList();
    return;
  }
  // Nothing changes in the list before the folder arrives: until then it and its rows
  // stay usable, and a read given up leaves them as they were.
  keepList_ = keepList;
  listingChangesAtRead_ = panel_.document().listingChanges();
  read_->Start(selected_);
  if (!waitCursor_) waitCursor_.emplace();
  if (!progressDelay_.isActive() && !progress_) progressDelay_.start();
}

void FolderBrowserView::WaitForFolderRead() {
  while (read_->running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void FolderBrowserView::ShowReadProgress() {
  if (!read_->running() || progress_) return;
  progress_ = new AddingFilesDialog(this);
  progress_->SetText(AppMessage(str::kAddingFilesFrom, {QString::fromStdU16String(selected_)}).toStdU16String());
  connect(progress_, &AddingFilesDialog::cancelRequested, this, [this] { CancelRead(); });
  // Only shown, not pumped: the window's own event loop runs on while the thread reads.
  ShowModalProgress(*progress_);
}

void FolderBrowserView::FolderArrived(std::unique_ptr<RenameFolder> folder) {
  EndWaiting();
  // The list changed by another hand since the click (files dropped or added, a rename):
  // the later act wins, as a later click does.
  if (folder && panel_.document().listingChanges() == listingChangesAtRead_) {
    const WaitCursor wait;
    RenameList& list = panel_.document().ChangeListings();
    if (!keepList_) list.ClearList();
    AddReadFolderFiles(list, std::move(folder), u"", u"");
    list.RematchAll();
    panel_.RefreshList();
  }
}

// Cancel gives the read up: the list and its rows stay as they were before the click,
// and the read's result is dropped whenever it comes. The clicked folder stays selected in
// the tree and first among the recent folders, as that is where the user went.
void FolderBrowserView::CancelRead() {
  read_->Abandon();
  EndWaiting();
}

void FolderBrowserView::EndWaiting() {
  progressDelay_.stop();
  if (progress_) {
    progress_->hide();
    progress_->deleteLater();  // it may be in its own Cancel handler
    progress_ = nullptr;
  }
  waitCursor_.reset();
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
