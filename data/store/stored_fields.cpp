/*
 * Writes a table of fields as a JSON object and reads one back in two passes: each value is first
 * converted into a pending assignment, and the assignments run only once the whole table has
 * converted. The Read overloads check the JSON type before converting, and ReadFields puts the
 * field's key in front of their error.
 */
#include "data/store/stored_fields.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool FitsInt(double number) {
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

Json FloatToJson(float value) {
  if (!std::isfinite(value)) return 0;
  if (value == std::trunc(value) && FitsInt(value)) return static_cast<int>(value);
  // Widening 0.3f directly would give 0.30000001192092896; its shortest text, parsed as a double,
  // gives 0.3.
  const std::string shortest = fmt::format("{}", value);
  double number = 0;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), number);
  return number;
}

StoredFields operator+(StoredFields base, const StoredFields& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

void WriteFields(const StoredFields& fields, std::string& out) {
  out += '{';
  for (const StoredField& field : fields) {
    if (&field != fields.data()) out += ',';
    out.append("\"").append(field.key).append("\":");
    field.write(out);
  }
  out += '}';
}

void ReadFields(const StoredFields& fields, const Json& object) {
  stored::Expect(object.is_object(), "an object");
  std::vector<std::function<void()>> assignments;
  for (const StoredField& field : fields) {
    const auto value = object.find(field.key);
    // A missing or null value leaves the field as it was, as does a const field, which has no
    // stage.
    if (!field.stage || value == object.end() || value->is_null()) continue;
    try {
      assignments.push_back(field.stage(*value));
    } catch (const RecordFormatError& error) {
      // Nested records each add their key, giving a text such as "a: b: expected an integer".
      throw RecordFormatError(fmt::format("{}: {}", field.key, error.what()));
    }
  }
  for (const auto& assign : assignments) assign();
}

namespace stored {

void Expect(bool holds, const char* what) {
  if (!holds) throw RecordFormatError(fmt::format("expected {}", what));
}

void Read(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false");
  value = json.get<bool>();
}

void Read(const Json& json, int& value) {
  // A double holds both limits of int exactly, so 3000000000 is rejected here instead of being
  // narrowed.
  Expect(json.is_number_integer() && FitsInt(json.get<double>()), "an integer");
  value = json.get<int>();
}

void Read(const Json& json, float& value) {
  Expect(json.is_number(), "a number");
  value = json.get<float>();
}

void Read(const Json& json, std::string& value) {
  Expect(json.is_string(), "a text");
  value = json.get<std::string>();
}

void Read(const Json& json, Json& value) {
  Expect(json.is_object(), "an object");
  value = json;
}

}  // namespace stored
