#pragma once

#include <coroutine>
#include <exception>
#include <utility>

class Component;
class Routine;

/// What a routine can `co_await`. Each lasts at least until the next frame.
struct Wait {
    enum class Clock { Game, Unscaled };

    Clock On = Clock::Unscaled;
    double Duration = 0;

    static Wait NextFrame() { return {}; }
    /// Game time: stands still in a pause.
    static Wait Seconds(float seconds) { return {Clock::Game, seconds}; }
    static Wait UnscaledSeconds(float seconds) { return {Clock::Unscaled, seconds}; }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const {}
};

/// A timed sequence, written as a coroutine and started by Component::StartRoutine. It can `co_await` a Wait or another
/// Routine. Take its parameters by value: references do not last across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().Caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    bool await_ready() const { return false; }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        _handle.promise().Caller = caller;
        return _handle;
    }

    void await_resume() const {
        if (_handle.promise().Failure)
            std::rethrow_exception(_handle.promise().Failure);
    }

    // For Component and the frame loop.
    static void Start(Component& owner, Routine routine);
    static void ResumeDue();
    static void DropOrphans();

private:
    friend struct RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};
