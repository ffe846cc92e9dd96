/*
 * Checks when routines resume, in what order, and how they end. The fixture's small coroutines
 * wait and then add a frame number or a name to frames, so that list shows which of them went on
 * and when. The tests start them on owner, run frames with Step and compare the list.
 */
#include "engine/app/time.h"
#include "tests/support/engine_test.h"

using testing::ElementsAre;

namespace {

class Owner final : public Component {};

class RoutineTest : public EngineTest {
protected:
    Routine NoteAfter(Wait wait) {
        co_await wait;
        frames.push_back(Time::FrameCount());
    }

    Routine NoteAfter(Wait wait, int name) {
        co_await wait;
        frames.push_back(name);
    }

    Routine NoteAfterFrame(int frame, int name) {
        co_await Until([frame] { return Time::FrameCount() >= frame; });
        frames.push_back(name);
    }

    static Routine Hold(std::shared_ptr<int> held) {
        co_await Seconds(100);
        *held = 1;
    }

    Routine Twice(Wait wait) {
        co_await NoteAfter(wait);
        co_await NoteAfter(wait);
    }

    Routine StopAllThenReturn() {
        co_await NextFrame();
        owner.StopAllRoutines();
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine NoteAfterRoutine(Routine routine) {
        co_await routine;
        frames.push_back(Time::FrameCount());
    }

    // Notes the frame negated, so that one list can tell a waiter on a handle from a routine that
    // awaits another directly.
    Routine NoteAfterHandle(RoutineHandle handle) {
        co_await handle;
        frames.push_back(-Time::FrameCount());
    }

    Owner& owner = SceneObject::Create("Owner").Add<Owner>();
    std::vector<int> frames;
};

TEST_F(RoutineTest, EachWaitTakesItsFrames) {
    const std::tuple<Wait, float, int> CASES[] = {
        {NextFrame(), 0, 1},    {EndOfFrame(), 1, 1}, {Seconds(0), 0, 1},         {Seconds(-1), 1, 1},
        {Seconds(0.05f), 1, 3}, {Seconds(1), 2, 30},  {RealSeconds(0.5f), 0, 30}, {Frames(4), 1, 4},
    };
    for (const auto& [wait, scale, length] : CASES) {
        Time::SetScale(scale);
        const int start = Time::FrameCount();
        owner.StartRoutine(Twice(wait));
        Step(70);
        // Twice waits two times, so the second entry shows that a wait starts afresh. Seconds(1)
        // at scale 2 takes 30 frames of 1/60 s, which gives start + 30 and start + 60, within the
        // 70 steps. The exchange empties the list for the next case.
        EXPECT_THAT(std::exchange(frames, {}), ElementsAre(start + length, start + 2 * length));
    }
}

TEST_F(RoutineTest, DeactivationEndsItButDisablingDoesNot) {
    const RoutineHandle handle = owner.StartRoutine(Twice(NextFrame()));
    owner.SetEnabled(false);
    Step();
    // Twice is in its second wait here. Deactivation ends it for good: activating the object again
    // in the same frame does not revive it.
    owner.Object().SetActive(false);
    owner.Object().SetActive(true);
    Step(3);
    EXPECT_THAT(frames, ElementsAre(1));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ANestedRoutineThatStopsAllDoesNotReturnToItsCaller) {
    // Started first, so its nested routine resumes first and stops the other one, due in the same
    // frame, before that can note anything.
    owner.StartRoutine(NoteAfterRoutine(StopAllThenReturn()));
    owner.StartRoutine(NoteAfter(NextFrame()));
    Step(3);
    EXPECT_THAT(frames, testing::IsEmpty());
}

TEST_F(RoutineTest, AFailureEndsTheCallersTooIsLoggedOnceAndReleasesThoseWhoWait) {
    // The exception passes from Fail through NoteAfterRoutine, which never reaches its push, while
    // the waiter on the handle still goes on in frame 1 and adds -1.
    owner.StartRoutine(NoteAfterHandle(owner.StartRoutine(NoteAfterRoutine(Fail()))));
    Step(3);
    EXPECT_THAT(frames, ElementsAre(-1));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

// A crowd's routines wait for times, others for frames or conditions: what comes due in the same frame goes on in the
// order of starting, whatever it waited for and however long.
TEST_F(RoutineTest, ThoseDueTogetherGoOnInTheOrderOfStarting) {
    const int due = Time::FrameCount() + 3;
    // Two frames last 0.033 s and three 0.05 s, so 0.035, 0.04 and 0.045 s all run out in the
    // third frame.
    owner.StartRoutine(NoteAfter(Seconds(0.045f), 1));
    owner.StartRoutine(NoteAfter(Frames(3), 2));
    owner.StartRoutine(NoteAfterFrame(due, 3));
    owner.StartRoutine(NoteAfter(Seconds(0.035f), 4));
    owner.StartRoutine(NoteAfter(RealSeconds(0.04f), 5));
    Step(2);
    EXPECT_THAT(frames, testing::IsEmpty());
    Step();
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 4, 5));
}

// What a stopped routine holds is let go at the end of the frame, also while it sleeps for a long time.
TEST_F(RoutineTest, AStoppedRoutineIsFreedAtTheEndOfTheFrame) {
    const auto held = std::make_shared<int>();
    const RoutineHandle handle = owner.StartRoutine(Hold(held));
    Step();
    // One count is the test's own, the other the coroutine's copy of its parameter.
    EXPECT_EQ(held.use_count(), 2);
    handle.Stop();
    EXPECT_EQ(held.use_count(), 2);
    Step();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(handle.IsRunning());
}

} // namespace
