/*
 * Fills the rename list by clearing the excluded flag on entries of folder listings. The public
 * functions first prepare or clear the list for one kind of entry, then find the folder, read its
 * listing if it has none, and mark entries either through the name filters or by exact path.
 * Preparing must come first, since it may empty the list and take folders with it. Flags are
 * cleared here and never set, so successive additions accumulate.
 */
#include "renamelist/adding.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/text_format.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// An empty pattern means no filter; filters compare the whole name.
struct NameFilter {
  // The has flags record which patterns were given, so that an empty one is not consulted in
  // Passes.
  NameFilter(const CaseRules& rules, std::u16string_view include, std::u16string_view exclude)
      : includeMatcher(rules), excludeMatcher(rules), hasInclude(!include.empty()), hasExclude(!exclude.empty()) {
    includeMatcher.allowExtensionChanges = true;
    excludeMatcher.allowExtensionChanges = true;
    includeMatcher.SetPattern(include);
    excludeMatcher.SetPattern(exclude);
  }
  bool Passes(std::u16string_view name) const {
    if (hasInclude && !includeMatcher.PatternMatches(name)) return false;
    // Exclusion wins: a name that matches both patterns is rejected.
    return !(hasExclude && excludeMatcher.PatternMatches(name));
  }
  PatternMatcher includeMatcher;
  PatternMatcher excludeMatcher;
  bool hasInclude;
  bool hasExclude;
};

RenameFolder& FolderWithListing(RenameList& list, std::u16string_view path) {
  RenameFolder& folder = list.FindOrAddFolder(path);
  // A folder that already has a listing is not read again, which keeps the flags cleared by
  // earlier additions.
  if (!folder.hasListing) list.ReadListing(folder);
  return folder;
}

// Clears `excluded` on the folder's entries of `kind` that pass the filters.
bool ListEntries(RenameList& list, RenameFolder& folder, EntryKind kind, std::u16string_view include,
                 std::u16string_view exclude, ProgressMonitor* progress) {
  if (progress) progress->SetText(FormatMessageText(u"Adding files from '%1'.", {folder.path}));
  const NameFilter filter(list.rules().caseRules, include, exclude);
  const bool wantFolders = kind == EntryKind::Folders;
  for (RenameFile& entry : folder.listing) {
    // Entries already listed fail the first test and skip the pattern match. Those the filters
    // reject keep their present state.
    if (entry.excluded && entry.isFolder == wantFolders && filter.Passes(entry.name)) entry.excluded = false;
    // Asked after the entry is handled, so a cancelled run leaves the entries cleared so far in
    // the list.
    if (progress && progress->Cancelled()) return false;
  }
  return true;
}

bool Recurse(RenameList& list, std::u16string_view path, int depth, const NameFilter& filter,
             std::u16string_view include, std::u16string_view exclude, ProgressMonitor* progress) {
  // Lists this folder's files and also makes sure its listing is read, which the subfolder loop
  // below relies on.
  if (!AddFromFolder(list, path, EntryKind::Files, include, exclude, progress)) return false;
  if (depth == 0) return true;
  RenameFolder& folder = list.FindOrAddFolder(path);
  // Subfolder names are copied first: visiting them adds folders to the list.
  std::vector<std::u16string> subfolders;
  for (const RenameFile& entry : folder.listing) {
    // The filters are not applied to subfolder names: a pattern such as "*.txt" limits the files,
    // not the folders visited. The trailing slash keeps the path in the form the folder paths here
    // use.
    if (entry.isFolder) subfolders.push_back(folder.path + entry.name + u"/");
  }
  // Depth 0 has returned above, so below 1 means negative, and unlimited stays unlimited.
  // Otherwise it counts down: 2 visits subfolders with 1, and theirs with 0.
  const int next = depth < 1 ? kUnlimitedDepth : depth - 1;
  for (const std::u16string& subfolder : subfolders) {
    if (!Recurse(list, subfolder, next, filter, include, exclude, progress)) return false;
  }
  return true;
}

std::u16string CurrentDirectory() {
  // Of any length: the C library finds a path the system call cannot return.
  char* found = getcwd(nullptr, 0);
  if (!found) return {};
  std::u16string path = Utf8ToUtf16(found);
  // Given a null buffer, getcwd allocates the result itself, so it must be released with free.
  free(found);
  // The root folder already ends in a slash; other paths get one added.
  if (path.empty() || path.back() != u'/') path.push_back(u'/');
  return path;
}

void ListFile(RenameList& list, RenameFolder& folder, std::u16string_view name) {
  RenameFile* entry = list.FindEntry(folder, name);
  // A name that is not found, or that belongs to a folder, is passed over silently.
  if (entry && !entry->isFolder) entry->excluded = false;
}

}  // namespace

bool AddFromFolder(RenameList& list, std::u16string_view path, EntryKind kind, std::u16string_view include,
                   std::u16string_view exclude, ProgressMonitor* progress) {
  list.PrepareFor(kind);
  return ListEntries(list, FolderWithListing(list, path), kind, include, exclude, progress);
}

bool AddFolderContents(RenameList& list, std::u16string_view path, int depth, std::u16string_view include,
                       std::u16string_view exclude, ProgressMonitor* progress) {
  list.PrepareFor(EntryKind::Files);
  const NameFilter filter(list.rules().caseRules, include, exclude);
  // At depth 0 no monitor is handed on, so a single folder shows no progress and cannot be
  // cancelled.
  return Recurse(list, path, depth, filter, include, exclude, depth != 0 ? progress : nullptr);
}

void AddReadFolderFiles(RenameList& list, std::unique_ptr<RenameFolder> read, std::u16string_view include,
                        std::u16string_view exclude) {
  list.PrepareFor(EntryKind::Files);
  // Ownership of the folder moves into the list before its entries are filtered. With no monitor
  // there is no cancelling, so the result is ignored.
  ListEntries(list, list.AddReadFolder(std::move(read)), EntryKind::Files, include, exclude, nullptr);
}

void AddSubfolders(RenameList& list, std::u16string_view path, std::u16string_view include,
                   std::u16string_view exclude) {
  // AddFromFolder alone would keep subfolders listed earlier; clearing first leaves those of this
  // one folder.
  list.ClearList();
  AddFromFolder(list, path, EntryKind::Folders, include, exclude, nullptr);
}

void AddOnePath(RenameList& list, std::u16string_view path) {
  list.PrepareFor(EntryKind::Files);
  const size_t slash = path.rfind(u'/');
  if (slash == std::u16string_view::npos) return;
  // The slash stays with the folder: "/a/b.txt" splits into "/a/" and "b.txt". A path with no
  // slash has been ignored above.
  RenameFolder& folder = FolderWithListing(list, path.substr(0, slash + 1));
  ListFile(list, folder, path.substr(slash + 1));
}

bool AddDroppedFiles(RenameList& list, std::span<const std::u16string> paths, ProgressMonitor* progress,
                     size_t progressThreshold) {
  // AddOnePath prepares the list too, but this call also covers an empty set of paths.
  list.PrepareFor(EntryKind::Files);
  ProgressMonitor* shown = paths.size() >= progressThreshold ? progress : nullptr;
  if (shown) shown->SetText(u"Adding files");
  for (const std::u16string& path : paths) {
    // Asked before each path, so the ones already handled stay listed after a cancel.
    if (shown && shown->Cancelled()) return false;
    AddOnePath(list, path);
  }
  return true;
}

void AddPaths(RenameList& list, std::span<const std::u16string> paths) {
  list.PrepareFor(EntryKind::Files);
  // The folder for bare names, carried from one path to the next: after "/a/x.txt", the name
  // "y.txt" is looked up in "/a/".
  RenameFolder* current = nullptr;
  for (const std::u16string& path : paths) {
    const size_t slash = path.rfind(u'/');
    std::u16string_view name = path;
    if (slash != std::u16string::npos) {
      current = &FolderWithListing(list, std::u16string_view(path).substr(0, slash + 1));
      name = std::u16string_view(path).substr(slash + 1);
    } else if (!current) {
      const std::u16string cwd = CurrentDirectory();
      // current stays null here, so the next bare name asks for the working folder again. Once
      // found, that folder serves later bare names until a path with a slash replaces it.
      if (cwd.empty()) continue;
      current = &FolderWithListing(list, cwd);
    }
    ListFile(list, *current, name);
  }
}

std::vector<const RenameFolder*> UnreadFolders(const RenameList& list) {
  std::vector<const RenameFolder*> unread;
  for (const auto& [key, folder] : list.folders()) {
    // The pointers are borrowed from the list, which keeps ownership; they must not be used after
    // it drops those folders.
    if (folder->readError != 0) unread.push_back(folder.get());
  }
  return unread;
}

}  // namespace velorin
