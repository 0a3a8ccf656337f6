#include "platform/settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>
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

// One SQLite connection with its prepared statements, kept for reuse, and the first
// failure of the session running on it.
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
  bool opened = false;  // sqlite3_open_v2 succeeded

  // Statements are kept by their text, so two equal texts share one statement whatever
  // their address.
  sqlite3_stmt* Prepare(std::string_view sql) {
    if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
      Fail();
      sqlite3_finalize(statement);
      return nullptr;
    }
    statements_.emplace(std::string(sql), statement);
    return statement;
  }

  bool Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  std::string Error() const { return sqlite3_errmsg(db_); }

  // Remembers the first failure since the session began, with the database's text.
  void Fail() {
    lastCode_ = sqlite3_extended_errcode(db_);
    if (failed_.failed) return;
    failed_.failed = true;
    failed_.text = Error();
  }
  const StoreError& failure() const { return failed_; }
  void ClearFailure() { failed_ = {}; }
  // The result code of the last failure, kept when the statement is reset.
  int lastCode() const { return lastCode_; }

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  sqlite3* db_;
  std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> statements_;
  StoreError failed_;
  int lastCode_ = SQLITE_OK;
};

// One run of a cached statement; resets it when done. A step that fails marks the
// connection's session as failed.
class Query {
 public:
  Query(Connection& connection, std::string_view sql) : connection_(connection), statement_(connection.Prepare(sql)) {}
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
  int Step() {
    if (!statement_) return SQLITE_ERROR;  // the failure was noted when preparing
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) connection_.Fail();
    return result;
  }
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
  Connection& connection_;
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
    case FileAccess::ReadOnly: result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr); break;
    case FileAccess::Immutable:
      result = sqlite3_open_v2(FileUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
  }
  auto connection = std::make_unique<Connection>(db);
  connection->opened = result == SQLITE_OK;
  if (!connection->opened) return connection;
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

// Switches the file to write-ahead logging; `mode` is the journal mode it ends in. In a
// file that is still in rollback mode the switch turns SQLite's read of the file into a
// write, and SQLite never waits for a busy file there (waiting could deadlock), so a
// second process making its own new store at the same time would fail us at once. The
// switch is tried again here for as long as any other operation waits.
bool SwitchToWriteAheadLog(Connection& connection, std::string& mode) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(50))) {
    mode.clear();
    if (SingleValue(connection, "PRAGMA journal_mode = WAL", mode)) {
      connection.ClearFailure();
      return true;
    }
    if ((connection.lastCode() & 0xFF) != SQLITE_BUSY || Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(pause);
  }
}

struct PreparedStore {
  std::unique_ptr<Connection> connection;
  FileAccess access = FileAccess::ReadWrite;
};

// What opening a store file found.
enum class Finding {
  Sound,      // a settings store, ready
  NotAStore,  // something else: never written, never moved
  Damaged,    // a Velorin store that fails SQLite's integrity check
  Failed,     // the system or the database refused (full disk, I/O error, no permission)
};

struct Prepared {
  std::optional<PreparedStore> store;
  Finding finding = Finding::Failed;
  std::string reason;
};

// Whether the file starts with an SQLite header that carries Velorin's application id.
// Read from the bytes themselves, so it works on a file SQLite cannot read.
bool HasVelorinHeader(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  unsigned char header[72] = {};
  const ssize_t got = pread(fd, header, sizeof header, 0);
  close(fd);
  if (got != static_cast<ssize_t>(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0) return false;
  const std::uint32_t id = std::uint32_t{header[68]} << 24 | std::uint32_t{header[69]} << 16 |
                           std::uint32_t{header[70]} << 8 | std::uint32_t{header[71]};
  return id == static_cast<std::uint32_t>(kApplicationId);
}

// A failed read of the file: damage of our own store, someone else's file, or a refusal
// of the system (which never counts as damage).
Finding FindingOfFailure(const Connection& connection, const std::string& path) {
  switch (connection.lastCode() & 0xFF) {
    case SQLITE_NOTADB: return Finding::NotAStore;
    case SQLITE_CORRUPT: return HasVelorinHeader(path) ? Finding::Damaged : Finding::NotAStore;
    default: return Finding::Failed;
  }
}

// The application id and the number of schema entries, read in one transaction so that
// both come from the same state of the file. After a failure the transaction stays open
// so that the error stays readable; the caller drops the connection.
bool ReadIdentity(Connection& connection, std::string& id, std::string& tables) {
  return connection.Execute("BEGIN") && SingleValue(connection, "PRAGMA application_id", id) &&
         SingleValue(connection, "SELECT count(*) FROM sqlite_master", tables) && connection.Execute("COMMIT");
}

bool IsEmptyFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && status.st_size == 0;
}

// Opens the file as a sound settings store, making the schema in a new (empty) file and
// switching it to write-ahead logging. A file of another program is left untouched.
Prepared PrepareStore(const std::string& path, FileAccess access) {
  Prepared result;
  const auto fail = [&](Finding finding, std::string reason) {
    result.finding = finding;
    result.reason = std::move(reason);
    return std::move(result);
  };
  auto connection = Connect(path, access);
  if (!connection->opened) return fail(Finding::Failed, connection->Error());
  if (access == FileAccess::ReadWrite && sqlite3_db_readonly(connection->db(), "main") == 1) {
    access = FileAccess::ReadOnly;
    connection = Connect(path, access);
  }
  std::string value;
  bool checked = SingleValue(*connection, "PRAGMA quick_check(1)", value);
  if (!checked && access == FileAccess::ReadOnly && (connection->lastCode() & 0xFF) == SQLITE_CANTOPEN) {
    access = FileAccess::Immutable;
    connection = Connect(path, access);
    checked = SingleValue(*connection, "PRAGMA quick_check(1)", value);
  }
  if (!checked) return fail(FindingOfFailure(*connection, path), connection->Error());
  if (value != "ok") return fail(HasVelorinHeader(path) ? Finding::Damaged : Finding::NotAStore, value);
  std::string id, tables;
  if (!ReadIdentity(*connection, id, tables)) return fail(FindingOfFailure(*connection, path), connection->Error());
  // Another process may have made the schema of a new store since this one found the
  // file empty: read again before calling the file someone else's.
  if (id == "0" && tables == "0" && !IsEmptyFile(path) && !ReadIdentity(*connection, id, tables)) {
    return fail(FindingOfFailure(*connection, path), connection->Error());
  }
  if (id == "0" && tables == "0" && IsEmptyFile(path)) {
    if (access != FileAccess::ReadWrite) return fail(Finding::Failed, "the file is empty and cannot be written");
    if (!CreateSchema(*connection)) return fail(Finding::Failed, connection->Error());
  } else if (id != std::to_string(kApplicationId)) {
    return fail(Finding::NotAStore, "it is another program's database");
  }
  if (access == FileAccess::ReadWrite) {
    if (!SwitchToWriteAheadLog(*connection, value)) return fail(Finding::Failed, connection->Error());
    if (value != "wal") return fail(Finding::Failed, "the file cannot be written");
  }
  result.finding = Finding::Sound;
  result.store = PreparedStore{std::move(connection), access};
  return result;
}

// Moves a damaged store (and its write-ahead log) to the first free "<path>.damaged[.N]",
// never onto a file that is there.
bool MoveAside(const std::string& path, std::string& keptAs) {
  for (int n = 0; n < 1000; ++n) {
    // Appended piece by piece: GCC 12 warns wrongly on "." + std::to_string(n) at -O3
    // (-Wrestrict, GCC bug 105329).
    std::string candidate = path + ".damaged";
    if (n > 0) candidate.append(".").append(std::to_string(n));
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    renameat2(AT_FDCWD, (path + "-wal").c_str(), AT_FDCWD, (candidate + "-wal").c_str(), RENAME_NOREPLACE);
    unlink((path + "-shm").c_str());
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
  bool usable = false;
  FileAccess access = FileAccess::ReadWrite;
  // Names fold the same way whatever the user's locale, so every process agrees.
  CaseRules fold = CaseRules::ForLocale("C.UTF-8");
  std::vector<std::unique_ptr<Connection>> idle;
  std::weak_ptr<SettingsKey::Session> writer;
  std::weak_ptr<SettingsKey::Session> reader;

  std::unique_ptr<Connection> TakeConnection() {
    if (!idle.empty()) {
      auto connection = std::move(idle.back());
      idle.pop_back();
      return connection;
    }
    auto connection = Connect(path, access);
    if (!connection->opened) return nullptr;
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

  // Commits, unless an operation of the session failed: then nothing of it is kept.
  // Returns the failure, if any.
  StoreError Finish() {
    if (!connection) return {};
    if (connection->failure().failed || !connection->Execute("COMMIT")) {
      connection->Fail();
      connection->Execute("ROLLBACK");
    }
    StoreError failure = connection->failure();
    connection->ClearFailure();
    state->idle.push_back(std::move(connection));
    return failure;
  }

  std::string Fold(std::u16string_view name) const { return state->Fold(name); }
};

namespace {

// The session keys join, or nothing (and why, in `error`) when none can be had.
std::shared_ptr<SettingsKey::Session> AcquireSession(const std::shared_ptr<SettingsStore::State>& state, bool write,
                                                     StoreError* error) {
  const auto refuse = [&](std::string text) -> std::shared_ptr<SettingsKey::Session> {
    if (error) *error = StoreError{true, std::move(text)};
    return nullptr;
  };
  // A process sees its own changes that are not committed yet, as it would in the registry.
  if (auto session = state->writer.lock()) return session;
  if (!write) {
    if (auto session = state->reader.lock()) return session;
  }
  // A store opened for reading whose file is missing is empty: there is nothing to read
  // and nothing failed.
  if (!state->usable && !state->damage && state->access != FileAccess::ReadWrite && !write) return nullptr;
  if (!state->usable) {
    return refuse(state->damage ? "the settings store cannot be used (" + state->damage->reason + ")"
                                : "the settings store cannot be used");
  }
  if (write && state->access != FileAccess::ReadWrite) return refuse("the settings store cannot be written");
  auto connection = state->TakeConnection();
  if (!connection) return refuse("the settings store cannot be opened");
  connection->ClearFailure();
  if (!connection->Execute(write ? "BEGIN IMMEDIATE" : "BEGIN")) {
    std::string text = connection->Error();
    state->idle.push_back(std::move(connection));
    return refuse(std::move(text));
  }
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

// The child key's id; nothing when there is none, or when the lookup failed (then the
// session is marked failed).
std::optional<std::int64_t> FindChild(SettingsKey::Session& session, std::int64_t parent, std::u16string_view name) {
  Query query(*session.connection, kFindKey);
  query.Bind(1, parent).Bind(2, session.Fold(name));
  if (query.Step() != SQLITE_ROW) return std::nullopt;
  return query.Int(0);
}

std::optional<std::int64_t> Walk(SettingsKey::Session& session, std::int64_t from, std::u16string_view path,
                                 bool create) {
  std::int64_t id = from;
  for (const std::u16string& name : SplitKeyPath(path)) {
    if (auto child = FindChild(session, id, name)) {
      id = *child;
      continue;
    }
    if (!create || session.connection->failure().failed) return std::nullopt;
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
  switch (damage.kind) {
    case StoreDamage::Kind::SetAside:
      return "The settings store \"" + damage.path + "\" was damaged (" + damage.reason + "). It was kept as \"" +
             damage.keptAs + "\" and a new store with default settings was started.";
    case StoreDamage::Kind::NotAStore:
      return "\"" + damage.path + "\" is not a Velorin settings store (" + damage.reason +
             "). It was left as it is; default settings are used and changes cannot be saved.";
    case StoreDamage::Kind::Unusable: break;
  }
  return "The settings store \"" + damage.path + "\" cannot be used (" + damage.reason +
         "). It was left as it is; default settings are used and changes cannot be saved.";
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
  const auto damaged = [&](StoreDamage::Kind kind, std::string reason) {
    state->damage = StoreDamage{kind, path, path, std::move(reason)};
    return SettingsStore(state);
  };
  // SQLite would open a private temporary database for an empty path, and every
  // setting saved there would be lost without a word.
  if (path.empty()) return damaged(StoreDamage::Kind::Unusable, "no home folder is known to keep it in");
  std::error_code error;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) return damaged(StoreDamage::Kind::Unusable, error.message());
  struct stat status {};
  if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return damaged(StoreDamage::Kind::NotAStore, S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a file");
  }

  Prepared prepared = PrepareStore(path, FileAccess::ReadWrite);
  switch (prepared.finding) {
    case Finding::Sound: state->Use(std::move(*prepared.store)); return SettingsStore(state);
    case Finding::NotAStore: return damaged(StoreDamage::Kind::NotAStore, prepared.reason);
    case Finding::Failed: return damaged(StoreDamage::Kind::Unusable, prepared.reason);
    case Finding::Damaged: break;
  }
  // Only Velorin's own store, found damaged, is set aside for a fresh one.
  std::string keptAs;
  if (!MoveAside(path, keptAs)) {
    return damaged(StoreDamage::Kind::Unusable, prepared.reason + "; it could not be moved aside");
  }
  state->damage = StoreDamage{StoreDamage::Kind::SetAside, path, keptAs, prepared.reason};
  Prepared fresh = PrepareStore(path, FileAccess::ReadWrite);
  if (fresh.finding == Finding::Sound) state->Use(std::move(*fresh.store));
  return SettingsStore(state);
}

SettingsStore SettingsStore::OpenReadOnly(const std::string& path) {
  namespace fs = std::filesystem;
  auto state = std::make_shared<State>();
  state->path = path;
  state->access = FileAccess::ReadOnly;
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return SettingsStore(state);
  Prepared prepared = PrepareStore(path, FileAccess::ReadOnly);
  if (prepared.finding == Finding::Sound) {
    state->Use(std::move(*prepared.store));
  } else {
    const StoreDamage::Kind kind =
        prepared.finding == Finding::Failed ? StoreDamage::Kind::Unusable : StoreDamage::Kind::NotAStore;
    state->damage = StoreDamage{kind, path, path, prepared.reason};
  }
  return SettingsStore(state);
}

const std::string& SettingsStore::path() const { return state_->path; }

const std::optional<StoreDamage>& SettingsStore::damage() const { return state_->damage; }

bool SettingsStore::usable() const { return state_->usable; }

std::optional<SettingsKey> SettingsStore::OpenKey(std::u16string_view path, KeyAccess access, StoreError* error) const {
  if (error) *error = {};
  const bool write = access == KeyAccess::Write;
  auto session = AcquireSession(state_, write, error);
  if (!session) return std::nullopt;
  const auto id = Walk(*session, 0, path, false);
  if (!id) {
    if (error) *error = session->connection->failure();
    return std::nullopt;
  }
  SettingsKey key(std::move(session), *id);
  key.writable_ = write;
  return key;
}

std::optional<SettingsKey> SettingsStore::CreateKey(std::u16string_view path, StoreError* error) const {
  if (error) *error = {};
  auto session = AcquireSession(state_, true, error);
  if (!session) return std::nullopt;
  if (!session->write) {
    if (error) *error = StoreError{true, "a reading session of the settings store is open"};
    return std::nullopt;
  }
  const auto id = Walk(*session, 0, path, true);
  if (!id) {
    if (error) *error = session->connection->failure();
    return std::nullopt;
  }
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
    closeError_ = std::move(other.closeError_);
  }
  return *this;
}

SettingsKey::~SettingsKey() { Close(); }

bool SettingsKey::Close() {
  if (!session_) return !closeError_.failed;
  closeError_ = session_.use_count() == 1 ? session_->Finish() : error();
  session_.reset();
  return !closeError_.failed;
}

bool SettingsKey::writable() const { return session_ && writable_; }

bool SettingsKey::failed() const { return error().failed; }

StoreError SettingsKey::error() const {
  return session_ && session_->connection ? session_->connection->failure() : closeError_;
}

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
