#pragma once

#include <exception>

/// Clears a key's "done" flag when the action it guards ends in an exception, such as a save that failed, so that the
/// same window can try it again; an action that finishes keeps the flag.
class RetryOnFailure {
public:
    explicit RetryOnFailure(bool& isDone) : _isDone(isDone) {}
    RetryOnFailure(const RetryOnFailure&) = delete;
    RetryOnFailure& operator=(const RetryOnFailure&) = delete;
    ~RetryOnFailure() {
        if (std::uncaught_exceptions() > _exceptionsBefore)
            _isDone = false;
    }

private:
    bool& _isDone;
    int _exceptionsBefore = std::uncaught_exceptions();
};
