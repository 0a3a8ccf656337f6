#include "platform/settings_store.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>
#include <unordered_map>

#include "platform/case_rules.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// Marks a file as Velorin's settings store ("VeSt"), so that another SQLite file at
// the same place is recognised as not ours instead of being written into.
constexpr int kApplicationId = 0x56655374;
constexpr int kSchemaVersion = 1;
// A busy database is waited for this long before an operation gives up.
constexpr int kBusyTimeoutMs = 30000;

constexpr const char* kSchema =
    "CREATE TABLE keys(id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL,"
    " fold TEXT NOT NULL);"
    "CREATE UNIQUE INDEX keys_by_parent ON keys(parent, fold);"
    "CREATE TABLE vals(key INTEGER NOT NULL, fold TEXT NOT NULL, seq INTEGER NOT NULL,"
    " name TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY(key, fold))"
    " WITHOUT ROWID;"
    "CREATE UNIQUE INDEX vals_in_order ON vals(key, seq);";

// The root key has no row; its id is 0.
constexpr const char* kFindKey = "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2";
constexpr const char* kAddKey = "INSERT INTO keys(parent, name, fold) VALUES(?1, ?2, ?3)";
constexpr const char* kSubKeys = "SELECT name FROM keys WHERE parent = ?1 ORDER BY id";
constexpr const char* kQueryValue = "SELECT name, type, data FROM vals WHERE key = ?1 AND fold = ?2";
constexpr const char* kEnumValue = "SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY seq LIMIT 1 OFFSET ?2";
constexpr const char* kAllValues = "SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY seq";
constexpr const char* kSetValue =
    "INSERT INTO vals(key, fold, seq, name, type, data)"
    " VALUES(?1, ?2, (SELECT COALESCE(MAX(seq), 0) + 1 FROM vals WHERE key = ?1), ?3, ?4, ?5)"
    " ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data";
constexpr const char* kDeleteValue = "DELETE FROM vals WHERE key = ?1 AND fold = ?2";
constexpr const char* kDeleteTreeValues =
    "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT keys.id FROM keys JOIN tree ON keys.parent = tree.id)"
    " DELETE FROM vals WHERE key IN tree";
constexpr const char* kDeleteTreeKeys =
    "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT keys.id FROM keys JOIN tree ON keys.parent = tree.id)"
    " DELETE FROM keys WHERE id IN tree";

// One SQLite connection with its prepared statements, kept for reuse.
class Connection {
 public:
  explicit Connection(sqlite3* db) : db_(db) {}
  ~Connection() {
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* db() const { return db_; }

  sqlite3_stmt* Prepare(const char* sql) {
    if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
      sqlite3_finalize(statement);
      return nullptr;
    }
    statements_.emplace(sql, statement);
    return statement;
  }

  bool Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  std::string Error() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_;
  std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

// One run of a cached statement; resets it when done.
class Query {
 public:
  Query(Connection& connection, const char* sql) : statement_(connection.Prepare(sql)) {}
  ~Query() {
    if (statement_) {
      sqlite3_reset(statement_);
      sqlite3_clear_bindings(statement_);
    }
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Query& Bind(int index, std::int64_t value) {
    if (statement_) sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  Query& Bind(int index, const std::string& text) {
    if (statement_) sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Query& BindBlob(int index, std::span<const std::uint8_t> data) {
    // A zero-length blob must still be a blob, not NULL.
    static const std::uint8_t kNothing = 0;
    if (statement_) {
      sqlite3_bind_blob64(statement_, index, data.empty() ? &kNothing : data.data(), data.size(), SQLITE_TRANSIENT);
    }
    return *this;
  }

  // SQLITE_ROW, SQLITE_DONE, or an error code.
  int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
  bool Run() { return Step() == SQLITE_DONE; }

  std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column))
                : std::string();
  }
  std::vector<std::uint8_t> Blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    return data ? std::vector<std::uint8_t>(data, data + sqlite3_column_bytes(statement_, column))
                : std::vector<std::uint8_t>();
  }

 private:
  sqlite3_stmt* statement_;
};

// How the connections to a store file are opened. A store that may not be written is
// read as it is; one in write-ahead-log mode whose shared-memory file cannot be made
// beside it (a machine-wide store read by a user) is read as immutable.
enum class FileAccess { ReadWrite, ReadOnly, Immutable };

std::string FileUri(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      uri += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return uri + "?immutable=1";
}

std::unique_ptr<Connection> Connect(const std::string& path, FileAccess access) {
  sqlite3* db = nullptr;
  int result = SQLITE_ERROR;
  switch (access) {
    case FileAccess::ReadWrite:
      result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      break;
    case FileAccess::ReadOnly:
      result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
      break;
    case FileAccess::Immutable:
      result = sqlite3_open_v2(FileUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
  }
  auto connection = std::make_unique<Connection>(db);
  if (result != SQLITE_OK) return connection;
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db, 1);
  // WAL with NORMAL sync keeps every commit atomic; only the last commits before a
  // power cut may be lost.
  connection->Execute("PRAGMA synchronous = NORMAL");
  return connection;
}

bool SingleValue(Connection& connection, const char* sql, std::string& value) {
  Query query(connection, sql);
  if (query.Step() != SQLITE_ROW) return false;
  value = query.Text(0);
  return true;
}

bool CreateSchema(Connection& connection) {
  if (!connection.Execute("BEGIN IMMEDIATE")) return false;
  // Another process may have made it meanwhile.
  std::string tables;
  bool ok = SingleValue(connection, "SELECT count(*) FROM sqlite_master", tables);
  if (ok && tables == "0") {
    const std::string setup = std::string(kSchema) + "PRAGMA application_id = " + std::to_string(kApplicationId) +
                              "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
    ok = connection.Execute(setup.c_str());
  }
  if (ok && connection.Execute("COMMIT")) return true;
  connection.Execute("ROLLBACK");
  return false;
}

struct PreparedStore {
  std::unique_ptr<Connection> connection;
  FileAccess access = FileAccess::ReadWrite;
};

// Opens the file as a sound settings store, making the schema in a new (empty) file and
// switching it to write-ahead logging. A file of another program is left untouched.
// On failure `reason` says why.
std::optional<PreparedStore> PrepareStore(const std::string& path, FileAccess access, std::string& reason) {
  auto connection = Connect(path, access);
  if (sqlite3_errcode(connection->db()) != SQLITE_OK) {
    reason = connection->Error();
    return std::nullopt;
  }
  if (access == FileAccess::ReadWrite && sqlite3_db_readonly(connection->db(), "main") == 1) {
    access = FileAccess::ReadOnly;
    connection = Connect(path, access);
  }
  std::string value;
  bool checked = SingleValue(*connection, "PRAGMA quick_check(1)", value);
  if (!checked && access == FileAccess::ReadOnly && (sqlite3_errcode(connection->db()) & 0xFF) == SQLITE_CANTOPEN) {
    access = FileAccess::Immutable;
    connection = Connect(path, access);
    checked = SingleValue(*connection, "PRAGMA quick_check(1)", value);
  }
  if (!checked || value != "ok") {
    reason = checked ? value : connection->Error();
    return std::nullopt;
  }
  std::string id, tables;
  if (!SingleValue(*connection, "PRAGMA application_id", id) ||
      !SingleValue(*connection, "SELECT count(*) FROM sqlite_master", tables)) {
    reason = connection->Error();
    return std::nullopt;
  }
  if (id == "0" && tables == "0") {
    if (access != FileAccess::ReadWrite) {
      reason = "the file is empty and cannot be written";
      return std::nullopt;
    }
    if (!CreateSchema(*connection)) {
      reason = connection->Error();
      return std::nullopt;
    }
  } else if (id != std::to_string(kApplicationId)) {
    reason = "the file is not a Velorin settings store";
    return std::nullopt;
  }
  if (access == FileAccess::ReadWrite) {
    if (!SingleValue(*connection, "PRAGMA journal_mode = WAL", value) || value != "wal") {
      reason = value.empty() || value == "wal" ? connection->Error() : "the file cannot be written";
      return std::nullopt;
    }
  }
  return PreparedStore{std::move(connection), access};
}

// Moves a damaged store (and its write-ahead log) to the first free "<path>.damaged[.N]".
bool MoveAside(const std::string& path, std::string& keptAs) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (int n = 0; n < 1000; ++n) {
    // Appended piece by piece: GCC 12 warns wrongly on "." + std::to_string(n) at -O3
    // (-Wrestrict, GCC bug 105329).
    std::string candidate = path + ".damaged";
    if (n > 0) candidate.append(".").append(std::to_string(n));
    if (fs::exists(fs::symlink_status(candidate, error))) continue;
    fs::rename(path, candidate, error);
    if (error) return false;
    if (fs::exists(path + "-wal", error)) fs::rename(path + "-wal", candidate + "-wal", error);
    fs::remove(path + "-shm", error);
    keptAs = std::move(candidate);
    return true;
  }
  return false;
}

std::vector<std::u16string> SplitKeyPath(std::u16string_view path) {
  std::vector<std::u16string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find(u'\\', start), path.size());
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::vector<std::uint8_t> TextBytes(std::u16string_view text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() * 2 + 2);
  for (char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

}  // namespace

struct SettingsStore::State {
  std::string path;
  std::optional<StoreDamage> damage;
  bool temporary = false;
  bool usable = false;
  FileAccess access = FileAccess::ReadWrite;
  // Names fold the same way whatever the user's locale, so every process agrees.
  CaseRules fold = CaseRules::ForLocale("C.UTF-8");
  std::vector<std::unique_ptr<Connection>> idle;
  std::weak_ptr<SettingsKey::Session> writer;
  std::weak_ptr<SettingsKey::Session> reader;

  ~State() {
    idle.clear();
    if (temporary) {
      for (const char* suffix : {"", "-wal", "-shm"}) unlink((path + suffix).c_str());
    }
  }

  std::unique_ptr<Connection> TakeConnection() {
    if (!idle.empty()) {
      auto connection = std::move(idle.back());
      idle.pop_back();
      return connection;
    }
    auto connection = Connect(path, access);
    if (sqlite3_errcode(connection->db()) != SQLITE_OK) return nullptr;
    return connection;
  }

  std::string Fold(std::u16string_view name) const { return Utf16ToUtf8(fold.Upper(name)); }
  void Use(PreparedStore prepared);
};

// An open transaction on one connection, shared by the keys opened in it.
struct SettingsKey::Session {
  std::shared_ptr<SettingsStore::State> state;
  std::unique_ptr<Connection> connection;
  bool write = false;

  ~Session() { Finish(); }

  bool Finish() {
    if (!connection) return true;
    const bool committed = connection->Execute("COMMIT");
    if (!committed) connection->Execute("ROLLBACK");
    state->idle.push_back(std::move(connection));
    return committed;
  }

  std::string Fold(std::u16string_view name) const { return state->Fold(name); }
};

namespace {

std::shared_ptr<SettingsKey::Session> AcquireSession(const std::shared_ptr<SettingsStore::State>& state, bool write) {
  // A process sees its own changes that are not committed yet, as it would in the registry.
  if (auto session = state->writer.lock()) return session;
  if (!write) {
    if (auto session = state->reader.lock()) return session;
  }
  if (!state->usable || (write && state->access != FileAccess::ReadWrite)) return nullptr;
  auto connection = state->TakeConnection();
  if (!connection || !connection->Execute(write ? "BEGIN IMMEDIATE" : "BEGIN")) return nullptr;
  auto session = std::make_shared<SettingsKey::Session>();
  session->state = state;
  session->connection = std::move(connection);
  session->write = write;
  (write ? state->writer : state->reader) = session;
  // Keys opened for reading from now on must see this session's changes, not the
  // snapshot of a reading session that is still open.
  if (write) state->reader.reset();
  return session;
}

std::optional<std::int64_t> FindChild(SettingsKey::Session& session, std::int64_t parent, std::u16string_view name) {
  Query query(*session.connection, kFindKey);
  query.Bind(1, parent).Bind(2, session.Fold(name));
  if (query.Step() != SQLITE_ROW) return std::nullopt;
  return query.Int(0);
}

std::optional<std::int64_t> Walk(SettingsKey::Session& session, std::int64_t from, std::u16string_view path, bool create) {
  std::int64_t id = from;
  for (const std::u16string& name : SplitKeyPath(path)) {
    if (auto child = FindChild(session, id, name)) {
      id = *child;
      continue;
    }
    if (!create) return std::nullopt;
    Query add(*session.connection, kAddKey);
    add.Bind(1, id).Bind(2, Utf16ToUtf8(name)).Bind(3, session.Fold(name));
    if (!add.Run()) return std::nullopt;
    id = sqlite3_last_insert_rowid(session.connection->db());
  }
  return id;
}

StoredValue ValueFrom(const Query& query) {
  StoredValue value;
  value.name = Utf8ToUtf16(query.Text(0));
  value.type = static_cast<ValueType>(static_cast<std::uint32_t>(query.Int(1)));
  value.data = query.Blob(2);
  return value;
}

}  // namespace

std::optional<std::u16string> StoredValue::Text() const {
  if (type != ValueType::Sz) return std::nullopt;
  std::u16string text;
  for (size_t i = 0; i + 1 < data.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (c == 0) break;
    text.push_back(c);
  }
  return text;
}

std::optional<std::uint32_t> StoredValue::Dword() const {
  if (type != ValueType::Dword || data.size() != 4) return std::nullopt;
  return static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
         static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

std::string DescribeDamage(const StoreDamage& damage) {
  std::string text = "The settings store \"" + damage.path + "\" could not be read (" + damage.reason + "). ";
  if (damage.keptAs != damage.path) {
    text += "It was kept as \"" + damage.keptAs + "\" and a new store with default settings was started.";
  } else {
    text += "It was left as it is; default settings are used and will not be kept.";
  }
  return text;
}

void SettingsStore::State::Use(PreparedStore prepared) {
  usable = true;
  access = prepared.access;
  idle.push_back(std::move(prepared.connection));
}

SettingsStore SettingsStore::Open(const std::string& path) {
  namespace fs = std::filesystem;
  auto state = std::make_shared<State>();
  state->path = path;
  std::string reason;
  std::error_code error;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) {
    reason = error.message();
  } else if (auto prepared = PrepareStore(path, FileAccess::ReadWrite, reason)) {
    state->Use(std::move(*prepared));
    return SettingsStore(state);
  }

  StoreDamage damage{path, path, reason};
  state->damage = damage;
  if (fs::exists(fs::symlink_status(path, error)) && MoveAside(path, state->damage->keptAs)) {
    std::string ignored;
    if (auto prepared = PrepareStore(path, FileAccess::ReadWrite, ignored)) {
      state->Use(std::move(*prepared));
      return SettingsStore(state);
    }
  }

  // Nothing usable at that place: go on with defaults in a temporary store.
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/velorin-settings-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd >= 0) {
    close(fd);
    state->path = pattern;
    state->temporary = true;
    std::string ignored;
    if (auto prepared = PrepareStore(pattern, FileAccess::ReadWrite, ignored)) state->Use(std::move(*prepared));
  }
  return SettingsStore(state);
}

SettingsStore SettingsStore::OpenReadOnly(const std::string& path) {
  namespace fs = std::filesystem;
  auto state = std::make_shared<State>();
  state->path = path;
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return SettingsStore(state);
  std::string reason;
  if (auto prepared = PrepareStore(path, FileAccess::ReadOnly, reason)) {
    state->Use(std::move(*prepared));
  } else {
    state->damage = StoreDamage{path, path, reason};
  }
  return SettingsStore(state);
}

const std::string& SettingsStore::path() const { return state_->path; }

const std::optional<StoreDamage>& SettingsStore::damage() const { return state_->damage; }

std::optional<SettingsKey> SettingsStore::OpenKey(std::u16string_view path, KeyAccess access) const {
  const bool write = access == KeyAccess::Write;
  auto session = AcquireSession(state_, write);
  if (!session) return std::nullopt;
  const auto id = Walk(*session, 0, path, false);
  if (!id) return std::nullopt;
  SettingsKey key(std::move(session), *id);
  key.writable_ = write;
  return key;
}

std::optional<SettingsKey> SettingsStore::CreateKey(std::u16string_view path) const {
  auto session = AcquireSession(state_, true);
  if (!session || !session->write) return std::nullopt;
  const auto id = Walk(*session, 0, path, true);
  if (!id) return std::nullopt;
  SettingsKey key(std::move(session), *id);
  key.writable_ = true;
  return key;
}

SettingsKey& SettingsKey::operator=(SettingsKey&& other) noexcept {
  if (this != &other) {
    Close();
    session_ = std::move(other.session_);
    id_ = other.id_;
    writable_ = other.writable_;
  }
  return *this;
}

SettingsKey::~SettingsKey() { Close(); }

bool SettingsKey::Close() {
  if (!session_) return true;
  bool committed = true;
  if (session_.use_count() == 1) committed = session_->Finish();
  session_.reset();
  return committed;
}

bool SettingsKey::writable() const { return session_ && writable_; }

std::optional<SettingsKey> SettingsKey::OpenSubKey(std::u16string_view path) const {
  if (!session_) return std::nullopt;
  const auto id = Walk(*session_, id_, path, false);
  if (!id) return std::nullopt;
  SettingsKey key(session_, *id);
  key.writable_ = writable_;
  return key;
}

std::optional<SettingsKey> SettingsKey::CreateSubKey(std::u16string_view path) const {
  if (!writable()) return std::nullopt;
  const auto id = Walk(*session_, id_, path, true);
  if (!id) return std::nullopt;
  SettingsKey key(session_, *id);
  key.writable_ = true;
  return key;
}

std::vector<std::u16string> SettingsKey::SubKeyNames() const {
  std::vector<std::u16string> names;
  if (!session_) return names;
  Query query(*session_->connection, kSubKeys);
  query.Bind(1, id_);
  while (query.Step() == SQLITE_ROW) names.push_back(Utf8ToUtf16(query.Text(0)));
  return names;
}

std::optional<StoredValue> SettingsKey::QueryValue(std::u16string_view name) const {
  if (!session_) return std::nullopt;
  Query query(*session_->connection, kQueryValue);
  query.Bind(1, id_).Bind(2, session_->Fold(name));
  if (query.Step() != SQLITE_ROW) return std::nullopt;
  return ValueFrom(query);
}

std::optional<StoredValue> SettingsKey::EnumValue(std::size_t index) const {
  if (!session_) return std::nullopt;
  Query query(*session_->connection, kEnumValue);
  query.Bind(1, id_).Bind(2, static_cast<std::int64_t>(index));
  if (query.Step() != SQLITE_ROW) return std::nullopt;
  return ValueFrom(query);
}

std::vector<StoredValue> SettingsKey::Values() const {
  std::vector<StoredValue> values;
  if (!session_) return values;
  Query query(*session_->connection, kAllValues);
  query.Bind(1, id_);
  while (query.Step() == SQLITE_ROW) values.push_back(ValueFrom(query));
  return values;
}

bool SettingsKey::SetValue(std::u16string_view name, ValueType type, std::span<const std::uint8_t> data) {
  if (!writable()) return false;
  Query query(*session_->connection, kSetValue);
  query.Bind(1, id_).Bind(2, session_->Fold(name)).Bind(3, Utf16ToUtf8(name));
  query.Bind(4, static_cast<std::int64_t>(type)).BindBlob(5, data);
  return query.Run();
}

bool SettingsKey::SetString(std::u16string_view name, std::u16string_view text) {
  const auto bytes = TextBytes(text);
  return SetValue(name, ValueType::Sz, bytes);
}

bool SettingsKey::SetDword(std::u16string_view name, std::uint32_t value) {
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                 static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  return SetValue(name, ValueType::Dword, bytes);
}

bool SettingsKey::DeleteValue(std::u16string_view name) {
  if (!writable()) return false;
  Query query(*session_->connection, kDeleteValue);
  query.Bind(1, id_).Bind(2, session_->Fold(name));
  return query.Run() && sqlite3_changes(session_->connection->db()) > 0;
}

bool SettingsKey::DeleteSubKeyTree(std::u16string_view path) {
  if (!writable() || SplitKeyPath(path).empty()) return false;
  const auto id = Walk(*session_, id_, path, false);
  if (!id) return false;
  Query values(*session_->connection, kDeleteTreeValues);
  values.Bind(1, *id);
  if (!values.Run()) return false;
  Query keys(*session_->connection, kDeleteTreeKeys);
  keys.Bind(1, *id);
  return keys.Run();
}

}  // namespace velorin
