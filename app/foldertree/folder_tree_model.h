#pragma once
// The folders of the folder tree, listed lazily: a folder's subfolders are read only
// when it is opened or refreshed, on a thread of their own, so a slow or dead mount never
// holds up the window; the listing is merged in when it arrives (folders kept, new ones
// added, vanished ones removed, all sorted by name without regard to case).
#include <QAbstractItemModel>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/foldertree/folder_node.h"
#include "app/foldertree/top_folders.h"
#include "platform/subfolders.h"

namespace velorin {

// Reads the subfolders of a folder; called on a thread of its own. Tests give one that
// takes its time.
using FolderReader = std::function<SubfolderListing(const std::u16string& path)>;

// Names longer than this are not shown; the tree says "*** Name too long ***".
inline constexpr std::size_t kLongestShownName = 259;
// What the tree shows for a folder name.
QString FolderDisplayText(std::u16string_view name);

class FolderTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  explicit FolderTreeModel(QObject* parent = nullptr);
  ~FolderTreeModel() override;

  void SetReader(FolderReader reader) { reader_ = std::move(reader); }
  void SetTopFolders(const std::vector<TopFolder>& folders);

  // Reads the folder's subfolders again, in the background; a folder already being read
  // is not read twice at once.
  void Refresh(const QModelIndex& index);
  bool IsListing(const QModelIndex& index) const;
  // The item of a folder, under the top folder whose path holds it most closely. With
  // `create`, items missing on the way are made (nothing is read for that); otherwise
  // an invalid index when the folder is not shown.
  QModelIndex IndexForPath(std::u16string_view path, bool create);
  std::u16string PathOf(const QModelIndex& index) const;
  FolderKind KindOf(const QModelIndex& index) const;
  void SetExpanded(const QModelIndex& index, bool expanded);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 Q_SIGNALS:
  // A folder's new listing has been merged in.
  void listingMerged(const QModelIndex& index);

 private:
  struct Mailbox;

  FolderNode* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const FolderNode* node) const;
  FolderNode* AddChild(FolderNode* parent, std::u16string name, int row);
  void Forget(FolderNode* node);
  void Merge(quint64 id, SubfolderListing listing);
  void SortChildren(FolderNode* node);

  FolderReader reader_;
  FolderNode root_;
  std::unordered_map<quint64, FolderNode*> nodes_;
  quint64 nextId_ = 1;
  std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace velorin
