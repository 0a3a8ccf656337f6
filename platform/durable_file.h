#pragma once
// A file that survives a crash or a power loss in a known state: it is put in place
// whole and synced to disk before anyone relies on it, and then only grows at its end.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

class DurableFile {
 public:
  // Writes `content` to a new file beside `path`, syncs it, puts it in place of any old
  // file at `path` in one step and syncs the folder, creating missing folders (synced
  // too). Afterwards `path` holds either the old file or all of `content`, whatever
  // happens. Nothing and the errno value on failure.
  static std::optional<DurableFile> Replace(const std::string& path, std::string_view content, int& error);
  // The same for content written piece by piece: `write` appends it to the new file
  // (DurableFile::Append) and returns 0 or the errno value of its first failure.
  static std::optional<DurableFile> Replace(const std::string& path, const std::function<int(DurableFile&)>& write,
                                            int& error);

  // Opens an existing file to add to its end; a symbolic link is not followed.
  static std::optional<DurableFile> OpenForAppend(const std::string& path, int& error);

  DurableFile(DurableFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  DurableFile& operator=(DurableFile&& other) noexcept;
  DurableFile(const DurableFile&) = delete;
  DurableFile& operator=(const DurableFile&) = delete;
  ~DurableFile();

  // Adds bytes at the end; they reach the disk with the next Sync or in the system's
  // own time. Returns 0 or the errno value; after a failure part of the bytes may be in
  // the file.
  int Append(std::string_view bytes);
  // Returns 0 or the errno value.
  int Sync();
  // Cuts the file to `length` bytes (a record left half-written by a failed write).
  // Returns 0 or the errno value.
  int Truncate(std::size_t length);

 private:
  explicit DurableFile(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// The whole content of a file; nothing and the errno value when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, int& error);

// The whole content of a file Velorin keeps for itself: a regular file of this user,
// never followed through a symbolic link, of at most `maxBytes`. Nothing and the errno
// value otherwise (kNotRegularFileError, kNotOwnFileError, EFBIG when larger); a pipe
// or a device is never read, so nothing waits or reads without end.
std::optional<std::string> ReadOwnRegularFile(const std::string& path, std::size_t maxBytes, int& error);

// Creates a folder and its missing parents, each synced into its parent. Returns 0 or
// the errno value (ENOTDIR when a file is in the way).
int MakeFoldersDurably(const std::string& folder);

// Removes a file and syncs its folder. Returns 0 or the errno value.
int RemoveDurably(const std::string& path);

}  // namespace velorin
