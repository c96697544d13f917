#pragma once

#include <optional>
#include <utility>

namespace gridcraft {

// Why something could not be done, twice: `reason` in plain words for the user (it may be empty
// when the program's own message says enough), `detail` with names and the system's own words
// for the log, so that a bug report can carry it.
template <class Text>
struct BasicFailure {
    Text reason;
    Text detail;
};

// For results whose failures are not told apart by kind.
struct NoKind {
    friend bool operator==(NoKind, NoKind) = default;
};

// A value, or the failure that stands in its place: the one way the program's rules report that
// something failed. `Kind` tells failures apart where a caller or a test needs to (a value-
// initialised Kind on success). The text type is a parameter so that the icon codec, which the
// Qt-free drawing program uses, reports in the same shape with std::string (see core/result.h
// for the program's QString form).
template <class T, class Text, class Kind = NoKind>
class BasicResult {
public:
    using Failure = BasicFailure<Text>;

    BasicResult(T value) : value_(std::move(value)) {}
    BasicResult(Failure failure, Kind kind = {}) : failure_(std::move(failure)), kind_(kind) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }

    const Failure& failure() const { return failure_; }
    const Text& reason() const { return failure_.reason; }
    const Text& detail() const { return failure_.detail; }
    Kind kind() const { return kind_; }

private:
    std::optional<T> value_;
    Failure failure_;
    Kind kind_{};
};

// Done, or why not.
template <class Text, class Kind>
class BasicResult<void, Text, Kind> {
public:
    using Failure = BasicFailure<Text>;

    BasicResult() = default;
    BasicResult(Failure failure, Kind kind = {}) : failed_(true), failure_(std::move(failure)), kind_(kind) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }

    const Failure& failure() const { return failure_; }
    const Text& reason() const { return failure_.reason; }
    const Text& detail() const { return failure_.detail; }
    Kind kind() const { return kind_; }

private:
    bool failed_ = false;
    Failure failure_;
    Kind kind_{};
};

}  // namespace gridcraft
