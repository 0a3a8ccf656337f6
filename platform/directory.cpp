#include "platform/directory.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <liburing.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/path_open.h"
#include "platform/utf.h"

namespace velorin {
namespace {

constexpr unsigned kStatxMask = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_BTIME;
constexpr int kStatxFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT;

// Entries are examined a batch at a time. A full batch means a large folder: from then
// on its batches go to the kernel through io_uring, which examines the entries on worker
// threads side by side instead of one system call after another.
constexpr std::size_t kBatch = 256;

// ExamineEntries: at most this many threads, each with at least this many entries.
constexpr std::size_t kMaxExamineThreads = 8;
constexpr std::size_t kEntriesPerThread = 2048;
// PreloadEntries: at least this many lookups per thread.
constexpr std::size_t kLookupsPerThread = 512;

// Most names are plain ASCII: widen those directly, without the general decoder.
std::u16string NameText(const char* name) {
  const std::string_view bytes(name);
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return Utf8ToUtf16(bytes);
  }
  return std::u16string(bytes.begin(), bytes.end());
}

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

class DirCloser {
 public:
  explicit DirCloser(DIR* dir) : dir_(dir) {}
  ~DirCloser() { closedir(dir_); }
  DirCloser(const DirCloser&) = delete;
  DirCloser& operator=(const DirCloser&) = delete;

 private:
  DIR* dir_;
};

void FillFromStatx(const struct statx& info, DirectoryEntry& entry) {
  entry.isDirectory = S_ISDIR(info.stx_mode);
  entry.readOnly = (info.stx_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  entry.size = entry.isDirectory ? 0 : info.stx_size;
  entry.modified = FileTicksFromStatx(info.stx_mtime);
  entry.created = (info.stx_mask & STATX_BTIME) ? FileTicksFromStatx(info.stx_btime) : entry.modified;
  entry.examined = true;
}

// An io_uring of its own for one folder read; none when the system refuses one (an old
// kernel, io_uring switched off): the batches are then examined one call at a time.
class Ring {
 public:
  static std::unique_ptr<Ring> Open() {
    std::unique_ptr<Ring> ring(new Ring);
    if (io_uring_queue_init(kBatch, &ring->ring_, 0) != 0) return nullptr;
    ring->open_ = true;
    ring->slots_ = std::make_unique<std::array<struct statx, kBatch>>();
    return ring;
  }
  Ring(const Ring&) = delete;
  Ring& operator=(const Ring&) = delete;
  ~Ring() {
    if (open_) io_uring_queue_exit(&ring_);
  }

  // statx of `count` (at most kBatch) names relative to `folder`: `infos` and `results`
  // (0 or the errno value) of each. False when the ring failed; nothing can be said of
  // the results then, and the ring is not to be used again.
  bool Statx(int folder, const char* const* names, std::size_t count, struct statx* infos, int* results) {
    for (std::size_t i = 0; i < count; ++i) {
      io_uring_sqe* sqe = io_uring_get_sqe(&ring_);
      if (!sqe) return false;
      io_uring_prep_statx(sqe, folder, names[i], kStatxFlags, kStatxMask, &(*slots_)[i]);
      io_uring_sqe_set_data64(sqe, i);
    }
    const int submitted = io_uring_submit(&ring_);
    if (submitted <= 0) return false;
    const auto inFlight = static_cast<std::size_t>(submitted);
    for (std::size_t done = 0; done < inFlight;) {
      io_uring_cqe* cqe = nullptr;
      const int waited = io_uring_wait_cqe(&ring_, &cqe);
      if (waited == -EINTR || waited == -EAGAIN) continue;
      if (waited != 0) {
        // Requests still under way would write into the slots after they were freed:
        // they are left to the kernel instead.
        static_cast<void>(slots_.release());
        return false;
      }
      unsigned head = 0, seen = 0;
      io_uring_for_each_cqe(&ring_, head, cqe) {
        const auto i = static_cast<std::size_t>(io_uring_cqe_get_data64(cqe));
        if (i < count) results[i] = cqe->res < 0 ? -cqe->res : 0;
        ++seen;
      }
      io_uring_cq_advance(&ring_, seen);
      done += seen;
    }
    if (inFlight != count) return false;
    std::copy_n(slots_->begin(), count, infos);
    return true;
  }

 private:
  Ring() = default;
  io_uring ring_{};
  bool open_ = false;
  std::unique_ptr<std::array<struct statx, kBatch>> slots_;  // where the kernel writes
};

// statx of `count` (at most kBatch) names relative to `folder`: through `ring` while it
// works, else one call after another, with the same results.
void StatxBatch(int folder, std::unique_ptr<Ring>& ring, const char* const* names, std::size_t count,
                struct statx* infos, int* results) {
  if (ring && !ring->Statx(folder, names, count, infos, results)) ring.reset();
  if (ring) return;
  for (std::size_t k = 0; k < count; ++k) {
    results[k] = statx(folder, names[k], kStatxFlags, kStatxMask, &infos[k]) == 0 ? 0 : errno;
  }
}

// The entries read but not yet examined and handed over, in the order read.
class Batch {
 public:
  struct Item {
    DirectoryEntry entry;
    unsigned char type = DT_UNKNOWN;  // as readdir gave it
    bool known = false;               // filled by the caller's KnownEntry: not examined
  };

  Batch() { bytes_.reserve(kBatch * 64); }

  void Add(const char* name, DirectoryEntry&& entry, unsigned char type, bool known) {
    if (!known) {
      offsets_[examined_++] = bytes_.size();
      bytes_ += name;
      bytes_ += '\0';
    }
    items_.push_back(Item{std::move(entry), type, known});
  }
  std::size_t size() const { return items_.size(); }
  bool full() const { return items_.size() == kBatch; }

  // Examines the entries, through `ring` when there is one, and hands them over.
  void Flush(int folder, std::unique_ptr<Ring>& ring, DirectoryEntrySink& sink) {
    std::array<const char*, kBatch> names;
    for (std::size_t k = 0; k < examined_; ++k) names[k] = bytes_.data() + offsets_[k];
    StatxBatch(folder, ring, names.data(), examined_, infos_.data(), results_.data());
    std::size_t k = 0;
    for (Item& item : items_) {
      if (item.known) {
        sink.Take(std::move(item.entry));
        continue;
      }
      const std::size_t at = k++;
      if (results_[at] == 0) {
        FillFromStatx(infos_[at], item.entry);
      } else if (results_[at] == ENOENT) {
        continue;  // gone since the folder was read
      } else {
        item.entry.isDirectory = item.type == DT_DIR;
      }
      sink.Take(std::move(item.entry));
    }
    items_.clear();
    bytes_.clear();
    examined_ = 0;
  }

 private:
  std::vector<Item> items_;
  std::string bytes_;  // the names to examine, each ending in a zero
  std::array<std::size_t, kBatch> offsets_{};
  std::array<struct statx, kBatch> infos_{};
  std::array<int, kBatch> results_{};
  std::size_t examined_ = 0;
};

class EntryVector final : public DirectoryEntrySink {
 public:
  explicit EntryVector(std::vector<DirectoryEntry>& entries) : entries_(entries) {}
  void Expect(std::size_t count) override { entries_.reserve(count); }
  void Take(DirectoryEntry&& entry) override { entries_.push_back(std::move(entry)); }

 private:
  std::vector<DirectoryEntry>& entries_;
};

}  // namespace

DirectoryListing ReadDirectory(std::u16string_view folderPath) { return ReadDirectory(folderPath, nullptr); }

DirectoryListing ReadDirectory(std::u16string_view folderPath, const KnownEntry& known) {
  std::vector<DirectoryEntry> entries;
  EntryVector sink(entries);
  DirectoryListing listing = ReadDirectory(folderPath, known, sink);
  if (listing.ok) listing.entries = std::move(entries);
  return listing;
}

DirectoryListing ReadDirectory(std::u16string_view folderPath, const KnownEntry& known, DirectoryEntrySink& sink,
                               Examination examination) {
  DirectoryListing listing;
  const std::string path = Utf16ToUtf8(folderPath);
  int fd = -1;
  if ((listing.error = OpenPath(path, O_RDONLY | O_DIRECTORY, fd)) != 0) return listing;
  listing.rules = NameRulesOf(fd);
  DIR* dir = fdopendir(fd);
  if (!dir) {
    listing.error = errno;
    close(fd);
    return listing;
  }
  DirCloser closer(dir);
  // The folder's size hints at its number of entries (tmpfs counts 20 bytes for each,
  // other file systems more): room for them all at once spares growing the list again
  // and again. The hint is capped, as some file systems count whole name lengths.
  struct stat folderStatus {};
  std::size_t expected = 64;
  if (fstat(fd, &folderStatus) == 0) listing.identity = {folderStatus.st_dev, folderStatus.st_ino};
  if (folderStatus.st_size > 0) {
    expected = std::clamp<std::size_t>(static_cast<std::size_t>(folderStatus.st_size) / 20, 64, std::size_t{1} << 17);
  }
  sink.Expect(expected);
  Batch batch;
  std::unique_ptr<Ring> ring;
  bool ringTried = false;
  for (;;) {
    errno = 0;
    const dirent* found = readdir(dir);
    if (!found) {
      if (errno != 0) {
        listing.error = errno;
        return listing;
      }
      break;
    }
    if (IsDotOrDotDot(found->d_name)) continue;
    DirectoryEntry entry;
    entry.name = NameText(found->d_name);
    bool isKnown = known && known(entry.name, entry) &&
                   (found->d_type == DT_UNKNOWN || (found->d_type == DT_DIR) == entry.isDirectory);
    if (!isKnown && examination == Examination::OnlyUnknownTypes && found->d_type != DT_UNKNOWN) {
      // The type is all a listing needs at first; the rest is examined when asked for.
      entry.isDirectory = found->d_type == DT_DIR;
      entry.examined = false;
      isKnown = true;
    }
    batch.Add(found->d_name, std::move(entry), found->d_type, isKnown);
    if (batch.full()) {
      if (!ringTried) {
        ring = Ring::Open();
        ringTried = true;
      }
      batch.Flush(fd, ring, sink);
    }
  }
  batch.Flush(fd, ring, sink);
  listing.ok = true;
  return listing;
}

namespace {

// Calls work(begin, end) for runs of [0, count) side by side, this thread taking the
// first run: at most kMaxExamineThreads, each with at least `perThread` entries.
template <typename Work>
void InRunsOnThreads(std::size_t count, std::size_t perThread, const Work& work) {
  const std::size_t threads = std::min<std::size_t>(
      {kMaxExamineThreads, std::max(1u, std::thread::hardware_concurrency()), (count + perThread - 1) / perThread});
  if (threads <= 1) {
    work(std::size_t{0}, count);
    return;
  }
  std::vector<std::thread> workers;
  workers.reserve(threads - 1);
  const std::size_t run = (count + threads - 1) / threads;
  for (std::size_t t = 1; t < threads; ++t) {
    workers.emplace_back(work, std::min(count, t * run), std::min(count, (t + 1) * run));
  }
  work(std::size_t{0}, std::min(count, run));
  for (std::thread& worker : workers) worker.join();
}

// statx of names[begin, end) in `folder`: done(i, error, info) for each, error 0 or errno.
template <typename Done>
void StatxNames(int folder, std::span<const std::u16string_view> names, std::size_t begin, std::size_t end,
                unsigned mask, const Done& done) {
  std::string bytes;
  struct statx info;
  for (std::size_t i = begin; i < end; ++i) {
    bytes.clear();
    AppendUtf8(bytes, names[i]);
    done(i, statx(folder, bytes.c_str(), kStatxFlags, mask, &info) == 0 ? 0 : errno, info);
  }
}

bool HeldInMemory(int folder) {
  struct statfs info {};
  if (fstatfs(folder, &info) != 0) return false;
  return info.f_type == TMPFS_MAGIC || info.f_type == RAMFS_MAGIC;
}

}  // namespace

int ExamineEntries(std::u16string_view folderPath, std::span<const std::u16string_view> names,
                   const ExaminedEntry& done) {
  if (names.empty()) return 0;
  int fd = -1;
  if (const int error = OpenPath(Utf16ToUtf8(folderPath), O_PATH | O_DIRECTORY, fd); error != 0) return error;
  const OpenDescriptor folder(fd);
  // Many entries are shared out among threads, each examining its own run with plain
  // statx calls: on warm caches these scale with the threads, where io_uring's workers
  // took as long as one thread and three times its CPU time (100,000 entries on tmpfs);
  // on a cold disk each thread waits on its own reads.
  InRunsOnThreads(names.size(), kEntriesPerThread, [&](std::size_t begin, std::size_t end) {
    StatxNames(folder.get(), names, begin, end, kStatxMask, [&](std::size_t i, int error, const struct statx& info) {
      DirectoryEntry entry;
      if (error == 0) FillFromStatx(info, entry);
      done(i, error, entry);
    });
  });
  return 0;
}

bool FolderHeldInMemory(std::u16string_view folderPath) {
  int fd = -1;
  if (OpenPath(Utf16ToUtf8(folderPath), O_PATH | O_DIRECTORY, fd) != 0) return false;
  const OpenDescriptor folder(fd);
  return HeldInMemory(folder.get());
}

void PreloadEntries(std::u16string_view folderPath, std::span<const std::u16string_view> names) {
  if (names.empty()) return;
  int fd = -1;
  if (OpenPath(Utf16ToUtf8(folderPath), O_PATH | O_DIRECTORY, fd) != 0) return;
  const OpenDescriptor folder(fd);
  if (HeldInMemory(folder.get())) return;
  // Callers hand over a few thousand names at a time: each thread takes a few hundred.
  // Only the lookups matter: they bring the entries and their inodes into the caches.
  InRunsOnThreads(names.size(), kLookupsPerThread, [&](std::size_t begin, std::size_t end) {
    StatxNames(folder.get(), names, begin, end, STATX_TYPE, [](std::size_t, int, const struct statx&) {});
  });
}

}  // namespace velorin
