#pragma once
// Reading one folder's entries with their sizes, times and flags, as the rename list
// needs them: every entry but "." and "..", dot-files included, symbolic links listed as
// themselves and never followed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_time.h"
#include "platform/folder_rules.h"

namespace velorin {

struct DirectoryEntry {
  std::u16string name;
  std::uint64_t size = 0;
  FileTicks modified = 0;
  // Birth time where the file system reports one, else the modification time.
  FileTicks created = 0;
  bool isDirectory = false;
  // No write permission bit is set (owner, group or others).
  bool readOnly = false;
  // Size, times and read-only were looked at (statx). A listing that takes only what the
  // folder read gives (Examination::OnlyUnknownTypes) leaves this false for most entries.
  bool examined = true;
};

// How much of each entry a folder read looks at.
enum class Examination {
  Every,  // statx of every entry: sizes, times and read-only come with the listing
  // Names and types from the folder read alone; only an entry whose type the file
  // system did not give (DT_UNKNOWN) is examined. The rest wait for ExamineEntries.
  OnlyUnknownTypes,
};

struct DirectoryListing {
  bool ok = false;
  int error = 0;                        // errno when the folder could not be opened or read
  std::vector<DirectoryEntry> entries;  // in the order the file system returns them
  FolderNameRules rules;                // of the folder's file system
  FolderIdentity identity;
};

// folderPath is engine text (converted to the file's own bytes), of any length; a
// trailing "/" is fine. The folder is opened through the system-call seam.
// An entry that vanishes between listing and examining it is left out; one that cannot
// be examined otherwise is listed with the type the listing gave and no size or times.
DirectoryListing ReadDirectory(std::u16string_view folderPath);

// What the caller already knows of some entries, such as the files it has just renamed
// (a rename keeps size, times and permissions): fills `entry` for the name and returns
// true, and the entry is then not examined again. An entry whose type no longer agrees
// with what the folder says is examined all the same.
using KnownEntry = std::function<bool(std::u16string_view name, DirectoryEntry& entry)>;
DirectoryListing ReadDirectory(std::u16string_view folderPath, const KnownEntry& known);

// Takes the entries of a folder one by one as they are read, so that a caller keeping
// them in a form of its own never holds two lists of a large folder at once.
class DirectoryEntrySink {
 public:
  virtual ~DirectoryEntrySink() = default;
  // Before the first entry: the number of entries the folder's size suggests.
  virtual void Expect(std::size_t /*count*/) {}
  virtual void Take(DirectoryEntry&& entry) = 0;
};

// ReadDirectory handing the entries to `sink` in the order the file system returns them;
// `entries` of the result stays empty. When the result is not ok, the entries taken so
// far are not the whole folder: the caller drops them.
DirectoryListing ReadDirectory(std::u16string_view folderPath, const KnownEntry& known, DirectoryEntrySink& sink,
                               Examination examination = Examination::Every);

// Examines entries of one folder by name, with the results ReadDirectory gives them:
// `done(i, error, entry)` for each names[i], with error 0 and entry filled (name left
// empty, `examined` set), ENOENT when the entry is gone, or another errno (entry then
// holds no size or times). Many names are examined on several threads at once, so
// `done` is called from them side by side, each index once. Returns 0, or the errno of
// a folder that cannot be opened; nothing is examined then.
using ExaminedEntry = std::function<void(std::size_t index, int error, const DirectoryEntry& entry)>;
int ExamineEntries(std::u16string_view folderPath, std::span<const std::u16string_view> names,
                   const ExaminedEntry& done);

// Looks the names up in the folder on several threads at once and forgets the answers,
// so that the renames about to follow find their entries in the kernel's caches. A
// rename looks its source up while it holds the folder's lock, one rename after another;
// on a disk file system a cold lookup reads the inode from the disk there, and on a
// share it costs a round trip. In a folder held in memory (FolderHeldInMemory) nothing
// is done. Entries that cannot be looked up are left for the renames to find out about.
void PreloadEntries(std::u16string_view folderPath, std::span<const std::u16string_view> names);

// The folder is on a file system held in memory (tmpfs, ramfs), where every entry is in
// the kernel's caches already; false also when the folder cannot be opened.
bool FolderHeldInMemory(std::u16string_view folderPath);

}  // namespace velorin
