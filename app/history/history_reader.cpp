/*
 * Starts a detached thread for each read and brings the answer back to the reader's own thread as
 * a queued call. A request takes the next number of its kind, and the Take methods compare it with
 * the latest before they store the answer and signal.
 */
#include "app/history/history_reader.h"

#include <mutex>
#include <thread>

namespace velorin {

// The mutex guards the pointer, which is null once the reader is gone.
struct HistoryReader::Mailbox {
  std::mutex mutex;
  HistoryReader* reader = nullptr;
};

HistoryReader::HistoryReader(RunHistory history, QObject* parent)
    : QObject(parent), history_(std::move(history)), mailbox_(std::make_shared<Mailbox>()) {
  mailbox_->reader = this;
}

// Waits for a thread that is posting at this moment. Qt drops calls still queued for a destroyed
// object.
HistoryReader::~HistoryReader() {
  const std::lock_guard lock(mailbox_->mutex);
  mailbox_->reader = nullptr;
}

void HistoryReader::ReadRuns() {
  const std::uint64_t request = ++runsAsked_;
  // Captured by value, so the thread touches no member of the reader.
  std::thread([mailbox = mailbox_, history = history_, request] {
    std::vector<HistoryEntry> runs = history.Read();
    // Locked after the read, so a slow disk does not hold up the destructor.
    const std::lock_guard lock(mailbox->mutex);
    if (!mailbox->reader) return;
    QMetaObject::invokeMethod(
        mailbox->reader,
        [reader = mailbox->reader, request, runs = std::move(runs)]() mutable {
          reader->TakeRuns(request, std::move(runs));
        },
        Qt::QueuedConnection);
  }).detach();
}

void HistoryReader::ReadPreview(std::uint64_t id, std::string path) {
  const std::uint64_t request = ++previewAsked_;
  std::thread([mailbox = mailbox_, path = std::move(path), request, id] {
    UndoPreview preview = PreviewUndo(path);
    const std::lock_guard lock(mailbox->mutex);
    if (!mailbox->reader) return;
    QMetaObject::invokeMethod(
        mailbox->reader,
        [reader = mailbox->reader, request, id, preview = std::move(preview)]() mutable {
          reader->TakePreview(request, id, std::move(preview));
        },
        Qt::QueuedConnection);
  }).detach();
}

void HistoryReader::TakeRuns(std::uint64_t request, std::vector<HistoryEntry> runs) {
  if (request != runsAsked_) return;  // a newer read is under way
  runsArrived_ = request;
  runs_ = std::move(runs);
  Q_EMIT runsRead();
}

void HistoryReader::TakePreview(std::uint64_t request, std::uint64_t id, UndoPreview preview) {
  if (request != previewAsked_) return;
  previewArrived_ = request;
  previewRun_ = id;
  preview_ = std::move(preview);
  Q_EMIT previewRead();
}

}  // namespace velorin
