#include "app/folders/background_folder_read.h"

#include <QMetaObject>
#include <mutex>
#include <thread>

namespace velorin {

// Where a reading thread hands its result back: this object while it lives. The thread
// may outlive it (a read that never returns keeps its thread until the program ends), so
// it holds this box and its own copies of the reader and the path, nothing of the window.
struct BackgroundFolderRead::Mailbox {
  std::mutex mutex;
  BackgroundFolderRead* owner = nullptr;
};

BackgroundFolderRead::BackgroundFolderRead(FolderFilesReader reader,
                                           std::function<void(std::unique_ptr<RenameFolder>)> arrived, QObject* parent)
    : QObject(parent), reader_(std::move(reader)), arrived_(std::move(arrived)), mailbox_(std::make_shared<Mailbox>()) {
  mailbox_->owner = this;
}

BackgroundFolderRead::~BackgroundFolderRead() {
  const std::lock_guard lock(mailbox_->mutex);
  mailbox_->owner = nullptr;
}

void BackgroundFolderRead::Start(std::u16string path) {
  const quint64 id = nextId_++;
  wanted_ = id;
  // Detached: a thread waiting on a dead mount must not be joined when the window closes.
  std::thread([mailbox = mailbox_, reader = reader_, path = std::move(path), id] {
    // Shared, so that the queued call stays copyable; whoever drops the call last frees it.
    auto folder = std::make_shared<std::unique_ptr<RenameFolder>>(reader(path));
    const std::lock_guard lock(mailbox->mutex);
    if (!mailbox->owner) return;
    // Queued with the owner as context: Qt drops the call if the owner is deleted first.
    QMetaObject::invokeMethod(
        mailbox->owner, [owner = mailbox->owner, id, folder] { owner->Arrive(id, std::move(*folder)); },
        Qt::QueuedConnection);
  }).detach();
}

void BackgroundFolderRead::Arrive(quint64 id, std::unique_ptr<RenameFolder> folder) {
  if (id != wanted_) return;  // a later read, or none, is wanted now
  wanted_ = 0;
  arrived_(std::move(folder));
}

}  // namespace velorin
