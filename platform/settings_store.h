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

// What was wrong with a store file that could not be used.
struct StoreDamage {
  std::string path;    // the store file
  std::string keptAs;  // where the damaged file was kept; equal to `path` when it could not be moved
  std::string reason;  // the database's or the system's explanation
};

// One line for the user: what happened, where the old file is, that defaults are used.
std::string DescribeDamage(const StoreDamage& damage);

class SettingsKey;

class SettingsStore {
 public:
  // Opens the store file, creating it and its folder when missing; a file the user may
  // not write is read as it is, and writing to it fails. A file that is not a
  // readable settings store is moved aside (name + ".damaged", numbered when taken) and a
  // fresh store takes its place; `damage()` tells about it, once, for the caller to
  // report. When no store can be made there, a temporary one is used, which is deleted
  // when the last copy of this object goes away. Never fails.
  static SettingsStore Open(const std::string& path);
  // Opens the store file for reading only; nothing is created, moved or written. A
  // missing file is an empty store; a file that cannot be read is reported in
  // `damage()` (left where it is) and reads as empty.
  static SettingsStore OpenReadOnly(const std::string& path);

  // The file in use (a temporary file when the real one could not be used).
  const std::string& path() const;
  const std::optional<StoreDamage>& damage() const;

  // The key at `path` below the root ("A\\B\\C"; empty: the root itself); nothing when
  // the key does not exist or the store cannot be read.
  std::optional<SettingsKey> OpenKey(std::u16string_view path, KeyAccess access) const;
  // Opens the key for writing, creating it and its parents as needed.
  std::optional<SettingsKey> CreateKey(std::u16string_view path) const;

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
  // changes are committed. Returns false when that commit failed.
  bool Close();

  bool writable() const;

  // A sub-key, with this key's access; writing through a key opened for reading fails.
  std::optional<SettingsKey> OpenSubKey(std::u16string_view path) const;
  std::optional<SettingsKey> CreateSubKey(std::u16string_view path) const;
  std::vector<std::u16string> SubKeyNames() const;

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
  // False when there is no such value.
  bool DeleteValue(std::u16string_view name);
  // Deletes the sub-key at `path` with everything below it; false when it does not exist.
  bool DeleteSubKeyTree(std::u16string_view path);

 private:
  friend class SettingsStore;
  SettingsKey(std::shared_ptr<Session> session, std::int64_t id) : session_(std::move(session)), id_(id) {}

  std::shared_ptr<Session> session_;
  std::int64_t id_ = 0;
  bool writable_ = false;
};

}  // namespace velorin
