// One SQLite file that only its owner may read. Values reach a statement only as bound parameters; failures throw
// std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace standins {

class Database {
 public:
  struct Blob {
    std::string_view bytes;
  };
  using Value = std::variant<std::int64_t, std::string_view, Blob>;
  using Row = std::vector<std::string>;  // every column as its bytes; a null is empty

  Database(const std::filesystem::path& file, const char* schema);

  std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});

  // Keeps all that `work` does or, when it throws, none of it.
  void Transact(const std::function<void()>& work);

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace standins
