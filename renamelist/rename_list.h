#pragma once
// The rename list: the folders that have listed entries, each with its full directory
// listing, the current selector, and the preview's summary.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/auto_text.h"
#include "engine/new_name_source.h"
#include "engine/pattern_matcher.h"
#include "engine/rename_command.h"
#include "platform/directory.h"
#include "renamelist/rename_folder.h"

namespace velorin {

class ProgressMonitor;

// The rules a list works by: the main program folds case and formats dates by the
// user's locale, the shell library by the classic one.
struct RenameListRules {
  CaseRules caseRules = CaseRules::User();
  AutoTextRules autoText{CaseRules::User(), TimeLocale::User()};
  // Renames that go round (a to b, b to a) are made through a temporary name instead of
  // being a clash (NameExists), as names typed one by one need.
  bool cyclesThroughTemporaryNames = false;
  // How much of each entry a folder read looks at: names and types, the rest when
  // something asks (the results are the same), or everything at once.
  Examination examination = Examination::OnlyUnknownTypes;
  // How many threads the preview's passes over a large folder may use, the calling
  // thread among them: 0 for as many as the machine has cores (at most 8). The results
  // are the same with any number.
  unsigned threads = 0;

  static RenameListRules Classic() {
    return {CaseRules::Classic(), AutoTextRules{CaseRules::Classic(), TimeLocale::Classic()}};
  }
};

// The order of a listing: without regard to case, then by the exact text.
int CompareListedNames(const CaseRules& rules, std::u16string_view a, std::u16string_view b);

// The folder at `path` with its listing read and sorted as a list with these case rules
// sorts it, in no list. Reading waits on the file system and touches no list, so it may
// run on another thread while the list is in use; RenameList::AddReadFolder then takes it.
std::unique_ptr<RenameFolder> ReadFolderApart(std::u16string_view path, const CaseRules& rules);

// Examines the entries not examined yet (size, times, read-only), folder by folder in
// batches, as a folder read would have: an entry found gone leaves the list (not
// matched, excluded, vanished()), as a read of its folder now would not list it.
// Returns how many were found gone.
std::size_t ExamineEntries(std::span<RenameFile* const> entries);
// ExamineEntries of rows to show, then the rows of entries found gone are dropped.
void ExamineRows(std::vector<RenameFile*>& rows);

// What the list holds: files, or (after adding subfolders) folders, never both.
enum class EntryKind { Files, Folders };

class RenameList {
 public:
  using Folders = std::map<std::u16string, std::unique_ptr<RenameFolder>>;

  explicit RenameList(RenameListRules rules = {});
  RenameList(const RenameList&) = delete;
  RenameList& operator=(const RenameList&) = delete;

  const RenameListRules& rules() const { return rules_; }

  // The selector pattern and extension flag; call RematchAll afterwards.
  void SetPattern(std::u16string_view pattern, bool allowExtensionChanges);
  const PatternMatcher& matcher() const { return matcher_; }
  // Pattern, flag and parts of a command in one go: SetPattern + ValidateCommand.
  void SetSelector(const Selector& selector);
  Selector CurrentSelector() const;

  // Matches every listed entry again. When the command reads sizes or times, the matched
  // entries are examined here in one go, so an entry gone since the folder was read
  // leaves the list before anything counts it.
  bool RematchAll();
  // Examines every matched entry not examined yet (see ExamineEntries); returns how many
  // were found gone.
  std::size_t ExamineMatched();
  // The folder at `path`, or the one already in the list that is the same folder by
  // another path (a symbolic link); a new one, without a listing, otherwise.
  RenameFolder& FindOrAddFolder(std::u16string_view path);
  // `known` (optional) tells what is known of entries without examining them again.
  void ReadListing(RenameFolder& folder, const KnownEntry& known = nullptr);
  // A folder read apart (ReadFolderApart) joins the list, as FindOrAddFolder and
  // ReadListing would have put it there: the folder the list already has at that path or
  // identity is kept with its own listing; otherwise the read folder is added as it is.
  RenameFolder& AddReadFolder(std::unique_ptr<RenameFolder> read);
  // The entry of that name as the folder's file system sees it: the same bytes where
  // names are case-sensitive; without regard to case (the exact name first) where not.
  RenameFile* FindEntry(RenameFolder& folder, std::u16string_view name);
  // A folder on disk was renamed from `oldPath` to `newPath` (both ending in "/"): the
  // folders of the list inside it, and itself, take their new paths.
  void FolderRenamed(std::u16string_view oldPath, std::u16string_view newPath);
  // The order of a listing: without regard to case, then by the exact text.
  int CompareNames(std::u16string_view a, std::u16string_view b) const;
  // Whether two names of `folder` name the same entry there.
  bool SameName(const RenameFolder& folder, std::u16string_view a, std::u16string_view b) const;
  void ClearList();
  // Makes this (empty) list a working copy of `other`'s folders: every folder with its
  // whole listing, each entry with what the list knows of it (excluded, matched, indexes,
  // new name, status), the folders' counters, and whether it holds folders. Nothing is
  // read from disk; `other` is left as it is. Selector, parts and summary are not copied.
  void CopyListingsFrom(const RenameList& other);
  // Entries of `kind` are about to be listed: a list that holds the other kind is
  // emptied first. The adding functions call it.
  void PrepareFor(EntryKind kind);
  void ExcludeSelected(std::span<RenameFile* const> entries);
  void ExcludeMatched();
  void ExcludeUnmatched();
  void ExcludeUnchanged();

  // Where new names come from: the selector's parts, unless another source is set (a
  // regular expression); none goes back to the parts. The command is checked again; call
  // RematchAll afterwards, as the source has a say in which entries match.
  void SetNameSource(std::unique_ptr<NewNameSource> source);

  // Preview and validation.
  void ValidateCommand(const NameParts& newParts);
  // New names, statuses, rename order and summary from the command. With a monitor, what
  // the command reads from inside the files is read first (ReadContents); when the
  // monitor cancels, the preview ends there and returns false: names, statuses and
  // summary are still those of the last preview, only more contents are cached.
  bool UpdatePreview(ProgressMonitor* monitor = nullptr);
  // Reads the tags or photo dates the command reads for every matched entry that has not
  // read them yet, on threads of their own while `monitor` is asked whether to stop;
  // nothing else of the list changes, so a preview after it reads nothing. Returns false
  // when the monitor cancelled. A command that reads nothing from the files asks nothing.
  bool ReadContents(ProgressMonitor& monitor);
  // Statuses and rename order of one folder from the entries' new names (after a
  // folder's listing was read again, the rename re-validates that folder alone).
  void ValidateFolder(RenameFolder& folder);
  // Statuses, rename order and summary from the new names the entries hold, without
  // making them from the command: for names typed one by one (each matched entry's
  // `newName` set, its status Ready).
  void ValidateNewNames();
  // Numbers the matched entries in the given display order, then updates the preview.
  void Renumber(std::span<RenameFile* const> displayOrder);
  std::u16string DescribeStatus(const RenameFile& entry) const;
  // The reason text for an overall status other than Ready; empty for Ready.
  std::u16string ProblemText() const;

  // Every entry that is in the list, folder by folder and by key: the order the list
  // view starts from before it sorts.
  std::vector<RenameFile*> ListedEntries();

  // Whether the listed entries lie in more than one folder: rows then show their folder
  // and are ordered by it first.
  bool ListsSeveralFolders() const;

  // The folders that have entries in the list, by key (their paths). Which folders there
  // are is the list's to say; their entries may be changed through it.
  const Folders& folders() const { return folders_; }
  // The listed entries are folders (see PrepareFor).
  bool holdsFolders() const { return holdsFolders_; }

  // The command's parts, and whether they are valid (else the reason).
  const NameParts& parts() const { return parts_; }
  bool commandValid() const { return commandValid_; }
  const std::u16string& commandError() const { return commandError_; }

  // The summary of the last preview: Ready, the one problem every entry with a problem
  // has, or Mixed; whether anything is to be renamed, whether any matched entry changes
  // or is read-only. The last examines the matched entries it has not seen yet, so only
  // a caller that asks pays for it.
  RenameStatus overallStatus() const { return overallStatus_; }
  bool hasRenames() const { return hasRenames_; }
  bool hasChanges() const { return hasChanges_; }
  bool hasReadOnly();

 private:
  void FindCycles(RenameFolder& folder, std::span<const std::int32_t> target);
  std::u16string FreeTemporaryName(const RenameFolder& folder, const std::unordered_set<std::u16string_view>& newNames);
  void ComputeNewNames();
  // Reads the tags or photo times the command needs for every matched entry, many at
  // a time, before the names are made one by one.
  void ReadContentsAhead();
  // Whether the command's new names read sizes or times.
  bool ReadsAttributes();
  // The matched entries that have not read what `use` names.
  std::vector<RenameFile*> UnreadEntries(FileContentUse use);
  void ComputeNewName(RenameFile& entry);
  void MarkInvalid();
  void Summarise();
  void RemoveEmptyFolders();
  NewNameSource& nameSource() { return otherNames_ ? *otherNames_ : partsNames_; }
  // The index of `name` in the folder's listing by its file system's rules, or -1.
  // `near`: an index to look around first, where the name is likely to be. `bound`, when
  // given, is where the name is or would be in the listing.
  std::int32_t FindIndex(const RenameFolder& folder, std::u16string_view name, std::size_t near = SIZE_MAX,
                         std::size_t* bound = nullptr) const;
  // The folder of the list with that identity, or null.
  RenameFolder* FolderByIdentity(const FolderIdentity& identity);

  RenameListRules rules_;
  PatternMatcher matcher_;
  std::mt19937_64 temporaryNames_{std::random_device{}()};
  Folders folders_;
  bool holdsFolders_ = false;
  NameParts parts_;
  bool commandValid_ = true;
  std::u16string commandError_;
  RenameStatus overallStatus_ = RenameStatus::Ready;
  bool hasRenames_ = false;
  bool hasChanges_ = false;
  bool hasReadOnly_ = false;
  bool readOnlyKnown_ = true;  // else some matched entry was not examined when summarised
  PartsNameSource partsNames_{parts_, matcher_};
  std::unique_ptr<NewNameSource> otherNames_;
  // The keys of the folders by device and inode, to find one reached by another path.
  std::unordered_map<FolderIdentity, std::u16string, FolderIdentityHash> keyByIdentity_;
};

}  // namespace velorin
