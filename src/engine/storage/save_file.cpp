#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <thread>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kLockPatience{2500};
constexpr std::chrono::milliseconds kLockRetry{50};

class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(sqlite3* database) : std::runtime_error(sqlite3_errmsg(database)) {}
};

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int slot, int value) { Check(sqlite3_bind_int(statement_, slot, value)); }
  void Bind(int slot, float value) { Check(sqlite3_bind_double(statement_, slot, value)); }
  void Bind(int slot, const std::string& value) {
    Check(sqlite3_bind_text64(statement_, slot, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool NextRow() { return Check(sqlite3_step(statement_)) == SQLITE_ROW; }
  void Run() {
    while (NextRow()) {
    }
    sqlite3_reset(statement_);
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement_, column))) : std::string();
  }

  /// None for what the game cannot have written.
  std::optional<PreferenceValue> Value(int column) const {
    const int type = sqlite3_column_type(statement_, column);
    if (type == SQLITE_TEXT) return Text(column);
    const double number = sqlite3_column_double(statement_, column);
    if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) return int(number);
    if (type == SQLITE_FLOAT && std::abs(number) <= FLT_MAX) return float(number);
    return std::nullopt;
  }

 private:
  int Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(database_);
    return result;
  }

  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* database, const char* sql) { Statement(database, sql).Run(); }

PreferenceMap ReadAll(sqlite3* database) {
  PreferenceMap values;
  // A game killed while it made the file leaves a database without the table.
  if (!Statement(database, "SELECT 1 FROM sqlite_schema").NextRow()) return values;
  Statement rows(database, "SELECT key, value FROM preferences");
  while (rows.NextRow()) {
    if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
  }
  return values;
}

void WriteAll(sqlite3* database, const PreferenceMap& values, const std::set<std::string>& changed) {
  Execute(database, "BEGIN IMMEDIATE");
  Execute(database, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  Statement store(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
  Statement remove(database, "DELETE FROM preferences WHERE key = ?");
  for (const std::string& key : changed) {
    const auto entry = values.find(key);
    Statement& statement = entry == values.end() ? remove : store;
    statement.Bind(1, key);
    if (entry != values.end()) std::visit([&](const auto& value) { statement.Bind(2, value); }, entry->second);
    statement.Run();
  }
  Execute(database, "COMMIT");
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

SaveFile::SaveFile(fs::path folder) : folder_(std::move(folder)), file_(folder_ / "save.db") {
  // A game killed a moment ago lets go of the folder only once the system has reaped it.
  const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
  while (!Lock() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(kLockRetry);
  if (!Lock()) throw std::runtime_error(fmt::format("the save in {} is in use by another game", folder_.string()));
}

SaveFile::~SaveFile() {
  database_.reset();
  if (lock_ >= 0) close(lock_);
}

bool SaveFile::Lock() {
  if (lock_ >= 0) return true;
  // Locking the folder itself needs no room and no right to write. One that cannot be made yet is tried again later.
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0 || flock(lock_, LOCK_EX | LOCK_NB) == 0) return true;
  close(std::exchange(lock_, -1));
  return false;
}

void SaveFile::Open(const std::string& parameters) {
  database_.reset();
  // In a URI these three would end or escape the path.
  std::string uri = "file:";
  for (const char letter : fs::absolute(file_).string()) {
    uri += letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", letter) : std::string(1, letter);
  }
  sqlite3* database = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
  const int result = sqlite3_open_v2((uri + parameters).c_str(), &database, flags, nullptr);
  database_.reset(database);
  if (result != SQLITE_OK) throw DatabaseError(database);
  // With one user the journal's index can live in memory, so opening needs no room on the disk.
  Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
}

PreferenceMap SaveFile::Read() {
  std::error_code ignored;
  if (!fs::exists(file_, ignored)) return {};
  std::string trouble;
  // The second way is for a disk on which not even the journal can be made.
  for (const char* parameters : {"", "?mode=ro&immutable=1"}) {
    try {
      Open(parameters);
      PreferenceMap values = ReadAll(database_.get());
      database_.reset();
      return values;
    } catch (const DatabaseError& error) {
      trouble = error.what();
    }
  }
  database_.reset();
  mustSetAside_ = true;
  LogError("the save {} cannot be read ({}); starting a new one", file_.string(), trouble);
  try {
    SetAside();
  } catch (const fs::filesystem_error&) {
    // Tried again, and reported, by the first write.
  }
  return {};
}

void SaveFile::SetAside() {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = folder_ / fmt::format("unreadable-{}.db", number);
  }
  for (const char* suffix : {"-wal", "-journal", ""}) {
    if (fs::exists(file_.string() + suffix)) fs::rename(file_.string() + suffix, aside.string() + suffix);
  }
  mustSetAside_ = false;
  LogError("the unreadable save is kept as {}", aside.string());
}

void SaveFile::OpenForWriting() {
  if (!Lock()) throw std::runtime_error("another game is using it");
  if (mustSetAside_) SetAside();
  Open("");
  // Commits are then whole even if the game is killed, and cost no wait for the disk in the middle of a frame.
  Execute(database_.get(), "PRAGMA journal_mode = WAL");
  Execute(database_.get(), "PRAGMA synchronous = NORMAL");
}

std::optional<std::string> SaveFile::Write(const PreferenceMap& values, const std::set<std::string>& changed) {
  try {
    if (!database_) OpenForWriting();
    WriteAll(database_.get(), values, changed);
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    database_.reset();  // Rolls back.
    return error.what();
  }
}

}  // namespace engine
