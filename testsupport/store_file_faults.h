#pragma once
// Makes the settings store's file operations fail on demand, as a full or failing disk
// would: SQLite reaches its files through a VFS, and this one, wrapped around SQLite's
// own and the default while it lives, fails the writes (and syncs and truncations) a
// test asks it to fail. Connections opened before it was made are not affected.
#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace velorin::testing {

class StoreFileFaults {
 public:
  StoreFileFaults() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "velorin-faults";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~StoreFileFaults() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  StoreFileFaults(const StoreFileFaults&) = delete;
  StoreFileFaults& operator=(const StoreFileFaults&) = delete;

  // From now on, every write, truncation and sync fails with `error` (SQLITE_FULL as for
  // ENOSPC, SQLITE_IOERR_WRITE as for EIO, SQLITE_READONLY as for EROFS), after
  // `allowed` more writes have gone through. Clear() lets them all through again.
  void FailWrites(int error, int allowed = 0) {
    allowed_ = allowed;
    error_ = error;
  }
  void Clear() { error_ = 0; }
  // How many writes were failed so far.
  int failures() const { return failures_; }

 private:
  struct File {
    sqlite3_file base;
    StoreFileFaults* owner;
    sqlite3_file* real;  // follows this struct in the same allocation
  };

  int Fault() {
    if (error_ == 0) return SQLITE_OK;
    if (allowed_ > 0) {
      --allowed_;
      return SQLITE_OK;
    }
    ++failures_;
    return error_;
  }

  static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file)->real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* owner = static_cast<StoreFileFaults*>(vfs->pAppData);
    File* ours = Of(file);
    ours->owner = owner;
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    std::memset(ours->real, 0, static_cast<std::size_t>(owner->real_->szOsFile));
    const int result = owner->real_->xOpen(owner->real_, name, ours->real, flags, outFlags);
    ours->base.pMethods = ours->real->pMethods ? &owner->methods_ : nullptr;
    if (ours->real->pMethods) owner->realMethods_ = ours->real->pMethods;
    return result;
  }

  static const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }

  static int Close(sqlite3_file* f) { return RealMethods(f).xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return RealMethods(f).xRead(Real(f), data, amount, offset);
  }
  static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (const int error = Of(f)->owner->Fault()) return error;
    return RealMethods(f).xWrite(Real(f), data, amount, offset);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (const int error = Of(f)->owner->Fault()) return error;
    return RealMethods(f).xTruncate(Real(f), size);
  }
  static int Sync(sqlite3_file* f, int flags) {
    if (const int error = Of(f)->owner->Fault()) return error;
    return RealMethods(f).xSync(Real(f), flags);
  }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealMethods(f).xFileSize(Real(f), size); }
  static int Lock(sqlite3_file* f, int level) { return RealMethods(f).xLock(Real(f), level); }
  static int Unlock(sqlite3_file* f, int level) { return RealMethods(f).xUnlock(Real(f), level); }
  static int CheckReservedLock(sqlite3_file* f, int* out) { return RealMethods(f).xCheckReservedLock(Real(f), out); }
  static int FileControl(sqlite3_file* f, int op, void* arg) { return RealMethods(f).xFileControl(Real(f), op, arg); }
  static int SectorSize(sqlite3_file* f) { return RealMethods(f).xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) { return RealMethods(f).xDeviceCharacteristics(Real(f)); }
  static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return RealMethods(f).xShmMap(Real(f), region, size, extend, out);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return RealMethods(f).xShmLock(Real(f), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* f) { RealMethods(f).xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return RealMethods(f).xShmUnmap(Real(f), deleteFlag); }
  // No memory-mapped reads: every page goes through xRead.
  static int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    return SQLITE_OK;
  }
  static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  const sqlite3_io_methods* realMethods_ = nullptr;
  sqlite3_io_methods methods_{3,
                              &Close,
                              &Read,
                              &Write,
                              &Truncate,
                              &Sync,
                              &FileSize,
                              &Lock,
                              &Unlock,
                              &CheckReservedLock,
                              &FileControl,
                              &SectorSize,
                              &DeviceCharacteristics,
                              &ShmMap,
                              &ShmLock,
                              &ShmBarrier,
                              &ShmUnmap,
                              &Fetch,
                              &Unfetch};
  std::atomic<int> error_{0};
  std::atomic<int> allowed_{0};
  std::atomic<int> failures_{0};
};

}  // namespace velorin::testing
