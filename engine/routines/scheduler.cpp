#include "engine/routines/scheduler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "engine/app/time.h"
#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"

struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    RoutineTask(Routine routine, Routine::Frame frame, uint64_t order)
        : routine(std::move(routine)), outermost(frame), innermost(frame), order(order) {}

    std::optional<Routine> routine; // freed at the end of the frame in which it ended
    Routine::Frame outermost;
    Routine::Frame innermost; // the one to resume
    uint64_t order;           // of starting
    bool ended = false;
    bool sleeping = false; // among those that wait for a time

    // It goes on at the first such moment at which all of these allow it.
    Scheduler::Moment moment = Scheduler::Moment::AFTER_UPDATE;
    int wakeFrame = 0;
    uint64_t waitingSincePass = 0;
    double wakeTime = 0;
    bool inRealTime = false;
    std::function<bool()> condition;
};

namespace {

using TaskPointer = std::shared_ptr<RoutineTask>;

// Sums of frame times fall just short of the round numbers that routines wait for.
constexpr double TIME_TOLERANCE = 1e-6;

constexpr int MOMENT_COUNT = 3;
// Stopped routines that may linger among those that wait for a time, until they would have woken, before these are
// swept; and no more than half of them.
constexpr size_t STALE_SLEEPERS = 64;

// A task in a list, with what sorting the list needs, so that sorting reads no task.
struct Queued {
    uint64_t order;
    TaskPointer task;
};

// Holds all that waking needs, so that the tasks are read only when they go on.
struct Sleeper {
    double wakeTime;
    Queued queued;
};

constexpr auto ORDER = [](const Queued& queued) { return queued.order; };

// A crowd's routines mostly wait for a time: those are kept side by side with the time at which they wake, so that a
// pass reads only the tasks that come due. The others are looked at on each of their moments. Whatever comes due goes
// on in the order of starting.
struct State {
    uint64_t pass = 0;    // counts the calls of Resume
    uint64_t started = 0; // counts the routines
    // Those that wait for frames, a condition or a moment, by moment, in no order.
    std::array<std::vector<Queued>, MOMENT_COUNT> watched;
    // Those that wait for game time and for real time, side by side with their times, in no order.
    std::array<std::vector<Sleeper>, 2> sleepers;
    size_t staleSleepers = 0;  // ended ones still among those
    std::vector<Queued> ended; // since the end of the last frame
    std::vector<Queued> due;   // looked at in this pass
};

AppStatic<State> state;

void End(RoutineTask& task) {
    if (std::exchange(task.ended, true)) return;
    if (task.sleeping) ++state->staleSleepers;
    state->ended.push_back({task.order, task.shared_from_this()});
}

// Files the task under what it now waits for. Only the one who resumed it knows that it has gone to sleep again.
void Enqueue(TaskPointer task) {
    if (task->ended) return;
    const bool timed = task->moment == Scheduler::Moment::AFTER_UPDATE && !task->condition && task->wakeTime != 0 &&
                       !std::isnan(task->wakeTime);
    if (!timed) return state->watched[int(task->moment)].push_back({task->order, std::move(task)});
    task->sleeping = true;
    std::vector<Sleeper>& sleepers = state->sleepers[task->inRealTime];
    sleepers.push_back({task->wakeTime, {task->order, std::move(task)}});
}

void BeginWait(RoutineTask& task, Scheduler::Moment moment, int frames) {
    task.moment = moment;
    task.wakeFrame = Time::FrameCount() + frames;
    task.waitingSincePass = state->pass;
    task.wakeTime = 0;
    task.condition = nullptr;
}

// Moves those whose time has come to `due`, each one's place taken by the last. Most are still asleep, so the walk
// keeps its ends in registers, which a push to `due` would otherwise make it read again.
void WakeUp(std::vector<Sleeper>& sleepers, double now, std::vector<Queued>& due) {
    Sleeper* each = sleepers.data();
    Sleeper* end = each + sleepers.size();
    while (each != end) {
        if (each->wakeTime > now) {
            ++each;
            continue;
        }
        due.push_back(std::move(each->queued));
        *each = std::move(*--end);
    }
    sleepers.erase(sleepers.begin() + (end - sleepers.data()), sleepers.end());
}

// Frees the routines that have ended, in the order of starting.
void FreeEnded() {
    std::vector<Queued> ended = std::exchange(state->ended, {});
    std::ranges::sort(ended, {}, ORDER);
    for (const auto& [order, task] : ended) {
        task->routine.reset();
        task->condition = nullptr;
    }
    const size_t sleeping = state->sleepers[0].size() + state->sleepers[1].size();
    if (state->staleSleepers < STALE_SLEEPERS || 2 * state->staleSleepers < sleeping) return;
    for (std::vector<Sleeper>& sleepers : state->sleepers) {
        std::erase_if(sleepers, [](const Sleeper& sleeper) { return sleeper.queued.task->ended; });
    }
    state->staleSleepers = 0;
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
    return !task.expired() && !shared->ended;
}

void RoutineHandle::Stop() const {
    if (!task.expired()) End(*shared);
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
    const TaskPointer task = std::make_shared<RoutineTask>(std::move(routine), frame, ++state->started);
    frame.promise().task = task.get();
    owned.emplace_back(task);
    Run(*task);
    Enqueue(task);
    return RoutineHandle(task);
}

void Scheduler::Resume(Moment moment) {
    const uint64_t pass = ++state->pass;
    const int frame = Time::FrameCount();
    const double now[] = {Time::Now(), Time::UnscaledNow()};
    std::vector<Queued> due = std::exchange(state->due, {});
    if (moment == Moment::AFTER_UPDATE) {
        for (int clock = 0; clock < 2; ++clock) WakeUp(state->sleepers[clock], now[clock], due);
    }
    std::vector<Queued>& watched = state->watched[int(moment)];
    due.insert(due.end(), std::make_move_iterator(watched.begin()), std::make_move_iterator(watched.end()));
    watched.clear();
    std::ranges::sort(due, {}, ORDER);
    for (size_t index = 0; index < due.size(); ++index) {
        if (index + 2 * FETCH_AHEAD < due.size()) FetchSoon(due[index + 2 * FETCH_AHEAD].task.get());
        if (index + FETCH_AHEAD < due.size()) FetchSoon(due[index + FETCH_AHEAD].task->innermost.address());
        RoutineTask& task = *due[index].task;
        if (std::exchange(task.sleeping, false) && task.ended) --state->staleSleepers;
        if (task.ended) continue;
        if (task.moment != moment || task.wakeFrame > frame || task.waitingSincePass == pass ||
            task.wakeTime > now[task.inRealTime] || (task.condition && !ConditionHolds(task))) {
            Enqueue(std::move(due[index].task));
            continue;
        }
        Run(task);
        Enqueue(std::move(due[index].task));
    }
    due.clear();
    state->due = std::move(due);
    if (moment == Moment::END_OF_FRAME && !state->ended.empty()) FreeEnded();
}

// In the order of starting, as the routines are freed at the end of a frame.
void Scheduler::Clear() {
    State& held = *state;
    std::vector<Queued> all = std::exchange(held.ended, {});
    for (std::vector<Queued>& watched : held.watched)
        std::ranges::move(std::exchange(watched, {}), std::back_inserter(all));
    for (std::vector<Sleeper>& sleepers : held.sleepers) {
        for (Sleeper& sleeper : std::exchange(sleepers, {})) all.push_back(std::move(sleeper.queued));
    }
    held.staleSleepers = 0;
    std::ranges::sort(all, {}, ORDER);
    for (const auto& [order, task] : all) task->routine.reset();
}
