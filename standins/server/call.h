// A request to the stand-in server and its answer, as plain values.
#pragma once

#include <map>
#include <string>

namespace standins {

using Fields = std::map<std::string, std::string>;

// The empty text when the field is missing.
inline std::string FieldOf(const Fields& fields, const std::string& name) {
  const auto found = fields.find(name);
  return found == fields.end() ? std::string() : found->second;
}

struct Call {
  std::string method;
  std::string path;    // decoded, without the leading "/" and the query
  std::string target;  // path and query as they were sent
  Fields headers;      // names in lower case
  Fields parameters;   // of the query and, when the body is a form, of the form
  std::string body;
};

struct Reply {
  enum class Delivery { Whole, CutShort, None };

  int status = 200;
  std::string body = {};
  std::string contentType = "application/json";
  Fields headers = {};
  Delivery delivery = Delivery::Whole;
};

}  // namespace standins
