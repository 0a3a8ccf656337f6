#pragma once
// Putting files and folders into the rename list.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "renamelist/progress.h"
#include "renamelist/rename_list.h"

namespace velorin {

inline constexpr int kUnlimitedDepth = -1;

// Clears `excluded` on the entries of one folder of the wanted kind that pass the
// filters (empty pattern: no filter). A list that held the other kind is emptied first
// (RenameList::PrepareFor); entries of the same kind stay, so subfolders of several
// folders can be listed together. Returns false when cancelled.
bool AddFromFolder(RenameList& list, std::u16string_view path, EntryKind kind, std::u16string_view include,
                   std::u16string_view exclude, ProgressMonitor* progress);

// The folder's files, and those of its subfolders down to `depth` levels
// (0: none, kUnlimitedDepth: all). Every visited subfolder gets a full listing.
// Returns false when cancelled; what was added so far stays.
bool AddFolderContents(RenameList& list, std::u16string_view path, int depth, std::u16string_view include,
                       std::u16string_view exclude, ProgressMonitor* progress = nullptr);

// AddFolderContents of one folder (depth 0) in two steps, so that the reading, which
// waits on the file system, can run on another thread while the list is in use: the
// folder is read with ReadFolderApart (rename_list.h), then this puts it in the list,
// which ends as AddFolderContents(list, path, 0, include, exclude) would leave it.
void AddReadFolderFiles(RenameList& list, std::unique_ptr<RenameFolder> read, std::u16string_view include,
                        std::u16string_view exclude);

// The direct subfolders of a folder; the list then holds folders only.
void AddSubfolders(RenameList& list, std::u16string_view path, std::u16string_view include,
                   std::u16string_view exclude);

// One full path: its file is listed when it exists and is not a folder.
void AddOnePath(RenameList& list, std::u16string_view path);

// Dropped paths: files are added, folders are not. At `progressThreshold` paths or more
// the progress monitor is used. Returns false when cancelled.
bool AddDroppedFiles(RenameList& list, std::span<const std::u16string> paths, ProgressMonitor* progress = nullptr,
                     size_t progressThreshold = 1000);

// Command-line paths: a bare name is looked up in the folder of the nearest preceding
// path that had one, else in the current directory.
void AddPaths(RenameList& list, std::span<const std::u16string> paths);

// The folders of the list that could not be read (`readError`): their entries are
// missing from it, which the caller must say.
std::vector<const RenameFolder*> UnreadFolders(const RenameList& list);

}  // namespace velorin
