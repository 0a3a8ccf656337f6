#include "app/listview/photo_date_reader.h"

#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "engine/photo_time.h"

namespace velorin {
namespace {

// Results go back in batches: at once when the rows on screen are read, else every 40 ms,
// so that the window repaints a few times while 10,000 files are read, not 10,000 times.
constexpr std::chrono::milliseconds kBatchTime{40};
// Most of a read is waiting on the file system: a few reads at a time finish sooner, on
// a disk or a share more so than on a fast local disk.
constexpr unsigned kMaxThreads = 4;

}  // namespace

// What the reading thread shares with the reader. The thread may outlive the reader (a
// read that never returns from a dead mount), so it holds this, not the reader.
struct PhotoDateReader::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<PhotoDateRequest> first;
  std::deque<PhotoDateRequest> later;
  std::unordered_set<std::uint64_t> taken;  // ids read or being read since the last Clear
  unsigned threads = 0;
  bool started = false;
  bool stop = false;
  QObject* context = nullptr;  // null once the reader is gone
  Deliver deliver;
  PhotoTimeReader read;

  // The next request not read yet, the first ones before the others; `isFirst` tells
  // which it was.
  std::optional<PhotoDateRequest> Take(bool& isFirst) {
    for (std::deque<PhotoDateRequest>* queue : {&first, &later}) {
      while (!queue->empty()) {
        PhotoDateRequest request = std::move(queue->front());
        queue->pop_front();
        isFirst = queue == &first;
        if (taken.insert(request.id).second) return request;
      }
    }
    return std::nullopt;
  }

  // Called with the mutex held; the thread starts with the first request.
  void StartOnce(const std::shared_ptr<Shared>& self) {
    if (started || (first.empty() && later.empty())) return;
    started = true;
    for (unsigned t = 0; t < threads; ++t) {
      try {
        std::thread(&Shared::Run, self).detach();
      } catch (const std::system_error&) {
        if (t == 0) started = false;  // none to be had now: the next request tries again
        return;
      }
    }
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
    bool batchHasFirst = false;
    auto sent = std::chrono::steady_clock::now();
    for (;;) {
      std::optional<PhotoDateRequest> next;
      bool isFirst = false;
      {
        std::unique_lock lock(s.mutex);
        for (;;) {
          if (s.stop) return;
          next = s.Take(isFirst);
          if (next || !batch.empty()) break;
          s.wake.wait(lock);
        }
        const auto now = std::chrono::steady_clock::now();
        // Nothing more to read, the rows on screen done, or a batch that waited long
        // enough goes back.
        if (!next || (batchHasFirst && !isFirst) || now - sent >= kBatchTime) {
          s.Post(batch);
          batchHasFirst = false;
          sent = now;
        }
      }
      batchHasFirst = batchHasFirst || isFirst;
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

PhotoDateReader::PhotoDateReader(QObject& context, Deliver deliver, PhotoTimeReader reader, unsigned threads)
    : shared_(std::make_shared<Shared>()) {
  shared_->threads = threads > 0 ? threads : std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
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
