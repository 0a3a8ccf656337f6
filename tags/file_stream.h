#pragma once
// A read-only TagLib stream over an open file. TagLib asks for a few bytes at a time, at
// the start of a file (ID3v2, headers) and at its end (ID3v1, APE): those two regions are
// read once each, with pread, so reading a song's tags costs a handful of system calls
// instead of TagLib's seek and read for every field.
#include <array>
#include <cstdint>
#include <string>
#include <taglib/tiostream.h>

namespace velorin::tags {

class FileStream final : public TagLib::IOStream {
 public:
  // Takes the descriptor of a regular file of `size` bytes; closes it when destroyed.
  FileStream(int fd, std::uint64_t size, std::string path);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  TagLib::FileName name() const override { return path_.c_str(); }
  TagLib::ByteVector readBlock(unsigned long length) override;
  void writeBlock(const TagLib::ByteVector&) override {}
  void insert(const TagLib::ByteVector&, unsigned long = 0, unsigned long = 0) override {}
  void removeBlock(unsigned long = 0, unsigned long = 0) override {}
  bool readOnly() const override { return true; }
  bool isOpen() const override { return true; }
  void seek(long offset, Position from = Beginning) override;
  long tell() const override { return position_; }
  long length() override { return size_; }
  void truncate(long) override {}

 private:
  // As much as a first read of a file brings in; more only costs copying.
  struct Window {
    std::array<char, 4096> bytes;  // filled by the first read
    long start = 0;
    long size = -1;  // not read yet
  };

  // The window holding [position, position + length), reading it first if need be; null
  // when the range lies in neither the head nor the tail region.
  const Window* WindowFor(long position, long length);
  bool ReadAt(long position, char* out, long length) const;

  int fd_;
  long size_;
  std::string path_;
  long position_ = 0;
  Window head_;
  Window tail_;
};

}  // namespace velorin::tags
