#pragma once
// Reads the run history and the undo preview of one run on threads of their own, so a
// long history or a run of many files never holds the window up. The newest request of
// each kind wins: an answer to an older one is dropped when it arrives.
#include <QObject>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "renamelist/run_history.h"
#include "renamelist/undo_preview.h"

namespace velorin {

class HistoryReader : public QObject {
  Q_OBJECT

 public:
  explicit HistoryReader(RunHistory history, QObject* parent = nullptr);
  ~HistoryReader() override;

  // Reads every run of the history; `runsRead` follows, runs() then holds them.
  void ReadRuns();
  // Judges what undo of run `id` (its journal at `path`) would do; `previewRead`
  // follows, preview() then holds it.
  void ReadPreview(std::uint64_t id, std::string path);

  const std::vector<HistoryEntry>& runs() const { return runs_; }
  std::uint64_t previewRun() const { return previewRun_; }
  const UndoPreview& preview() const { return preview_; }
  // Whether an answer asked for has not arrived yet.
  bool reading() const { return runsArrived_ != runsAsked_ || previewArrived_ != previewAsked_; }

 Q_SIGNALS:
  void runsRead();
  void previewRead();

 private:
  // Where a reading thread hands its answer back: the reader while it lives. A thread
  // may outlive the reader (a journal on a mount that hangs), so it holds this box.
  struct Mailbox;

  void TakeRuns(std::uint64_t request, std::vector<HistoryEntry> runs);
  void TakePreview(std::uint64_t request, std::uint64_t id, UndoPreview preview);

  RunHistory history_;
  std::shared_ptr<Mailbox> mailbox_;
  std::uint64_t runsAsked_ = 0;
  std::uint64_t runsArrived_ = 0;
  std::uint64_t previewAsked_ = 0;
  std::uint64_t previewArrived_ = 0;
  std::vector<HistoryEntry> runs_;
  std::uint64_t previewRun_ = 0;
  UndoPreview preview_;
};

}  // namespace velorin
