// What a step that can fail gives back: its value, or the one line that tells the user why not.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace gw {

// Why a step failed: one line, without the blanks of a message box.
struct Failure {
  std::string message;
};

// Never dropped unread: a failure left unlooked-at is a failure the user never hears of.
template <class T>
class [[nodiscard]] Outcome {
 public:
  Outcome() = default;                                      // the default value: for Status, success
  Outcome(T value) : state_(std::move(value)) {}            // NOLINT: a value is a success
  Outcome(Failure failure) : state_(std::move(failure)) {}  // NOLINT: so is a failure an outcome

  bool ok() const { return state_.index() == 0; }
  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const T* operator->() const { return &value(); }
  const T& operator*() const { return value(); }
  // The failure's line; empty for a success.
  const std::string& message() const {
    static const std::string none;
    return ok() ? none : std::get<1>(state_).message;
  }

 private:
  std::variant<T, Failure> state_;
};

// A step that gives nothing but whether it succeeded.
using Status = Outcome<std::monostate>;

}  // namespace gw
