#include "app/listview/photo_date_reader.h"

#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_set>

#include "engine/photo_time.h"

namespace velorin {
namespace {

// Results go back in batches: often enough that the rows on screen fill in at once, not
// so often that 100,000 files make 100,000 calls on the window's thread.
constexpr std::size_t kBatchSize = 64;
constexpr std::chrono::milliseconds kBatchTime{40};

}  // namespace

// What the reading thread shares with the reader. The thread may outlive the reader (a
// read that never returns from a dead mount), so it holds this, not the reader.
struct PhotoDateReader::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<PhotoDateRequest> first;
  std::deque<PhotoDateRequest> later;
  std::unordered_set<std::uint64_t> taken;  // ids read or being read since the last Clear
  bool started = false;
  bool stop = false;
  QObject* context = nullptr;  // null once the reader is gone
  Deliver deliver;
  PhotoTimeReader read;

  // The next request not read yet, the first ones before the others.
  std::optional<PhotoDateRequest> Take() {
    for (std::deque<PhotoDateRequest>* queue : {&first, &later}) {
      while (!queue->empty()) {
        PhotoDateRequest request = std::move(queue->front());
        queue->pop_front();
        if (taken.insert(request.id).second) return request;
      }
    }
    return std::nullopt;
  }

  // Called with the mutex held; the thread starts with the first request.
  void StartOnce(const std::shared_ptr<Shared>& self) {
    if (started || (first.empty() && later.empty())) return;
    std::thread(&Shared::Run, self).detach();
    started = true;
  }

  // Called with the mutex held, so the reader cannot go away meanwhile.
  void Post(std::vector<PhotoDateResult>& batch) {
    if (context && !batch.empty()) {
      QMetaObject::invokeMethod(
          context, [deliver = deliver, results = std::move(batch)]() mutable { deliver(std::move(results)); },
          Qt::QueuedConnection);
    }
    batch.clear();
  }

  static void Run(const std::shared_ptr<Shared>& shared) {
    Shared& s = *shared;
    std::vector<PhotoDateResult> batch;
    auto sent = std::chrono::steady_clock::now();
    for (;;) {
      std::optional<PhotoDateRequest> next;
      {
        std::unique_lock lock(s.mutex);
        for (;;) {
          if (s.stop) return;
          next = s.Take();
          if (next || !batch.empty()) break;
          s.wake.wait(lock);
        }
        const auto now = std::chrono::steady_clock::now();
        // Nothing more to read, a full batch, or one that waited long enough goes back.
        if (!next || batch.size() >= kBatchSize || now - sent >= kBatchTime) {
          s.Post(batch);
          sent = now;
        }
      }
      if (!next) continue;
      std::optional<FileTicks> time;
      try {
        time = s.read(next->path);
      } catch (const std::bad_alloc&) {
        // Out of memory for one file's read: it shows no date rather than end the program.
      }
      batch.push_back({next->id, time});
    }
  }
};

PhotoDateReader::PhotoDateReader(QObject& context, Deliver deliver, PhotoTimeReader reader)
    : shared_(std::make_shared<Shared>()) {
  shared_->context = &context;
  shared_->deliver = std::move(deliver);
  shared_->read = reader ? std::move(reader) : [](const std::u16string& path) { return ReadPhotoTime(path); };
}

PhotoDateReader::~PhotoDateReader() {
  const std::lock_guard lock(shared_->mutex);
  shared_->context = nullptr;
  shared_->stop = true;
  shared_->first.clear();
  shared_->later.clear();
  shared_->wake.notify_all();
}

void PhotoDateReader::ReadFirst(std::vector<PhotoDateRequest> requests) {
  const std::lock_guard lock(shared_->mutex);
  shared_->first.assign(std::make_move_iterator(requests.begin()), std::make_move_iterator(requests.end()));
  shared_->StartOnce(shared_);
  shared_->wake.notify_all();
}

void PhotoDateReader::ReadLater(std::vector<PhotoDateRequest> requests) {
  const std::lock_guard lock(shared_->mutex);
  for (PhotoDateRequest& request : requests) shared_->later.push_back(std::move(request));
  shared_->StartOnce(shared_);
  shared_->wake.notify_all();
}

void PhotoDateReader::Clear() {
  const std::lock_guard lock(shared_->mutex);
  shared_->first.clear();
  shared_->later.clear();
  shared_->taken.clear();
}

}  // namespace velorin
