/*
 * Opens the server's SQLite file, brings its tables up to date and runs statements on it. A
 * missing store is first built under a draft name, then opened like an existing one. `Run` and
 * `Query` both get their statement from `Connection::Prepare`, which keeps each one for reuse, and
 * `QueryOne` is built on `Query`. `Damage` needs no `Database`, as it opens the file on a
 * connection of its own.
 */
#include "server/core/database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include "server/core/files.h"
#include "server/core/schema.h"

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// `user_version` counts the steps already applied, so it is also the index of the next one. A file
// at 3 with five steps known runs steps 3 and 4 and then stores 5.
void Migrate(SQLite::Database& sqlite) {
  const auto storedVersion = [&] { return sqlite.execAndGet("PRAGMA user_version").getUInt(); };
  if (storedVersion() == kSchemaSteps.size()) return;

  sqlite.exec("BEGIN IMMEDIATE");
  // Read again now that the write lock is held: another process may have migrated the file since
  // the first look, and its steps must not run twice.
  std::size_t version = storedVersion();
  if (version > kSchemaSteps.size())
    throw std::runtime_error("it was written by a newer version of the server");
  for (; version < kSchemaSteps.size(); ++version) sqlite.exec(kSchemaSteps[version]);
  sqlite.exec(fmt::format("PRAGMA user_version = {}", version));
  sqlite.exec("COMMIT");
}

Row ReadRow(const SQLite::Statement& statement) {
  std::vector<Row::Cell> cells;
  for (int i = 0; i < statement.getColumnCount(); ++i) {
    const SQLite::Column column = statement.getColumn(i);
    cells.push_back(column.isInteger() ? Row::Cell(column.getInt64()) : Row::Cell(column.getString()));
  }
  return Row(std::move(cells));
}

}  // namespace

std::int64_t Row::Long(std::size_t column) const {
  // Nothing is converted: a cell that holds the text "12" reads as 0 here.
  const auto* value = std::get_if<std::int64_t>(&cells.at(column));
  return value ? *value : 0;
}

std::string Row::Text(std::size_t column) const {
  const auto* value = std::get_if<std::string>(&cells.at(column));
  return value ? *value : std::string();
}

struct Database::Connection {
  explicit Connection(const std::string& path) : sqlite(path, SQLite::OPEN_READWRITE, kBusyTimeoutMs) {}

  SQLite::Statement& Prepare(Sql sql, Bindings bindings) {
    // The key is the address of the text, not its content. That works because `Sql` takes only
    // constants, whose addresses stay valid and are not reused.
    SQLite::Statement& statement = statements.try_emplace(sql.text, sqlite, sql.text).first->second;
    // A statement must be reset before it can be bound again. Resetting reports the error of the
    // previous run once more, so the variant that does not throw is used. Old bindings survive a
    // reset, so give a value for every mark.
    statement.tryReset();
    int index = 0;
    for (const auto& value : bindings) {
      if (const auto* text = std::get_if<std::string_view>(&value)) {
        statement.bind(++index, std::string(*text));
      } else {
        statement.bind(++index, std::get<std::int64_t>(value));
      }
    }
    return statement;
  }

  // Declared before the statements so that it is destroyed after them.
  SQLite::Database sqlite;
  std::unordered_map<const char*, SQLite::Statement> statements;
};

namespace {

/// Writes a new store's tables under a draft name and then gives it the store's name, so that a server
/// stopped while it starts its first store leaves no half-made store to refuse at the next start.
void CreateStore(const std::string& path, bool durable) {
  const std::string draft = path + ".new";
  // SQLite would take a journal left beside the draft's name for the new file's own and roll it
  // back into it.
  for (const char* leftover : {"", "-journal"}) std::filesystem::remove(draft + leftover);
  CreatePrivateFile(draft);
  {
    SQLite::Database sqlite(draft, SQLite::OPEN_READWRITE, kBusyTimeoutMs);
    sqlite.exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    Migrate(sqlite);
  }
  std::filesystem::rename(draft, path);
}

}  // namespace

Database::Database(const std::string& path, bool durable) {
  try {
    if (!std::filesystem::exists(path)) CreateStore(path, durable);
    // SQLite gives its journal files the permissions of the database.
    CreatePrivateFile(path);
    connection = std::make_unique<Connection>(path);
    SQLite::Database& sqlite = connection->sqlite;
    sqlite.exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    sqlite.exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY");
    Migrate(sqlite);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Cannot open {}: {}", path, error.what()));
  }
}

Database::~Database() = default;

std::optional<std::string> Database::Damage(const std::string& path) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(path, missing);
  if (missing) return std::nullopt;
  // SQLite opens a file of zero bytes as a new database and finds nothing wrong with it, so this
  // case has to be settled before the check below.
  if (size == 0) {
    const auto journal = std::filesystem::file_size(path + "-wal", missing);
    if (missing || journal == 0) return "it is empty";
  }
  try {
    SQLite::Database sqlite(path, SQLite::OPEN_READWRITE, kBusyTimeoutMs);
    std::string verdict = sqlite.execAndGet("PRAGMA quick_check(1)").getString();
    if (verdict != "ok") return verdict;
  } catch (const SQLite::Exception& error) {
    // Extended codes keep the primary code in their low byte. Other errors, such as a locked file,
    // say nothing about the content and are not reported as damage.
    const int code = error.getErrorCode() & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) return error.what();
  }
  return std::nullopt;
}

int Database::Run(Sql sql, Bindings bindings) { return connection->Prepare(sql, bindings).exec(); }

std::vector<Row> Database::Query(Sql sql, Bindings bindings) {
  SQLite::Statement& statement = connection->Prepare(sql, bindings);
  std::vector<Row> rows;
  while (statement.executeStep()) rows.push_back(ReadRow(statement));
  return rows;
}

std::optional<Row> Database::QueryOne(Sql sql, Bindings bindings) {
  std::vector<Row> rows = Query(sql, bindings);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

bool Database::InTransaction() const { return sqlite3_get_autocommit(connection->sqlite.getHandle()) == 0; }

}  // namespace server
