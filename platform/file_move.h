#pragma once
// Moving files and folders without ever replacing an existing file or folder, one at a
// time or as a batch, with the system's reason when a move fails.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

struct MoveResult {
  int error = 0;             // errno of the failure; 0 when the move was made
  std::u16string errorText;  // SystemErrorText(error), for messages; empty on success

  bool ok() const { return error == 0; }
  static MoveResult FromError(int error);
};

// Moves (renames) `from` to `to`, both full paths. Never replaces an existing file or
// folder, whatever happens beside it: the target's name is taken atomically or the move
// fails with EEXIST. A change of letter case only, on a file system that sees both
// names as one, goes through a unique temporary name in the same folder. Moves never
// copy: across file systems they fail with EXDEV.
MoveResult MoveNoReplace(std::u16string_view from, std::u16string_view to);

// A folder held open for many moves inside it: each move then names two entries of the
// folder, and the system need not look up the whole path again for every move. When the
// folder cannot be opened, the moves go by full paths and fail as those would.
class MoveFolder {
 public:
  explicit MoveFolder(std::u16string_view folderPath);  // a trailing "/" is fine
  ~MoveFolder();
  MoveFolder(const MoveFolder&) = delete;
  MoveFolder& operator=(const MoveFolder&) = delete;

 private:
  friend MoveResult MoveNoReplace(const MoveFolder& folder, std::u16string_view fromName, std::u16string_view toName);
  int fd_;            // the open folder, or AT_FDCWD when it could not be opened
  std::string path_;  // the folder's path with a trailing "/", for messages and the fallback
  mutable std::string from_, to_;  // the names of the current move; their buffers serve every move
};

// MoveNoReplace for two names inside an open folder, with the same guarantees.
MoveResult MoveNoReplace(const MoveFolder& folder, std::u16string_view fromName, std::u16string_view toName);

struct MovePair {
  std::u16string from;
  std::u16string to;
};

enum class AfterFailure { Continue, Stop };
enum class MoveStatus { NotTried, Moved, Failed };

struct BatchMoveResult {
  std::vector<MoveStatus> status;  // one per pair
  bool stopped = false;            // the failure handler said Stop
  std::size_t moved() const;
  std::size_t failed() const;
};

// Told about each failed pair (its index and the reason); says whether to go on.
using MoveFailureHandler = std::function<AfterFailure(std::size_t index, const MoveResult& result)>;
// Told about each pair as soon as it has been moved (for journals and progress).
using MoveDoneHandler = std::function<void(std::size_t index)>;

// Moves the pairs in the order given, each with MoveNoReplace.
BatchMoveResult MoveBatch(std::span<const MovePair> pairs, const MoveFailureHandler& onFailure,
                          const MoveDoneHandler& onMoved = nullptr);

// Every system call the moves make goes through this one interface, so that a test can
// make the system fail at any step. Each call returns 0 or the errno value. Paths are
// relative to the open folder `folder`, or full paths with `folder` AT_FDCWD (the *at
// forms of the calls).
class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;
  virtual int OpenFolder(const char* path, int& folder);  // O_PATH | O_DIRECTORY
  virtual int RenameNoReplace(int folder, const char* from, const char* to);  // renameat2, RENAME_NOREPLACE
  virtual int Rename(int folder, const char* from, const char* to);
  virtual int Link(int folder, const char* existing, const char* created);
  virtual int Unlink(int folder, const char* path);
  virtual int CreateExclusive(int folder, const char* path);  // an empty file, only if the name is free
  virtual int MakeDirectory(int folder, const char* path, mode_t mode);
  virtual int RemoveDirectory(int folder, const char* path);
  virtual int LinkStatus(int folder, const char* path, struct stat* status);  // fstatat, no follow
};

// The calls in force on this thread: the system's own unless a test replaced them.
FileSystemCalls& ActiveFileSystemCalls();

// Replaces the calls on this thread for its lifetime.
class ScopedFileSystemCalls {
 public:
  explicit ScopedFileSystemCalls(FileSystemCalls& calls);
  ~ScopedFileSystemCalls();
  ScopedFileSystemCalls(const ScopedFileSystemCalls&) = delete;
  ScopedFileSystemCalls& operator=(const ScopedFileSystemCalls&) = delete;

 private:
  FileSystemCalls* previous_;
};

}  // namespace velorin
