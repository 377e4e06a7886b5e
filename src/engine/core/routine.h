#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// The result of a coroutine that resumes on later frames. It does nothing until `Object::Run` takes it.
/// Pass arguments by value: the caller's references are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double wakeAt = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// `co_await Seconds(2)` resumes in the first later frame at which that time has passed.
class Seconds : public std::suspend_always {
public:
    constexpr explicit Seconds(double length) : length_(length) {}
    void await_suspend(Routine::Handle routine) const;

private:
    double length_;
};

inline constexpr Seconds nextFrame{0};

/// Names a routine that was started. It may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    void Stop();
    bool Running() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<RoutineState> state_;
};

} // namespace engine
