#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

/// A statement's text. Only a constant converts to it, so values can get in by binding alone.
struct Sql {
  consteval Sql(const char* text) : text(text) {}  // NOLINT(google-explicit-constructor)

  const char* text;
};

/// The values of a statement's `?` marks, in order.
using Bindings = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

/// One row of a result. NULL reads as 0 and as the empty text.
class Row {
 public:
  using Cell = std::variant<std::int64_t, std::string>;

  explicit Row(std::vector<Cell> cells) : cells(std::move(cells)) {}

  std::int64_t Long(std::size_t column) const;
  int Int(std::size_t column) const { return static_cast<int>(Long(column)); }
  std::string Text(std::size_t column) const;

 private:
  std::vector<Cell> cells;
};

/// The server's SQLite file, at the current schema. Statements are prepared once and kept.
/// Every operation throws `std::runtime_error` when SQLite fails.
class Database {
 public:
  Database(const std::string& path, bool durable);
  ~Database();

  /// Why the file at `path` is no database, or nothing when it is one or is missing. An empty file counts as
  /// damaged, unless its journal holds what was written.
  static std::optional<std::string> Damage(const std::string& path);

  /// Returns how many rows the statement changed.
  int Run(Sql sql, Bindings bindings = {});
  std::vector<Row> Query(Sql sql, Bindings bindings = {});
  std::optional<Row> QueryOne(Sql sql, Bindings bindings = {});

  bool InTransaction() const;

 private:
  struct Connection;
  std::unique_ptr<Connection> connection;
};

}  // namespace server
