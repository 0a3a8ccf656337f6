#pragma once
// The settings store: a tree of keys holding typed values, kept in one SQLite file (the
// registry's part on this platform). Key and value names compare without regard to case
// and come back as first written; values enumerate in the order they were first set.
//
// Keys opened through one store share one session, a SQLite transaction: keys opened
// for writing gather their changes and commit them together when the last key of the
// session closes, so another process sees the whole old or the whole new state, never
// a mix. Keys opened for reading while a writing session is open join it (a process
// sees its own changes), so close them promptly: the session ends with its last key. A
// reading session keeps one snapshot for as long as its keys are open. A busy database
// is waited for, not failed. One store object is used by one thread, and not across fork.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// Value types, with the registry's numbers. Other numbers can be stored and read back.
enum class ValueType : std::uint32_t { None = 0, Sz = 1, ExpandSz = 2, Binary = 3, Dword = 4, MultiSz = 7, Qword = 11 };

struct StoredValue {
  std::u16string name;
  ValueType type = ValueType::None;
  std::vector<std::uint8_t> data;

  // A `Sz` value's text up to its first zero unit; nothing for other types.
  std::optional<std::u16string> Text() const;
  // A `Dword` value of four bytes; nothing otherwise.
  std::optional<std::uint32_t> Dword() const;
};

enum class KeyAccess { Read, Write };

// What was wrong with a store file when it was opened.
struct StoreDamage {
  enum class Kind {
    // A Velorin store that failed SQLite's integrity check: it was moved to `keptAs` and
    // a fresh store with default settings took its place.
    SetAside,
    // The path holds something else (a folder, a text file, another program's database):
    // it was left exactly as it was; default settings are used and nothing is saved.
    NotAStore,
    // The store could not be opened (a full disk, an I/O error, a read-only file system,
    // no permission): it was left as it was; default settings are used, nothing is saved.
    Unusable,
  };
  Kind kind = Kind::Unusable;
  std::string path;    // the store file
  std::string keptAs;  // where the damaged file was kept; equal to `path` when it was not moved
  std::string reason;  // the database's or the system's explanation
};

// One line for the user: what happened, where the old file is, that defaults are used.
std::string DescribeDamage(const StoreDamage& damage);

// Why an operation on the store failed. A key or value that does not exist is no
// failure: `failed` tells the two apart.
struct StoreError {
  bool failed = false;
  std::string text;  // the database's or the system's explanation
};

class SettingsKey;

class SettingsStore {
 public:
  // Opens the store file, creating it and its folder when missing; a file the user may
  // not write is read as it is, and writing to it fails. Only a Velorin store that fails
  // SQLite's integrity check is moved aside (name + ".damaged", numbered when taken) for
  // a fresh store to take its place. Anything else at the path, and a store that cannot
  // be opened for a reason of the system (ENOSPC, EIO, EROFS, EACCES), is left exactly as
  // it is: the store is then not `usable()`, reads find nothing and writes fail. Either
  // way `damage()` tells the caller what to report. Never throws.
  static SettingsStore Open(const std::string& path);
  // Opens the store file for reading only; nothing is created, moved or written. A
  // missing file is an empty store; a file that cannot be read is reported in
  // `damage()` (left where it is) and reads as empty.
  static SettingsStore OpenReadOnly(const std::string& path);

  const std::string& path() const;
  const std::optional<StoreDamage>& damage() const;
  // The store file could be opened; false after a damage of kind NotAStore or Unusable.
  bool usable() const;

  // The key at `path` below the root ("A\\B\\C"; empty: the root itself); nothing when
  // the key does not exist or the store cannot be read, which `error` (when given)
  // tells apart.
  std::optional<SettingsKey> OpenKey(std::u16string_view path, KeyAccess access, StoreError* error = nullptr) const;
  // Opens the key for writing, creating it and its parents as needed; nothing (and why,
  // in `error`) when that fails.
  std::optional<SettingsKey> CreateKey(std::u16string_view path, StoreError* error = nullptr) const;

  struct State;

 private:
  explicit SettingsStore(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

class SettingsKey {
 public:
  struct Session;

  SettingsKey(SettingsKey&&) noexcept = default;
  SettingsKey& operator=(SettingsKey&&) noexcept;
  SettingsKey(const SettingsKey&) = delete;
  SettingsKey& operator=(const SettingsKey&) = delete;
  ~SettingsKey();

  // Closes the key; when it was the last open key of its session, the session's
  // changes are committed, unless an operation of the session failed: then all of them
  // are rolled back. Returns false when the session had a failure or its commit failed;
  // `error()` keeps saying why after the key is closed.
  bool Close();

  bool writable() const;
  // An operation of this key's session (a read or a write, through any of its keys)
  // failed, or its commit did; the session's changes are rolled back. `error()` says why.
  bool failed() const;
  StoreError error() const;

  // A sub-key, with this key's access; writing through a key opened for reading fails.
  // Nothing when it does not exist or cannot be read (then `failed()`).
  std::optional<SettingsKey> OpenSubKey(std::u16string_view path) const;
  std::optional<SettingsKey> CreateSubKey(std::u16string_view path) const;
  std::vector<std::u16string> SubKeyNames() const;

  // Reads that fail return what they have (nothing, or the values read so far) and
  // mark the session as failed.
  std::optional<StoredValue> QueryValue(std::u16string_view name) const;
  // The value at `index` in insertion order; nothing past the last one.
  std::optional<StoredValue> EnumValue(std::size_t index) const;
  // All values in insertion order, read whole whatever their size.
  std::vector<StoredValue> Values() const;

  // Setting an existing value keeps its place in the order and its written name.
  bool SetValue(std::u16string_view name, ValueType type, std::span<const std::uint8_t> data);
  // Stored with a terminating zero unit, as the registry stores text.
  bool SetString(std::u16string_view name, std::u16string_view text);
  bool SetDword(std::u16string_view name, std::uint32_t value);
  // False when there is no such value, or when deleting failed (then `failed()`).
  bool DeleteValue(std::u16string_view name);
  // Deletes the sub-key at `path` with everything below it; false when it does not exist.
  bool DeleteSubKeyTree(std::u16string_view path);

 private:
  friend class SettingsStore;
  SettingsKey(std::shared_ptr<Session> session, std::int64_t id) : session_(std::move(session)), id_(id) {}

  std::shared_ptr<Session> session_;
  std::int64_t id_ = 0;
  bool writable_ = false;
  StoreError closeError_;  // what Close found
};

}  // namespace velorin
