#pragma once
// Bounded reads at absolute offsets of a file or of bytes in memory: a read either gets
// all it asks for, within the data, or fails. The photo date readers use nothing else.
#include <array>
#include <cstdint>
#include <span>

namespace velorin {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  virtual bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) const = 0;

  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    return ReadAt(offset, out.data(), out.size());
  }
  // True when [offset, offset + count) lies within the data.
  bool Holds(std::uint64_t offset, std::uint64_t count) const { return offset <= size() && count <= size() - offset; }
};

class SpanSource final : public ByteSource {
 public:
  explicit SpanSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) const override;
  using ByteSource::ReadAt;

 private:
  std::span<const std::uint8_t> bytes_;
};

// An open file of a known size. Readers ask for a few bytes at a time, mostly close
// together: a small read is served from a window of the file read once with pread.
class FileSource final : public ByteSource {
 public:
  FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  std::uint64_t size() const override { return size_; }
  bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) const override;
  using ByteSource::ReadAt;

 private:
  bool ReadFile(std::uint64_t offset, std::uint8_t* out, std::size_t count) const;

  int fd_;
  std::uint64_t size_;
  mutable std::array<std::uint8_t, 4096> window_{};
  mutable std::uint64_t windowStart_ = 0;
  mutable std::size_t windowSize_ = 0;
};

std::uint16_t BigEndian16(const std::uint8_t* p);
std::uint32_t BigEndian32(const std::uint8_t* p);
std::uint64_t BigEndian64(const std::uint8_t* p);
std::uint32_t LittleEndian32(const std::uint8_t* p);

}  // namespace velorin
