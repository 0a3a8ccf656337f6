#pragma once
// Reads the dates photos were taken on threads of its own, for the rename list's Date
// Taken column: a slow disk or a dead mount never holds up the window. What is asked for
// first (the rows on screen) is read first; results go back in small batches, queued to
// the thread of the object that asked, and only while that object's reader lives.
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_time.h"

namespace velorin {

// Reads one file's photo time; runs on the reading thread. Tests give one that takes its
// time or counts its calls.
using PhotoTimeReader = std::function<std::optional<FileTicks>(const std::u16string& path)>;

struct PhotoDateRequest {
  std::uint64_t id = 0;  // the asker's name for the entry; results carry it back
  std::u16string path;
};

struct PhotoDateResult {
  std::uint64_t id = 0;
  std::optional<FileTicks> time;
};

class PhotoDateReader {
 public:
  using Deliver = std::function<void(std::vector<PhotoDateResult>)>;

  // `deliver` runs on `context`'s thread, never after this reader is destroyed. Reads
  // run on `threads` threads (0: one per core, at most 4), started by the first request.
  PhotoDateReader(QObject& context, Deliver deliver, PhotoTimeReader reader = {}, unsigned threads = 0);
  // A read under way finishes on its own thread; its result is dropped.
  ~PhotoDateReader();
  PhotoDateReader(const PhotoDateReader&) = delete;
  PhotoDateReader& operator=(const PhotoDateReader&) = delete;

  // What is read before anything else, in place of what was asked first before (the rows
  // that scrolled away fall back to their place among the others).
  void ReadFirst(std::vector<PhotoDateRequest> requests);
  // Read after the first ones, in this order. An id asked for twice is read once.
  void ReadLater(std::vector<PhotoDateRequest> requests);
  // Forgets every request not read yet (the rows were replaced).
  void Clear();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace velorin
