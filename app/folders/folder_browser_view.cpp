#include "app/folders/folder_browser_view.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>

#include "app/commandpanel/command_panel.h"
#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/main/context_menus.h"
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

std::u16string DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty() || !QFileInfo(documents).isDir()) return {};
  return documents.toStdU16String();
}

bool IsNetworkPath(std::u16string_view path) {
  if (path.starts_with(u"//")) return true;
  const auto colon = path.find(u"://");
  return colon != std::u16string_view::npos && colon > 0 && path.substr(0, colon).find(u'/') == std::u16string_view::npos;
}

FolderBrowserView::FolderBrowserView(CommandPanel& panel, RecentFolderList& recentFolders, ContextMenus& menus,
                                     QWidget* parent)
    : QFrame(parent), panel_(panel), recentFolders_(recentFolders), menus_(menus) {
  setObjectName(QStringLiteral("folderBrowser"));
  setAccessibleName(AppText(str::kFolderPaneName));
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  SetHelpContext(this, help::kFolderTree);
}

bool FolderBrowserView::SelectPath(std::u16string_view path) {
  if (path.empty()) return false;
  // Folder names are bytes here: work on the losslessly converted path, not on QString.
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(Utf16ToUtf8(path), error).lexically_normal();
  if (error || !std::filesystem::is_directory(folder, error)) return false;
  selected_ = WithSlash(Utf8ToUtf16(folder.string()));
  return true;
}

void FolderBrowserView::ReadFolder(bool keepList) {
  RenameList& list = panel_.list();
  if (!keepList) list.ClearList();
  if (!selected_.empty()) {
    AddFolderContents(list, selected_, 0, u"", u"");
    list.RematchAll();
  }
  panel_.RefreshList();
}

bool FolderBrowserView::OpenClickedFolder(std::u16string_view path, bool keepList) {
  if (!SelectPath(path)) return false;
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
  settings.SetString(names::kLastFolder, IsNetworkPath(selected_) ? std::u16string() : selected_);
}

void FolderBrowserView::AddFiles() {}

void FolderBrowserView::AddFolders() {}

void FolderBrowserView::Explore() {
  if (selected_.empty()) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(Utf16ToUtf8(selected_).c_str())));
}

void FolderBrowserView::RefreshSelected() {}

void FolderBrowserView::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint where = event->reason() == QContextMenuEvent::Keyboard ? ContextMenus::KeyboardPosition(this)
                                                                       : event->globalPos();
  menus_.folderMenu()->exec(where);
}

}  // namespace velorin
