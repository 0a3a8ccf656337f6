/*
 * Ties renaming to the undo journal in both directions. During a rename, JournalingMonitor opens
 * the journal before the first move, records each move's result and reports cancellation once a
 * record has failed; Finish then closes it. For undo, UndoJournalIntoList runs the journal
 * backwards through a collector that notes each successful move, then rebuilds the list from those
 * notes.
 */
#include "renamelist/journaled_rename.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/file_system_calls.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// Collects the names given back while passing everything on.
class RestoreCollector final : public RenameMonitor {
 public:
  RestoreCollector(RenameMonitor& shown, std::vector<RestoredName>& restored) : shown_(shown), restored_(restored) {}
  void SetText(std::u16string_view text) override { shown_.SetText(text); }
  bool Cancelled() override { return shown_.Cancelled(); }
  void Begin(std::size_t total) override { shown_.Begin(total); }
  void Step() override { shown_.Step(); }
  bool ContinueAfterFailure(std::u16string_view fromPath, std::u16string_view errorText) override {
    return shown_.ContinueAfterFailure(fromPath, errorText);
  }
  void AfterMove(std::size_t index, const PlannedMove& move, const MoveResult& result) override {
    shown_.AfterMove(index, move, result);
    // An undo move goes from the new name back to the old one.
    if (result.ok()) restored_.push_back({std::u16string(move.folderPath), std::u16string(move.newName)});
  }

 private:
  RenameMonitor& shown_;
  std::vector<RestoredName>& restored_;
};

}  // namespace

bool JournalingMonitor::Cancelled() {
  // The shown monitor is asked on every call, even after the journal has failed. Without an open
  // journal its answer alone counts.
  const bool cancelled = shown_.Cancelled();
  return cancelled || (journal_ && journal_->error() != 0);
}

bool JournalingMonitor::BeforeMoves(const MovePlan& plan) {
  std::optional<StartedRun> started = history_.StartRun(run_, plan, startError_, journalPath_);
  // On refusal the shown monitor never hears of the plan; StartRun has the error and path members
  // to fill in.
  if (!started) return false;
  journal_ = std::move(started->journal);
  return shown_.BeforeMoves(plan);
}

void JournalingMonitor::AfterMove(std::size_t index, const PlannedMove& move, const MoveResult& result) {
  // The record is made before the shown monitor hears of the move, so the journal does not wait
  // for the display.
  if (journal_) journal_->Record(index, result);
  shown_.AfterMove(index, move, result);
}

int JournalingMonitor::Finish() {
  if (!journal_) return 0;
  const int error = journal_->Finish();
  // Dropping the writer makes a second call return 0, so the caller must keep the first result.
  journal_.reset();
  return error;
}

ListUndoResult UndoJournalIntoList(RenameList& list, const std::string& journalPath, RenameMonitor& monitor) {
  ListUndoResult result;
  list.ClearList();
  RestoreCollector collector(monitor, result.restored);
  result.journal = UndoFromJournal(journalPath, collector);
  // The list holds files or folders, never both: files win when a rename held both.
  bool anyFile = false, anyFolder = false;
  for (const RestoredName& restored : result.restored) {
    struct stat status {};
    // Joined without a separator, as the folder path already ends in "/". A name that cannot be
    // looked up has no say in the kind of list.
    const std::string path = Utf16ToUtf8(restored.folderPath + restored.name);
    if (ActiveFileSystemCalls().LinkStatus(AT_FDCWD, path.c_str(), &status) != 0) continue;
    (S_ISDIR(status.st_mode) ? anyFolder : anyFile) = true;
  }
  // Two files and one folder give a list of files; one folder alone gives folders; nothing found
  // gives files.
  list.PrepareFor(anyFolder && !anyFile ? EntryKind::Folders : EntryKind::Files);
  // The folders' listings are read once each, after every move back.
  std::vector<std::pair<RenameFolder*, const RestoredName*>> found;
  found.reserve(result.restored.size());
  for (const RestoredName& restored : result.restored) {
    RenameFolder& folder = list.FindOrAddFolder(restored.folderPath);
    // The pointers into `result.restored` stay valid because that vector no longer grows.
    found.emplace_back(&folder, &restored);
  }
  for (auto& [folder, restored] : found) {
    if (!folder->hasListing) list.ReadListing(*folder);
  }
  for (auto& [folder, restored] : found) {
    RenameFile* entry = list.FindEntry(*folder, restored->name);
    // When both kinds were restored, the folders fail this test and are not included.
    if (entry && entry->isFolder == list.holdsFolders()) entry->excluded = false;
  }
  list.RematchAll();
  return result;
}

}  // namespace velorin
