#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quaymark {

// How a write (or any step that yields nothing) went: done, or failed with a
// reason in words the user can act on. Failure is a state of its own, so an
// empty text can never be taken for success.
class [[nodiscard]] Outcome {
  public:
    Outcome() = default;  // done
    static Outcome Failed(std::string reason) {
        Outcome outcome;
        outcome.m_reason = reason.empty() ? std::string("unknown reason") : std::move(reason);
        return outcome;
    }

    bool Ok() const { return !m_reason.has_value(); }
    // The reason of a failure; empty when done.
    const std::string& Reason() const {
        static const std::string none;
        return m_reason ? *m_reason : none;
    }

  private:
    std::optional<std::string> m_reason;
};

// A value read or made, or the reason it could not be.
template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : m_value(std::move(value)) {}  // NOLINT: a value is a success
    static Result Failed(std::string reason) { return Result(Outcome::Failed(std::move(reason))); }

    bool Ok() const { return m_value.has_value(); }
    const std::string& Reason() const { return m_outcome.Reason(); }
    // Only on success.
    const T& Value() const& { return *m_value; }
    T& Value() & { return *m_value; }
    T&& Value() && { return std::move(*m_value); }
    const T* operator->() const { return &*m_value; }
    // The outcome alone, for a caller that passes the reason on.
    const Outcome& AsOutcome() const { return m_outcome; }

  private:
    explicit Result(Outcome failed) : m_outcome(std::move(failed)) {}

    std::optional<T> m_value;
    Outcome m_outcome;
};

}  // namespace quaymark
