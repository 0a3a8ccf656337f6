/*
 * Replaces, extends, reads and removes files so that a finished change is still there after a
 * crash. A replacement is written to a temporary name, synced, renamed into place, and then its
 * folder is synced; that order keeps a half-written file from ever appearing under the real name.
 * The descriptor that wrote the temporary file is handed back, still open for appending. Errors
 * travel as errno values, through a return value or the error argument. Writes and file syncs go
 * through ActiveFileSystemCalls, while folder handling and reads call the system directly.
 */
#include "platform/durable_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_system_calls.h"
#include "platform/system_error_text.h"

namespace velorin {
namespace {

// An empty name stands for the root, because ParentOf("/x") yields an empty string.
int SyncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // The errno value is saved before close, which may overwrite it.
  const int result = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  return result;
}

// "/a/b" gives "/a", "/a" gives an empty string (the root), and a bare "a" gives ".", the working
// folder.
std::string ParentOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Creates the folder and its missing parents; each new folder's entry is synced in its
// parent, so the file put there later cannot lose its way to the root.
int MakeFolders(const std::string& folder) {
  if (folder.empty() || folder == "/" || folder == ".") return 0;
  struct stat info {};
  // stat follows symbolic links, so a link to a folder counts as a folder.
  if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  const std::string parent = ParentOf(folder);
  // Parents come first: for "/a/b" with neither present, "/a" is made and "/" synced, then "/a/b"
  // is made and "/a" synced.
  if (parent != folder) {
    if (const int error = MakeFolders(parent)) return error;
  }
  // EEXIST means another process made the folder since the stat above; its entry is still synced
  // below.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  return SyncFolder(parent);
}

// One write may take only part of the bytes: if 4 of 10 are taken, the next round offers the
// remaining 6.
int WriteAll(int fd, std::string_view bytes) {
  FileSystemCalls& fs = ActiveFileSystemCalls();
  while (!bytes.empty()) {
    std::size_t written = 0;
    const int error = fs.Write(fd, bytes.data(), bytes.size(), written);
    if (error == EINTR) continue;
    if (error != 0) return error;
    if (written == 0) return EIO;  // no progress and no reason: never spin
    bytes.remove_prefix(written);
  }
  return 0;
}

}  // namespace

std::optional<DurableFile> DurableFile::Replace(const std::string& path, std::string_view content, int& error) {
  return Replace(
      path, [content](DurableFile& file) { return file.Append(content); }, error);
}

std::optional<DurableFile> DurableFile::Replace(const std::string& path, const std::function<int(DurableFile&)>& write,
                                                int& error) {
  if (path.empty()) {  // no place known for it: never the working folder
    error = ENOENT;
    return std::nullopt;
  }
  const std::string folder = ParentOf(path);
  if ((error = MakeFolders(folder)) != 0) return std::nullopt;
  // A unique temporary name, so two processes replacing the same file never write into
  // each other's half-made copy; the last rename into place wins whole.
  std::string temporary = path + ".XXXXXX";
  // The temporary file lies in the target's own folder, so the rename stays within one file
  // system. O_APPEND matters later too, as the caller keeps this descriptor.
  const int fd = mkostemp(temporary.data(), O_APPEND | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  DurableFile file(fd);
  // The sync must come before the rename; otherwise a power loss could leave the new name on a
  // file whose content never reached the disk.
  if ((error = write(file)) != 0 || (error = file.Sync()) != 0) {
    unlink(temporary.c_str());
    return std::nullopt;
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    unlink(temporary.c_str());
    return std::nullopt;
  }
  // A failure here comes after the rename: path already names the new content, though the caller
  // gets no file.
  if ((error = SyncFolder(folder)) != 0) return std::nullopt;
  return file;
}

std::optional<DurableFile> DurableFile::OpenForAppend(const std::string& path, int& error) {
  int fd = -1;
  // Without O_CREAT, a missing file is an error (ENOENT) and is not created.
  if ((error = ActiveFileSystemCalls().Open(AT_FDCWD, path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW, fd)) != 0)
    return std::nullopt;
  return DurableFile(fd);
}

DurableFile& DurableFile::operator=(DurableFile&& other) noexcept {
  // Moving onto itself must not close the descriptor it is about to keep.
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

DurableFile::~DurableFile() {
  if (fd_ >= 0) close(fd_);
}

int DurableFile::Append(std::string_view bytes) { return WriteAll(fd_, bytes); }

int DurableFile::Sync() { return ActiveFileSystemCalls().Sync(fd_); }

// Both ways of opening use O_APPEND, so the next Append lands at the new end.
int DurableFile::Truncate(std::size_t length) {
  return ActiveFileSystemCalls().Truncate(fd_, static_cast<off_t>(length));
}

std::optional<std::string> ReadWholeFile(const std::string& path, int& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  std::string content;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  error = 0;
  return content;
}

std::optional<std::string> ReadOwnRegularFile(const std::string& path, std::size_t maxBytes, int& error) {
  // Non-blocking, so that opening a pipe returns at once; the checks below refuse it.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = errno == ELOOP ? kNotRegularFileError : errno;
    return std::nullopt;
  }
  struct stat status {};
  // The checks look at the open descriptor, not the path, so they hold for the very file that is
  // read even if the name is replaced meanwhile. The first check to fail decides the error.
  error = fstat(fd, &status) != 0 ? errno : 0;
  if (error == 0 && !S_ISREG(status.st_mode)) error = kNotRegularFileError;
  if (error == 0 && status.st_uid != geteuid()) error = kNotOwnFileError;
  if (error == 0 && static_cast<std::uint64_t>(status.st_size) > maxBytes) error = EFBIG;
  std::string content;
  char buffer[1 << 16];
  while (error == 0) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      // After EINTR error stays 0 and the read is repeated; other errors end the loop.
      if (errno != EINTR) error = errno;
      continue;
    }
    if (got == 0) break;
    // A file of exactly maxBytes passes; one byte more gives EFBIG, and the content read so far is
    // dropped.
    if (content.size() + static_cast<std::size_t>(got) > maxBytes) error = EFBIG;  // grew while read
    else content.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  if (error != 0) return std::nullopt;
  return content;
}

int MakeFoldersDurably(const std::string& folder) { return MakeFolders(folder); }

int RemoveDurably(const std::string& path) {
  if (unlink(path.c_str()) != 0) return errno;
  return SyncFolder(ParentOf(path));
}

}  // namespace velorin
