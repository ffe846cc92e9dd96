#include "engine/routines/scheduler.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/app/time.h"
#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"

struct RoutineTask {
    Routine routine;
    Routine::Frame outermost;
    Routine::Frame innermost; // the one to resume
    bool ended = false;

    // It goes on at the first such moment at which all of these allow it.
    Scheduler::Moment moment = Scheduler::Moment::AFTER_UPDATE;
    int wakeFrame = 0;
    uint64_t waitingSincePass = 0;
    double wakeTime = 0;
    bool inRealTime = false;
    std::function<bool()> condition;
};

namespace {

// Sums of frame times fall just short of the round numbers that routines wait for.
constexpr double TIME_TOLERANCE = 1e-6;

constexpr int MOMENT_COUNT = 3;

struct State {
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    uint64_t pass = 0; // counts the calls of Resume
    // Whether a task may be waiting for each moment: most frames none waits for the physics step or the end of the
    // frame, and a crowd's routines are not looked through for nothing.
    std::array<bool, MOMENT_COUNT> awaited{true, true, true};
    bool hasEnded = true; // some task has ended since the ended ones were last removed
};

AppStatic<State> state;

void End(RoutineTask& task) {
    task.ended = true;
    state->hasEnded = true;
}

void BeginWait(RoutineTask& task, Scheduler::Moment moment, int frames) {
    state->awaited[int(moment)] = true;
    task.moment = moment;
    task.wakeFrame = Time::FrameCount() + frames;
    task.waitingSincePass = state->pass;
    task.wakeTime = 0;
    task.condition = nullptr;
}

void Run(RoutineTask& task) {
    task.innermost.resume();
    if (!task.outermost.done()) return;
    End(task);
    if (const std::exception_ptr failure = task.outermost.promise().failure) {
        Log::Guard([&] { std::rethrow_exception(failure); });
    }
}

bool ConditionHolds(RoutineTask& task) {
    bool holds = false;
    if (!Log::Guard([&] { holds = task.condition(); })) End(task);
    return holds && !task.ended;
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto held = task.lock();
    return held && !held->ended;
}

void RoutineHandle::Stop() const {
    if (const auto held = task.lock()) End(*held);
}

std::coroutine_handle<> Routine::Call::await_suspend(Frame caller) const noexcept {
    RoutineTask& task = *caller.promise().task;
    if (task.ended) return std::noop_coroutine();
    callee.promise().task = &task;
    callee.promise().caller = caller;
    return task.innermost = callee;
}

void Routine::Call::await_resume() const {
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame callee) const noexcept {
    const promise_type& promise = callee.promise();
    if (!promise.caller || (promise.task->ended && !promise.failure)) return std::noop_coroutine();
    return promise.task->innermost = promise.caller;
}

Routine::Suspension Routine::promise_type::await_transform(Wait wait) {
    using enum Scheduler::Moment;
    switch (wait.kind) {
    case Wait::Kind::FRAMES:
        if (wait.amount <= 0) return {!task->ended};
        BeginWait(*task, AFTER_UPDATE, int(wait.amount));
        break;
    case Wait::Kind::END_OF_FRAME: BeginWait(*task, END_OF_FRAME, 0); break;
    case Wait::Kind::PHYSICS_STEP: BeginWait(*task, AFTER_PHYSICS_STEP, 0); break;
    case Wait::Kind::SECONDS:
    case Wait::Kind::REAL_SECONDS:
        BeginWait(*task, AFTER_UPDATE, 1);
        task->inRealTime = wait.kind == Wait::Kind::REAL_SECONDS;
        task->wakeTime = (task->inRealTime ? Time::UnscaledNow() : Time::Now()) + wait.amount - TIME_TOLERANCE;
        break;
    }
    return {false};
}

Routine::Suspension Routine::promise_type::await_transform(const Until& until) {
    if (!task->ended && until.condition()) return {true};
    BeginWait(*task, Scheduler::Moment::AFTER_UPDATE, 1);
    task->condition = until.condition;
    return {false};
}

Routine::Suspension Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& owned) {
    const Routine::Frame frame = routine.frame;
    const std::shared_ptr<RoutineTask> task(new RoutineTask{std::move(routine), frame, frame});
    frame.promise().task = task.get();
    state->tasks.push_back(task);
    owned.emplace_back(task);
    Run(*task);
    return RoutineHandle(task);
}

void Scheduler::Resume(Moment moment) {
    const uint64_t pass = ++state->pass;
    const int frame = Time::FrameCount();
    const double now[] = {Time::Now(), Time::UnscaledNow()};
    auto& tasks = state->tasks;
    // Set again by each task that goes on waiting for this moment, and by each that begins to.
    bool& awaited = state->awaited[int(moment)];
    if (std::exchange(awaited, false)) {
        for (size_t index = 0; index < tasks.size(); ++index) {
            if (index + FETCH_AHEAD < tasks.size()) FetchSoon(tasks[index + FETCH_AHEAD].get());
            RoutineTask& task = *tasks[index];
            if (task.ended || task.moment != moment) continue;
            if (task.wakeFrame > frame || task.waitingSincePass == pass || task.wakeTime > now[task.inRealTime] ||
                (task.condition && !ConditionHolds(task))) {
                awaited = true;
                continue;
            }
            Run(task);
        }
    }
    if (moment == Moment::END_OF_FRAME && std::exchange(state->hasEnded, false)) {
        std::erase_if(tasks, [](const auto& task) { return task->ended; });
    }
}

void Scheduler::Clear() {
    std::exchange(state->tasks, {});
}
