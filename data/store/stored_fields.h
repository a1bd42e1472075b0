// How a record's fields become its local JSON and back. A type lists its fields once, as a table of
// keys and references; writing and reading both follow that table.
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/json.h"

// A stored text or a server's answer does not hold what its record needs. SavedData turns it into a Status.
struct RecordFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// 0.3f as 0.3 and 60.f as 60. JSON has no infinity or NaN, so those become 0.
Json FloatToJson(float value);

class StoredField {
 public:
  // A const field is written but never read back.
  template <class T>
  StoredField(const char* key, T& field);

  const char* key;
  // Appends the value as JSON.
  std::function<void(std::string&)> write;
  // Checks and converts a value. The field changes only when the function returned is called.
  std::function<std::function<void()>(const Json&)> stage;
};

using StoredFields = std::vector<StoredField>;

StoredFields operator+(StoredFields base, const StoredFields& more);
// Appends them as one compact object. A module runs to megabytes, so no tree of it is built on the way.
void WriteFields(const StoredFields& fields, std::string& out);

// Sets every field whose key `object` holds, or throws RecordFormatError and sets none.
void ReadFields(const StoredFields& fields, const Json& object);

namespace stored {

template <class T>
concept HasFields = requires(T value) {
  { value.GetStoredFields() } -> std::same_as<StoredFields>;
};
template <class T>
concept List = std::ranges::range<T> && !std::same_as<T, std::string>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

void Expect(bool holds, const char* what);

template <class T>
void Write(T& value, std::string& out) {
  if constexpr (HasFields<T>) {
    WriteFields(value.GetStoredFields(), out);
  } else if constexpr (Shared<T>) {
    Write(*value, out);
  } else if constexpr (List<T> && !std::same_as<T, Json>) {  // a Json object or array is written as it is, below
    out += '[';
    for (auto& element : value) {
      if (&element != std::data(value)) out += ',';
      Write(element, out);
    }
    out += ']';
  } else if constexpr (std::is_enum_v<T>) {
    out += std::to_string(static_cast<int>(value));
  } else if constexpr (std::same_as<T, float>) {
    out += DumpJson(FloatToJson(value));
  } else {
    out += DumpJson(value);
  }
}

void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, float& value);
void Read(const Json& json, std::string& value);
// An object, kept as it is.
void Read(const Json& json, Json& value);

// Fills a value that is still as it was constructed.
template <class T>
void Read(const Json& json, T& value) {
  if constexpr (HasFields<T>) {
    ReadFields(value.GetStoredFields(), json);
  } else if constexpr (Shared<T>) {
    value = std::make_shared<typename T::element_type>();
    Read(json, *value);
  } else if constexpr (List<T>) {
    Expect(json.is_array(), "a list");
    if constexpr (requires { value.resize(0); }) value.resize(json.size());
    for (std::size_t i = 0; i < value.size() && i < json.size(); ++i) Read(json[i], value[i]);
  } else {
    static_assert(std::is_enum_v<T>);
    int number = 0;
    Read(json, number);
    value = static_cast<T>(number);
  }
}

}  // namespace stored

template <class T>
StoredField::StoredField(const char* key, T& field)
    : key(key), write([&field](std::string& out) { stored::Write(field, out); }) {
  if constexpr (!std::is_const_v<T>) {
    stage = [&field](const Json& json) {
      T value{};
      stored::Read(json, value);
      return [&field, value = std::move(value)]() mutable { field = std::move(value); };
    };
  }
}
