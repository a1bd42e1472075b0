// The outcome of something that can fail: a value, or a sentence that says what went wrong.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

struct Failure {
  std::string message;
};

template <class... Args>
Failure Fail(fmt::format_string<Args...> format, Args&&... args) {
  return {fmt::format(format, std::forward<Args>(args)...)};
}

// Success (`return {};`) or a failure.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Failure failure) : failure(std::move(failure)) {}

  explicit operator bool() const { return !failure; }
  // Only for a failure: after success there is no message to give, and value() throws
  // std::bad_optional_access.
  const std::string& error() const { return failure.value().message; }

 private:
  std::optional<Failure> failure;
};

template <class T>
class [[nodiscard]] Result {
 public:
  // The constraints keep a Failure or another Result out of this constructor, so that a Failure
  // goes to the one below and copying a Result never wraps it as a value.
  template <class U = T>
    requires std::is_convertible_v<U, T> && (!std::is_same_v<std::remove_cvref_t<U>, Failure>) &&
             (!std::is_same_v<std::remove_cvref_t<U>, Result>)
  Result(U&& value) : value(std::in_place, std::forward<U>(value)) {}
  Result(Failure failure) : failure(std::move(failure)) {}

  explicit operator bool() const { return value.has_value(); }
  // Dereferencing a failure throws std::bad_optional_access, so test the Result first.
  T& operator*() { return value.value(); }
  const T& operator*() const { return value.value(); }
  T* operator->() { return &value.value(); }
  const T* operator->() const { return &value.value(); }
  // Empty after success, where Status would throw.
  const std::string& error() const { return failure.message; }

 private:
  std::optional<T> value;
  Failure failure;
};
