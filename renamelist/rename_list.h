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
#include "engine/pattern_matcher.h"
#include "engine/rename_command.h"
#include "platform/directory.h"
#include "renamelist/rename_folder.h"

namespace velorin {

// The rules a list works by: the main program folds case and formats dates by the
// user's locale, the shell library by the classic one.
struct RenameListRules {
  CaseRules caseRules = CaseRules::User();
  AutoTextRules autoText{CaseRules::User(), TimeLocale::User()};
  // Renames that go round (a to b, b to a) are made through a temporary name instead of
  // being a clash (NameExists), as names typed one by one need.
  bool cyclesThroughTemporaryNames = false;

  static RenameListRules Classic() {
    return {CaseRules::Classic(), AutoTextRules{CaseRules::Classic(), TimeLocale::Classic()}};
  }
};

class RenameList {
 public:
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

  bool RematchAll();
  // The folder at `path`, or the one already in the list that is the same folder by
  // another path (a symbolic link); a new one, without a listing, otherwise.
  RenameFolder& FindOrAddFolder(std::u16string_view path);
  // `known` (optional) tells what is known of entries without examining them again.
  void ReadListing(RenameFolder& folder, const KnownEntry& known = nullptr);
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
  void ExcludeSelected(std::span<RenameFile* const> entries);
  void ExcludeMatched();
  void ExcludeUnmatched();
  void ExcludeUnchanged();

  // Preview and validation.
  void ValidateCommand(const NameParts& newParts);
  void UpdatePreview();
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

  std::map<std::u16string, std::unique_ptr<RenameFolder>> folders;  // by folder key (its path)
  RenameStatus overallStatus = RenameStatus::Ready;  // Pending (0) stands for mixed problems
  bool hasRenames = false;
  bool hasChanges = false;
  bool hasReadOnly = false;
  bool holdsFolders = false;
  NameParts parts;
  bool commandValid = true;
  std::u16string commandError;

 private:
  void FindCycles(RenameFolder& folder, std::span<const std::int32_t> target);
  std::u16string FreeTemporaryName(const RenameFolder& folder,
                                   const std::unordered_set<std::u16string_view>& newNames);
  void ComputeNewNames();
  void ComputeNewName(RenameFile& entry);
  void MarkInvalid();
  void Summarise();
  void RemoveEmptyFolders();
  // The index of `name` in the folder's listing by its file system's rules, or -1.
  std::int32_t FindIndex(const RenameFolder& folder, std::u16string_view name) const;
  // The folder of the list with that identity, or null.
  RenameFolder* FolderByIdentity(const FolderIdentity& identity);

  RenameListRules rules_;
  PatternMatcher matcher_;
  std::mt19937_64 temporaryNames_{std::random_device{}()};
  // The keys of the folders by device and inode, to find one reached by another path.
  std::unordered_map<FolderIdentity, std::u16string, FolderIdentityHash> keyByIdentity_;
};

}  // namespace velorin
