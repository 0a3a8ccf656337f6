#include "renamelist/undo_preview.h"

#include <sys/stat.h>

#include <map>
#include <memory>
#include <optional>

#include "platform/durable_file.h"
#include "platform/file_move.h"
#include "platform/folder_rules.h"
#include "renamelist/journal_inference.h"
#include "renamelist/undo_journal.h"

namespace velorin {
namespace {

// The names on disk as they would be after the moves played so far, without making any:
// a path looked up is first followed back through the moves played (a folder moved
// takes everything inside it along), then looked at on disk.
class PlayedNames {
 public:
  // What is at `path` (no trailing "/"); false when nothing is.
  bool Status(std::u16string_view path, struct stat& status) {
    const std::optional<std::u16string> real = RealPath(path);
    if (!real) return false;
    const std::size_t slash = real->rfind(u'/');
    if (slash == std::u16string::npos || slash + 1 == real->size()) return false;
    const std::u16string parent = real->substr(0, slash + 1);
    auto& folder = folders_[parent];
    if (!folder) folder = std::make_unique<MoveFolder>(parent);
    return folder->Status(std::u16string_view(*real).substr(slash + 1), status) == 0;
  }

  // Plays the move of what is at `from` to the free name `to`.
  void Move(const std::u16string& from, const std::u16string& to) {
    const std::optional<std::u16string> real = RealPath(from);
    EraseInside(to);
    // What was looked up inside `from` is now inside `to`.
    const std::u16string inside = from + u'/';
    std::map<std::u16string, std::optional<std::u16string>> moved;
    for (auto it = overlay_.lower_bound(inside); it != overlay_.end() && it->first.starts_with(inside);) {
      moved.emplace(to + it->first.substr(from.size()), std::move(it->second));
      it = overlay_.erase(it);
    }
    overlay_.merge(moved);
    overlay_[to] = real;
    overlay_[from] = std::nullopt;
  }

  // Plays the removal of one name.
  void Remove(const std::u16string& path) {
    EraseInside(path);
    overlay_[path] = std::nullopt;
  }

 private:
  // Where the entry at `path` is on disk now; nothing when the moves played took it away.
  std::optional<std::u16string> RealPath(std::u16string_view path) const {
    if (const auto exact = overlay_.find(std::u16string(path)); exact != overlay_.end()) return exact->second;
    for (std::size_t slash = path.rfind(u'/'); slash != std::u16string_view::npos && slash > 0;
         slash = path.rfind(u'/', slash - 1)) {
      const auto above = overlay_.find(std::u16string(path.substr(0, slash)));
      if (above == overlay_.end()) continue;
      if (!above->second) return std::nullopt;
      return *above->second + std::u16string(path.substr(slash));
    }
    return std::u16string(path);
  }

  void EraseInside(const std::u16string& path) {
    const std::u16string inside = path + u'/';
    auto it = overlay_.lower_bound(inside);
    while (it != overlay_.end() && it->first.starts_with(inside)) it = overlay_.erase(it);
  }

  std::map<std::u16string, std::optional<std::u16string>> overlay_;  // played path -> where it is, or nothing
  std::map<std::u16string, std::unique_ptr<MoveFolder>> folders_;    // folders on disk held open
};

}  // namespace

UndoPreview PreviewUndo(const std::string& path) {
  UndoPreview preview;
  const std::optional<std::string> bytes = ReadOwnRegularFile(path, kMaxJournalBytes, preview.error);
  if (!bytes) return preview;
  std::optional<UndoJournal> journal = ParseUndoJournal(*bytes);
  if (!journal || journal->damaged) return preview;
  preview.readable = true;
  // The moves without a record are judged as undo judges them, before it moves anything.
  const UnrecordedMoves inferred = InferUnrecordedMoves(*journal);
  ApplyInference(*journal, inferred);
  for (const std::size_t i : inferred.unsure) {
    const JournalMove& move = journal->moves[i];
    preview.moves.push_back(
        UndoPreviewMove{journal->folders[move.folder], move.newName, move.oldName, MoveBackPreview::Unsure});
  }

  MovesBackJudge judge(*journal);
  PlayedNames names;
  for (std::size_t i = journal->moves.size(); i-- > 0;) {
    const JournalMove& move = journal->moves[i];
    if (journal->undoneAll || !MayNeedMoveBack(move, journal->ended)) continue;
    const std::u16string& folder = journal->folders[move.folder];
    const std::u16string newPath = folder + move.newName;
    const std::u16string oldPath = folder + move.oldName;
    struct stat atNew {
    }, atOld{}, atFolder{};
    const bool newThere = names.Status(newPath, atNew);
    const bool oldThere = names.Status(oldPath, atOld);
    const std::size_t freed = move.nameFreedBy;
    const auto there = [&](std::uint32_t f, std::u16string_view name) {
      struct stat status {};
      return names.Status(journal->folders[f] + std::u16string(name), status);
    };
    const bool freedBack = newThere && freed != kNoMove && judge.IsBack(freed, there);
    const MoveBackAction action =
        JudgeMoveBack(*journal, i, newThere ? &atNew : nullptr, oldThere ? &atOld : nullptr, freedBack);
    if (action == MoveBackAction::Skip) continue;
    UndoPreviewMove& shown = preview.moves.emplace_back(UndoPreviewMove{folder, move.newName, move.oldName});
    // A run may have gone through a symbolic link to its folder.
    const bool folderThere =
        folder == u"/" || (names.Status(std::u16string_view(folder).substr(0, folder.size() - 1), atFolder) &&
                           (S_ISDIR(atFolder.st_mode) || (S_ISLNK(atFolder.st_mode) && IdentityOfFolder(folder))));
    if (!folderThere) {
      shown.outcome = MoveBackPreview::FolderGone;
    } else if (action == MoveBackAction::FileGone) {
      shown.outcome = MoveBackPreview::FileGone;
    } else if (action == MoveBackAction::RemoveNewName) {
      names.Remove(newPath);
    } else if (!newThere) {
      shown.outcome = MoveBackPreview::FileGone;
    } else if (oldThere) {
      shown.outcome = MoveBackPreview::NameTaken;
    } else {
      names.Move(newPath, oldPath);
    }
  }
  return preview;
}

}  // namespace velorin
