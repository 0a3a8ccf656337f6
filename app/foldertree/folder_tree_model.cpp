/*
 * Holds the folder tree as nodes owned by their parents and gives Qt indexes that carry node
 * pointers. Refresh copies a folder's path and id to a detached thread, which reads the subfolders
 * and posts the result through the mailbox; Merge then runs on the model's own thread, finds the
 * node again by id and fits the names in. An id is not given out twice, so a result for a folder
 * that has since left the tree finds nothing. Whatever changes a child list must renumber its
 * rows, since indexes are built from them, and must take nodes out of the id map before destroying
 * them.
 */
#include "app/foldertree/folder_tree_model.h"

#include <QApplication>
#include <QIcon>
#include <QMetaObject>
#include <QStyle>
#include <algorithm>
#include <mutex>
#include <thread>

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

// Where a listing thread hands its result back: the model while it lives. The thread
// may outlive the model (a listing that never returns from a dead mount), so it holds
// this box, not the model.
struct FolderTreeModel::Mailbox {
  // Guards `model`, which the destructor clears while listing threads may be about to use it.
  std::mutex mutex;
  FolderTreeModel* model = nullptr;
};

namespace {

QString Q(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

std::u16string ChildPath(const std::u16string& parent, const std::u16string& name) {
  return parent == u"/" ? u"/" + name : parent + u"/" + name;
}

// Names equal but for case are ordered by their code units, so "Docs" comes before "docs" and two
// different names never tie; the sorted check and the insertion place both rely on one fixed
// order.
bool NameBefore(const std::u16string& a, const std::u16string& b) {
  const int order = QString::compare(Q(a), Q(b), Qt::CaseInsensitive);
  return order != 0 ? order < 0 : a < b;
}

bool SameNameNoCase(const std::u16string& a, const std::u16string& b) {
  return QString::compare(Q(a), Q(b), Qt::CaseInsensitive) == 0;
}

// Whether `path` is `top` or lies inside it; `rest` is what follows.
bool Holds(std::u16string_view top, std::u16string_view path, std::u16string_view& rest) {
  // The root already ends in "/", so the general test below, which looks for a "/" after the
  // prefix, would not fit it.
  if (top == u"/") {
    if (!path.starts_with(u'/')) return false;
    rest = path.substr(1);
    return true;
  }
  if (!path.starts_with(top)) return false;
  if (path.size() == top.size()) {
    rest = {};
    return true;
  }
  // A shared prefix is not enough: "/media/usb2" starts with "/media/usb", but the next character
  // is "2", so it lies outside.
  if (path[top.size()] != u'/') return false;
  rest = path.substr(top.size() + 1);
  return true;
}

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
  return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}

QIcon IconOf(const FolderNode& node) {
  switch (node.kind) {
    case FolderKind::Home: return ThemeIcon("user-home", QStyle::SP_DirHomeIcon);
    case FolderKind::Desktop: return ThemeIcon("user-desktop", QStyle::SP_DesktopIcon);
    case FolderKind::Documents: return ThemeIcon("folder-documents", QStyle::SP_DirIcon);
    case FolderKind::Root: return ThemeIcon("drive-harddisk", QStyle::SP_DriveHDIcon);
    case FolderKind::Volume: return ThemeIcon("drive-removable-media", QStyle::SP_DriveFDIcon);
    case FolderKind::Folder: break;
  }
  // Plain folders alone change their icon with expansion; the top folders returned above keep
  // theirs.
  return node.expanded ? ThemeIcon("folder-open", QStyle::SP_DirOpenIcon) : ThemeIcon("folder", QStyle::SP_DirIcon);
}

// Must follow each insertion, removal or sort of the children, because IndexOf trusts `row`
// without searching for the node.
void Renumber(FolderNode& node) {
  for (std::size_t index = 0; index < node.children.size(); ++index)
    node.children[index]->row = static_cast<int>(index);
}

}  // namespace

// The length is counted in UTF-16 units: a name of 259 is shown, one of 260 is replaced by the
// notice. The tooltip still gives the full path.
QString FolderDisplayText(std::u16string_view name) {
  return name.size() > kLongestShownName ? AppText(str::kNameTooLong) : Q(name);
}

FolderTreeModel::FolderTreeModel(QObject* parent)
    : QAbstractItemModel(parent),
      reader_([](const std::u16string& path) { return ReadSubfolders(path); }),
      mailbox_(std::make_shared<Mailbox>()) {
  mailbox_->model = this;
}

FolderTreeModel::~FolderTreeModel() {
  // Waits for a thread that is just posting its result, then makes later ones find null and drop
  // theirs. A slow read does not hold this up, as the reader runs without the lock.
  const std::lock_guard lock(mailbox_->mutex);
  mailbox_->model = nullptr;
}

void FolderTreeModel::SetTopFolders(const std::vector<TopFolder>& folders) {
  beginResetModel();
  // The id map holds plain pointers, so entries go before clear() destroys the nodes; listings
  // still under way for them are then ignored by Merge.
  for (const auto& child : root_.children) Forget(child.get());
  root_.children.clear();
  for (const TopFolder& folder : folders) {
    auto node = std::make_unique<FolderNode>();
    node->path = folder.path;
    node->name = folder.path;
    node->label = folder.label;
    node->kind = folder.kind;
    node->parent = &root_;
    // Numbering goes on across resets, so a late listing cannot land on a new folder that took
    // over an old id.
    node->id = nextId_++;
    nodes_[node->id] = node.get();
    root_.children.push_back(std::move(node));
  }
  Renumber(root_);
  endResetModel();
}

// An invalid index stands for the hidden root, as Qt's model convention has it, so callers get a
// node in either case.
FolderNode* FolderTreeModel::NodeOf(const QModelIndex& index) const {
  return index.isValid() ? static_cast<FolderNode*>(index.internalPointer()) : const_cast<FolderNode*>(&root_);
}

QModelIndex FolderTreeModel::IndexOf(const FolderNode* node) const {
  if (!node || node == &root_) return {};
  return createIndex(node->row, 0, const_cast<FolderNode*>(node));
}

// Takes the node and its whole subtree out of the id map without freeing anything; the caller
// destroys the node afterwards.
void FolderTreeModel::Forget(FolderNode* node) {
  nodes_.erase(node->id);
  for (const auto& child : node->children) Forget(child.get());
}

// The caller announces the row to the views with beginInsertRows and endInsertRows, and gives a
// `row` from 0 to the number of children. The new node starts unlisted.
FolderNode* FolderTreeModel::AddChild(FolderNode* parent, std::u16string name, int row) {
  auto node = std::make_unique<FolderNode>();
  node->path = ChildPath(parent->path, name);
  node->name = std::move(name);
  node->parent = parent;
  node->id = nextId_++;
  FolderNode* added = node.get();
  nodes_[added->id] = added;
  parent->children.insert(parent->children.begin() + row, std::move(node));
  Renumber(*parent);
  return added;
}

void FolderTreeModel::Refresh(const QModelIndex& index) {
  FolderNode* node = NodeOf(index);
  // The hidden root has no path to read. A folder being listed is left alone, so a second call
  // before Merge starts no second thread.
  if (node == &root_ || node->state == FolderNode::State::Listing) return;
  node->state = FolderNode::State::Listing;
  // The thread gets copies of all it needs, since the node, and even the model, may be gone before
  // the reader returns.
  std::thread([mailbox = mailbox_, reader = reader_, path = node->path, id = node->id] {
    SubfolderListing listing = reader(path);
    // Held over both the check and the post, so the model cannot be destroyed in between. Once
    // posted, the call is dropped by Qt if the model is destroyed before it runs.
    const std::lock_guard lock(mailbox->mutex);
    if (!mailbox->model) return;
    QMetaObject::invokeMethod(
        mailbox->model,
        [model = mailbox->model, id, listing = std::move(listing)]() mutable { model->Merge(id, std::move(listing)); },
        Qt::QueuedConnection);
  }).detach();
}

bool FolderTreeModel::IsListing(const QModelIndex& index) const {
  return NodeOf(index)->state == FolderNode::State::Listing;
}

// Kept folders keep their nodes, and with them their own subfolders, expansion and the indexes the
// views hold; rebuilding the list would lose these.
void FolderTreeModel::Merge(quint64 id, SubfolderListing listing) {
  const auto found = nodes_.find(id);
  if (found == nodes_.end()) return;  // removed from the tree meanwhile
  FolderNode* node = found->second;
  node->state = FolderNode::State::Listed;
  const QModelIndex parentIndex = IndexOf(node);

  // A folder that cannot be read shows no subfolders.
  if (!listing.ok) listing.names.clear();
  // `seen` marks the children matched by the new listing. Each can be matched once, and those left
  // unmarked are removed below.
  for (const auto& child : node->children) child->seen = false;
  std::vector<std::u16string> added;
  for (std::u16string& name : listing.names) {
    auto same = std::find_if(node->children.begin(), node->children.end(),
                             [&name](const auto& child) { return !child->seen && child->name == name; });
    if (same == node->children.end()) {
      // An item made for a path typed in another case, on a file system that ignores case.
      same = std::find_if(node->children.begin(), node->children.end(), [&name](const auto& child) {
        // Limited to unlisted items, and tried only after an exact match failed: with an unlisted
        // "music" in the tree and "Music" in the listing, the item is kept and takes the listed
        // spelling.
        return !child->seen && child->state == FolderNode::State::Unlisted && SameNameNoCase(child->name, name);
      });
      if (same != node->children.end()) {
        (*same)->name = name;
        (*same)->path = ChildPath(node->path, name);
      }
    }
    if (same != node->children.end()) {
      (*same)->seen = true;
    } else {
      added.push_back(std::move(name));
    }
  }
  // Goes from the last row to the first, so a removal does not shift the rows still to be checked.
  for (int row = static_cast<int>(node->children.size()) - 1; row >= 0; --row) {
    FolderNode* child = node->children[static_cast<std::size_t>(row)].get();
    if (child->seen) continue;
    beginRemoveRows(parentIndex, row, row);
    // Must come before the erase, which destroys the child.
    Forget(child);
    node->children.erase(node->children.begin() + row);
    Renumber(*node);
    endRemoveRows();
  }
  if (!added.empty()) {
    const int first = static_cast<int>(node->children.size());
    // New folders go in as one block at the end: with 3 children kept and 2 added, rows 3 to 4 are
    // announced. SortChildren then moves them to their places. An empty block would be an invalid
    // range, hence the check above.
    beginInsertRows(parentIndex, first, first + static_cast<int>(added.size()) - 1);
    for (std::u16string& name : added) AddChild(node, std::move(name), static_cast<int>(node->children.size()));
    endInsertRows();
  }
  SortChildren(node);
  // Until now the expand button was a guess; a folder found to be empty loses it here.
  node->hasChildren = !node->children.empty();
  if (parentIndex.isValid()) Q_EMIT dataChanged(parentIndex, parentIndex);
  Q_EMIT listingMerged(parentIndex);
}

void FolderTreeModel::SortChildren(FolderNode* node) {
  auto& children = node->children;
  const bool sorted = std::is_sorted(children.begin(), children.end(),
                                     [](const auto& a, const auto& b) { return NameBefore(a->name, b->name); });
  // Skips the layout signals, which make views lay out again, when the order is already right.
  if (sorted) return;
  const QModelIndex parentIndex = IndexOf(node);
  Q_EMIT layoutAboutToBeChanged({QPersistentModelIndex(parentIndex)});
  // Taken after the signal above, because views may create persistent indexes in answer to it. The
  // list covers the whole model; indexes in other folders come out with the row they had.
  const QModelIndexList before = persistentIndexList();
  std::vector<FolderNode*> moved;
  // Remembers the nodes themselves, as the old row numbers mean nothing after the sort. Sorting
  // moves the owning pointers, not the nodes, so these addresses stay good.
  for (const QModelIndex& index : before) moved.push_back(NodeOf(index));
  std::stable_sort(children.begin(), children.end(),
                   [](const auto& a, const auto& b) { return NameBefore(a->name, b->name); });
  Renumber(*node);
  QModelIndexList after;
  for (std::size_t i = 0; i < moved.size(); ++i)
    after.push_back(createIndex(moved[i]->row, before[static_cast<qsizetype>(i)].column(), moved[i]));
  changePersistentIndexList(before, after);
  Q_EMIT layoutChanged({QPersistentModelIndex(parentIndex)});
}

// Finds the top folder first, then walks down one name at a time, comparing names exactly. With
// `create`, missing items are added without touching the disk or the parent's state, so a later
// listing can still confirm or remove them.
QModelIndex FolderTreeModel::IndexForPath(std::u16string_view path, bool create) {
  while (path.size() > 1 && path.back() == u'/') path.remove_suffix(1);
  FolderNode* node = nullptr;
  std::u16string_view rest;
  for (const auto& top : root_.children) {
    std::u16string_view topRest;
    // The longest matching top folder wins: with "/" and "/home/u" both shown, "/home/u/music" is
    // found under "/home/u" with "music" left to walk.
    if (Holds(top->path, path, topRest) && (!node || top->path.size() > node->path.size())) {
      node = top.get();
      rest = topRest;
    }
  }
  if (!node) return {};
  while (!rest.empty()) {
    const auto slash = rest.find(u'/');
    const std::u16string_view name = rest.substr(0, slash);
    rest = slash == std::u16string_view::npos ? std::u16string_view() : rest.substr(slash + 1);
    // Passes over doubled slashes and "." steps, so "a//b/./c" leads to the same item as "a/b/c".
    if (name.empty() || name == u".") continue;
    const auto found = std::find_if(node->children.begin(), node->children.end(),
                                    [name](const auto& child) { return child->name == name; });
    if (found != node->children.end()) {
      node = found->get();
      continue;
    }
    if (!create) return {};
    const std::u16string childName(name);
    // The first child that sorts after the new name marks its place, which keeps the children in
    // the order SortChildren gives.
    const auto place = std::find_if(node->children.begin(), node->children.end(),
                                    [&childName](const auto& child) { return NameBefore(childName, child->name); });
    const int row = static_cast<int>(place - node->children.begin());
    beginInsertRows(IndexOf(node), row, row);
    node = AddChild(node, childName, row);
    endInsertRows();
  }
  return IndexOf(node);
}

std::u16string FolderTreeModel::PathOf(const QModelIndex& index) const {
  return index.isValid() ? NodeOf(index)->path : std::u16string();
}

FolderKind FolderTreeModel::KindOf(const QModelIndex& index) const { return NodeOf(index)->kind; }

void FolderTreeModel::SetExpanded(const QModelIndex& index, bool expanded) {
  if (!index.isValid()) return;
  NodeOf(index)->expanded = expanded;
  // The flag affects just the icon, so no other role is reported as changed.
  Q_EMIT dataChanged(index, index, {Qt::DecorationRole});
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
  const FolderNode* node = NodeOf(parent);
  if (column != 0 || row < 0 || row >= static_cast<int>(node->children.size())) return {};
  return createIndex(row, 0, node->children[static_cast<std::size_t>(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
  return child.isValid() ? IndexOf(NodeOf(child)->parent) : QModelIndex();
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
  // By Qt's convention children hang from column 0 alone.
  if (parent.column() > 0) return 0;
  return static_cast<int>(NodeOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex& /*parent*/) const { return 1; }

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const {
  const FolderNode* node = NodeOf(parent);
  // The second test covers items that IndexForPath put into a folder whose listing had come back
  // empty.
  return node == &root_ ? !node->children.empty() : (node->hasChildren || !node->children.empty());
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const FolderNode& node = *NodeOf(index);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return node.kind == FolderKind::Folder ? FolderDisplayText(node.name) : node.label;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: return Q(node.path);
    case Qt::DecorationRole: return IconOf(node);
    default: return {};
  }
}

Qt::ItemFlags FolderTreeModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace velorin
