#pragma once

// Timed behaviour that reads from top to bottom. A routine belongs to the component that starts it, runs at once up to
// its first wait, and ends when its object is deactivated. What it throws is logged, and ends it.
//
//     Routine Mine::Detonate() {
//         co_await Seconds(FUSE);
//         co_await Burst();      // another routine, run to its end
//     }
//
// g++ 12 miscompiles some coroutine expressions; docs/architecture.md has the four rules that avoid them.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RoutineTask;

// What a routine waits for. Make one with the functions below.
struct Wait {
    enum class Kind { FRAMES, END_OF_FRAME, PHYSICS_STEP, SECONDS, REAL_SECONDS };

    Kind kind;
    float amount;
};

inline Wait NextFrame() {
    return {Wait::Kind::FRAMES, 1};
}
inline Wait Frames(int count) {
    return {Wait::Kind::FRAMES, float(count)};
}
// After drawing: of this frame, or of the next if that moment has come.
inline Wait EndOfFrame() {
    return {Wait::Kind::END_OF_FRAME, 0};
}
// After the contacts of the next physics step.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PHYSICS_STEP, 0};
}
// Game time. A wait of zero or less takes one frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::SECONDS, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::REAL_SECONDS, seconds};
}

// Waits until `condition` holds. It is asked at once, and then every frame.
class Until final {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    std::function<bool()> condition;
};

// A routine that has been started. An empty handle, or one whose routine has ended, does nothing. It can be awaited.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineTask>& task) : task(task), shared(task.get()) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task;
    // The task itself while `task` has not expired: a crowd asks on every hit, and a lock would cost each time.
    RoutineTask* shared = nullptr;
};

class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool isOver;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct Call {
        Frame callee;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
        void await_resume() const;
    };

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame callee) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Suspension await_transform(Wait wait);
        Suspension await_transform(const Until& until);
        Suspension await_transform(const RoutineHandle& other);
        Call await_transform(const Routine& callee) { return {callee.frame}; }

        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};
