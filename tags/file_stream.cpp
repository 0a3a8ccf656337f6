/*
 * Serves reads from two cached windows, one at each end of the file, and goes straight to the
 * descriptor for ranges that fit neither. The position lives in the object, so seeking costs no
 * system call.
 */
#include "tags/file_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace velorin::tags {

FileStream::FileStream(int fd, std::uint64_t size, std::string path)
    : fd_(fd), size_(static_cast<long>(size)), path_(std::move(path)) {}

FileStream::~FileStream() { close(fd_); }

void FileStream::seek(long offset, Position from) {
  const long base = from == Beginning ? 0 : from == Current ? position_ : size_;
  // Only the lower end is clamped; a position past the end is kept, and readBlock returns nothing
  // there.
  position_ = std::max(0L, base + offset);
}

bool FileStream::ReadAt(long position, char* out, long length) const {
  long done = 0;
  while (done < length) {
    const ssize_t n = pread(fd_, out + done, static_cast<std::size_t>(length - done), position + done);
    if (n < 0 && errno == EINTR) continue;
    // End of file before the full length counts as failure too, so callers never take a partly
    // filled buffer for a whole one.
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

const FileStream::Window* FileStream::WindowFor(long position, long length) {
  const long capacity = static_cast<long>(head_.bytes.size());
  Window* window = nullptr;
  if (position + length <= capacity) {
    window = &head_;
    window->start = 0;
  } else if (position >= size_ - capacity) {
    window = &tail_;
    window->start = std::max(0L, size_ - capacity);
  } else {
    return nullptr;
  }
  if (window->size < 0) {
    window->size = std::min(capacity, size_ - window->start);
    // Size 0 rather than -1 marks the window as tried, so a failed read is not repeated.
    if (!ReadAt(window->start, window->bytes.data(), window->size)) window->size = 0;
  }
  return window;
}

TagLib::ByteVector FileStream::readBlock(unsigned long length) {
  if (position_ >= size_ || length == 0) return {};
  const long count = static_cast<long>(std::min<unsigned long>(length, static_cast<unsigned long>(size_ - position_)));
  if (const Window* window = WindowFor(position_, count)) {
    // After a failed fill the difference can be negative, hence the clamp to 0.
    const long available = std::max(0L, std::min(count, window->start + window->size - position_));
    TagLib::ByteVector out(window->bytes.data() + (position_ - window->start), static_cast<unsigned int>(available));
    position_ += available;
    return out;
  }
  TagLib::ByteVector out(static_cast<unsigned int>(count), 0);
  if (!ReadAt(position_, out.data(), count)) return {};
  position_ += count;
  return out;
}

}  // namespace velorin::tags
