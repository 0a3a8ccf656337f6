/*
 * Copies bytes out of memory or an open file after a range check, and assembles integers of a
 * fixed byte order. FileSource changes its window inside const reads, so threads sharing one
 * object need their own locking.
 */
#include "engine/byte_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace velorin {

bool SpanSource::ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) const {
  if (!Holds(offset, count)) return false;
  if (count) std::memcpy(out, bytes_.data() + offset, count);
  return true;
}

bool FileSource::ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) const {
  if (!Holds(offset, count)) return false;
  if (count > window_.size()) return ReadFile(offset, out, count);
  if (offset < windowStart_ || offset + count > windowStart_ + windowSize_) {
    // The window starts at the requested offset and is cut at the file's end: offset 4500 of 5000
    // loads 500 bytes.
    const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(window_.size(), size_ - offset));
    // A failed read may have overwritten part of the buffer, so the window counts as empty until
    // the read succeeds.
    windowSize_ = 0;
    if (!ReadFile(offset, window_.data(), size)) return false;
    windowStart_ = offset;
    windowSize_ = size;
  }
  if (count) std::memcpy(out, window_.data() + (offset - windowStart_), count);
  return true;
}

bool FileSource::ReadFile(std::uint64_t offset, std::uint8_t* out, std::size_t count) const {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file ended before the size given at construction; short reads just continue
    // the loop.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::uint16_t BigEndian16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint64_t BigEndian64(const std::uint8_t* p) { return (std::uint64_t{BigEndian32(p)} << 32) | BigEndian32(p + 4); }

std::uint32_t LittleEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

}  // namespace velorin
