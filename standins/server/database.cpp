/*
 * Wraps one SQLite connection: the constructor opens the file and applies the schema, Run takes a
 * single statement from preparation through binding to its rows, and Transact brackets the Runs
 * made by `work`. Check turns a failure into an exception with the connection's latest error
 * message.
 */
#include "standins/server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace standins {
namespace {

constexpr int BUSY_WAIT_MS = 2000;

struct Binder {
  sqlite3_stmt* statement;
  int index;

  // SQLite reads a null pointer as NULL, and an empty view may hold one.
  static const char* Start(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

  int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
  int operator()(std::string_view text) const {
    // SQLITE_STATIC makes SQLite keep the pointer and take no copy, so the caller's bytes must
    // stay put until Run returns.
    return sqlite3_bind_text64(statement, index, Start(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  int operator()(Database::Blob blob) const {
    return sqlite3_bind_blob64(statement, index, Start(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
  }
};

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // Asked for before the size, as this call may convert the value: an integer 42 arrives as the
    // text "42".
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    row.emplace_back(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file, const char* schema) : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // Owned before the check, because a failed opening usually yields a handle too, which holds the
  // error text and must be closed.
  connection.reset(opened);
  Check(result);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  sqlite3_busy_timeout(opened, BUSY_WAIT_MS);
  // This runs at every opening, so the schema must bear being applied to a file that already has
  // it.
  Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  int index = 0;
  for (const Value& value : values) Check(std::visit(Binder{prepared, ++index}, value));

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
  if (result != SQLITE_DONE) Check(result);
  return rows;
}

void Database::Transact(const std::function<void()>& work) {
  // Outside the try: when BEGIN fails, as it does inside another transaction, this call has
  // nothing of its own to roll back.
  Run("BEGIN");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // The result is ignored, since SQLite may have rolled back by itself and the first exception
    // is the one to report.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int result) const {
  if (result != SQLITE_OK)
    throw std::runtime_error(std::string("The server's database failed: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace standins
