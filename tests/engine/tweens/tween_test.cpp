/*
 * Checks easing functions, curves and tweens. Most tween tests move time by hand with Pass, which
 * advances tweens without running a frame; those that need time scale, the end of a frame or error
 * logging use RunFor. Callbacks made by Note add a character to notes, so the string records which
 * callbacks ran, how often and in what order.
 */
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/tweens/curve.h"
#include "engine/tweens/tween.h"
#include "tests/support/engine_test.h"

namespace {

// The variable arguments go straight to Vec3, so a single number stands for the same value on each
// axis: EXPECT_AT(v, 0) compares with the origin.
#define EXPECT_AT(actual, ...) EXPECT_LT(glm::distance(actual, Vec3(__VA_ARGS__)), 1e-3f)

class TweenTest : public EngineTest {
protected:
    // Both clocks get the same step, so tweens on game time and on real time advance alike here.
    static void Pass(float seconds) { Tween::AdvanceAll(seconds, seconds); }
    Tween MoveX(float to, float seconds) { return Tween::Move(object, Axis::X, to, seconds).Linear(); }
    float X() const { return object.Position().x; }
    Tween::Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    SceneObject& object = SceneObject::Create("Object");
    std::string notes;
};

TEST(Ease, HasItsKnownShapeAndNoJumpAtEitherEnd) {
    const std::pair<Ease, float> atQuarter[] = {{Ease::LINEAR, 0.25f},        {Ease::OUT_QUAD, 0.4375f},
                                                {Ease::IN_CUBIC, 0.015625f},  {Ease::IN_OUT_QUART, 0.03125f},
                                                {Ease::OUT_QUINT, 0.762695f}, {Ease::IN_OUT_SINE, 0.146447f},
                                                {Ease::OUT_EXPO, 0.823223f},  {Ease::IN_BACK, -0.064137f}};
    for (const auto& [ease, value] : atQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-5) << EnumName(ease);
    for (const Ease ease : EnumValues<Ease>()) {
        // The tolerance leaves room for eases that do not quite meet their ends: OUT_EXPO follows
        // 1 - 2^(-10t), which is about 0.999 at the end.
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.005) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1 - 1e-5f), 1, 0.005) << EnumName(ease);
    }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndRejectsBadOnes) {
    const auto read = [](const std::string& text) {
        return ReadAs<Curve>(DataNode::ParseXml("<a curve='" + text + "'/>", "test").At("curve"));
    };
    const Curve curve = read("0 0, .1 1.2, .9 1.15, 1 1");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1.2f);
    // Past the last key the curve keeps that key's value.
    EXPECT_EQ(curve.Evaluate(7), 1);
    // The highest key is 1.2, so a smooth curve that bulged above it between the keys would fail;
    // the extra 0.00001 is for rounding.
    for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 1.20001f);
    EXPECT_FLOAT_EQ(read("IN_QUAD").Evaluate(0.5f), 0.25f);
    // Refused are two keys at the same time, a single key, and a name that is no ease.
    for (const char* bad : {"0 0, 0 1", "0 1", "WOBBLY"}) EXPECT_THROW(read(bad), DataError) << bad;
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactly) {
    const Tween tween = Tween::Move(object, Axis::X, 0.1f, 1).Delay(1).OnComplete(Note('!'));
    Pass(0.5f);
    // Set during the delay, so the tween must read its start only when the delay is over. Half a
    // second into the move the default ease stands at 0.75: 100.1 - 0.75 * 100 = 25.1.
    object.SetPosition({100.1f, 0, 0});
    Pass(1);
    EXPECT_NEAR(X(), 25.1f, 1e-3);
    Pass(5);
    // A further pass after the end must not call OnComplete again.
    Pass(5);
    EXPECT_EQ(X(), 0.1f);
    EXPECT_EQ(notes, "!");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OnlyRealTimeGoesOnInAPause) {
    Time::SetScale(0);
    Tween::Timer(object, 0.1f, Note('g'));
    Tween::Timer(object, 0.5f, Note('r')).RealTime();
    RunFor(1);
    EXPECT_EQ(notes, "r");
}

TEST_F(TweenTest, Loops) {
    float restart = 0, yoyo = 0, incremental = 0;
    const auto drive = [&](float& value) {
        return Tween::Value(object, 0, 1, 1, [&value](float now) { value = now; }).Linear().Loops(4);
    };
    drive(restart);
    drive(yoyo).Yoyo();
    drive(incremental).Incremental();
    Pass(1.25f);
    // A quarter into the second loop, restart is at 0.25, yoyo on its way back at 1 - 0.25, and
    // incremental at 1 + 0.25. After four loops yoyo is back at 0, since their number is even.
    EXPECT_AT(Vec3(restart, yoyo, incremental), 0.25f, 0.75f, 1.25f);
    Pass(9);
    EXPECT_AT(Vec3(restart, yoyo, incremental), 1, 0, 4);
}

TEST_F(TweenTest, SequencePlaysInOrderRewindsEachLoopAndSkipsNoCall) {
    // One loop lasts 3 s: a at 0, b at 0.5, the move to 4 together with the scaling from 1, c at
    // 2, then the relative move from 4 to 6.
    const Tween sequence = Tween::Sequence(object)
                               .Call(Note('a'))
                               .Wait(1)
                               .Then(MoveX(4, 1).OnComplete(Note('c')))
                               .With(Tween::Scale(object, 3, 0.5f))
                               .Then(MoveX(2, 1).Relative())
                               .CallAt(0.5f, Note('b'))
                               .Forever();
    Pass(1.5f);
    EXPECT_EQ(X(), 2);
    EXPECT_AT(object.LocalScale(), 3);
    Pass(1);
    EXPECT_EQ(X(), 5);
    // The time is now 3.25, a quarter second into the second loop: X is back at its start and a
    // has been called again.
    Pass(0.75f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "abca");
    // This single pass goes from 3.25 to 11.5, across two loop ends, and must still make each call
    // on the way. 11.5 - 9 = 2.5 puts X at 5 again.
    Pass(8.25f);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(notes, "abcabcabcabc");

    sequence.Pause();
    Pass(0.25f);
    EXPECT_EQ(X(), 5);
    // Restart also lifts the pause: 1.25 s later the first move is a quarter done, at 1.
    sequence.Restart();
    Pass(1.25f);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, SequenceHoldsAnEndlessMemberAndCanBeKilledFromInside) {
    Tween sequence = Tween::Sequence(object).Then(MoveX(1, 1).Incremental().Forever());
    // Both calls are due at 10 and run in the order they were added, so the kill keeps the second
    // one from running.
    sequence.CallAt(10, [&] { sequence.Kill(); }).CallAt(10, Note('x'));
    Pass(7.5f);
    EXPECT_EQ(X(), 7.5f);
    Pass(3);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, EndsByTargetAndWithItsTarget) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    SceneObject& killed = SceneObject::Create("Killed");
    Tween::Move(doomed, Math::UP, 1).OnComplete(Note('d'));
    Tween::Move(killed, Math::UP, 1).OnComplete(Note('k'));
    // The tween started by this callback must not be completed by the same CompleteAll: X is 3
    // right after it, and n comes only once RunFor has played the new tween.
    MoveX(3, 1).OnComplete([&] { MoveX(9, 1).OnComplete(Note('n')); });
    doomed.Destroy();
    Tween::KillAll(killed);
    Tween::CompleteAll(object);
    EXPECT_EQ(X(), 3);
    RunFor(2);
    EXPECT_EQ(notes, "n");
    EXPECT_AT(killed.Position(), 0);
}

TEST_F(TweenTest, HomesInFromItsOwnUpdate) {
    Tween homing = Tween::Move(object, {10, 0, 0}, 1).Linear().OnComplete(Note('!'));
    float left = 1;
    // The remaining time falls to 0.75, 0.5 and 0.25, each time with a new target, and reaches
    // exactly 0 on the fourth pass, which completes the tween from inside its own callback.
    homing.OnUpdate([&] { (left -= 0.25f) > 0 ? homing.Retarget({0, 0, 10}, left) : homing.Complete(); });
    for (int frame = 0; frame < 3; ++frame) Pass(0.25f);
    EXPECT_EQ(notes, "");
    Pass(0.25f);
    EXPECT_EQ(notes, "!");
    EXPECT_AT(object.Position(), 0, 0, 10);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndStopsNoOtherTween) {
    Tween::Value(object, 0, 1, 1, [](float) { throw std::runtime_error("bad"); });
    Tween::Timer(object, 1, Note('!'));
    RunFor(2);
    EXPECT_EQ(notes, "!");
    // One error over two seconds means the failing tween ended at its first throw; otherwise it
    // would log one for each frame.
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(TweenTest, TurnsTheWayItIsTold) {
    const struct {
        Turn turn;
        float from, to, halfWay;
    } cases[] = {{Turn::SHORTEST, 20, 300, 340},
                 {Turn::SHORTEST, 33.3f, 213.3f, 123.3f},
                 {Turn::EXACT, 20, 300, 160},
                 {Turn::RELATIVE, 20, -360, 200}};
    for (const auto& each : cases) {
        object.SetEulerAngles({0, each.from, 0});
        const Tween tween = Tween::RotateLocal(object, {0, each.to, 0}, 2, each.turn).Linear();
        Pass(1);
        EXPECT_NEAR(object.EulerAngles().y, each.halfWay, 0.01);
        // Without this the tween would go on turning the object during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, JumpsInAnArcAndLandsExactly) {
    object.SetPosition({0, 3.3f, 0});
    Tween::Jump(object, {8, 0.1f, 0}, 10, 2).Linear();
    Pass(1);
    // Half way the height is the middle of 3.3 and 0.1, which is 1.7, plus the jump's 10.
    EXPECT_AT(object.Position(), 4, 11.7f, 0);
    Pass(1);
    EXPECT_EQ(object.Position().y, 0.1f);
}

TEST_F(TweenTest, WalksAClosedPathAtAnEvenSpeed) {
    Tween::PathLocal(object, {{}, {-5, 0, 10}, {0, 0, 16}, {5, 0, 10}, {}}, 1).Linear();
    std::vector<float> strides;
    for (int i = 1; i <= 50; ++i) {
        const Vec3 before = object.Position();
        Pass(0.02f);
        strides.push_back(glm::distance(before, object.Position()));
        // The path mirrors itself in x, so half its length ends at the middle point.
        if (i == 25) {
            EXPECT_AT(object.Position(), 0, 0, 16);
        }
    }
    EXPECT_LT(std::ranges::max(strides) / std::ranges::min(strides), 1.2);
    EXPECT_AT(object.Position(), 0);
}

TEST_F(TweenTest, PunchAndShakeComeBackToRest) {
    object.SetLocalScale(2);
    Tween::PunchScale(object, Vec3(0.5f), 0.3f, 2);
    Tween::ShakeRotation(object, 20, 0.5f, 10, 25);
    Pass(0.1f);
    // The first swing of the punch peaks a third into its 0.3 s, at 2 + 0.5.
    EXPECT_AT(object.LocalScale(), 2.5f);
    EXPECT_NEAR(object.EulerAngles().z, 18.5, 1.6);
    Pass(1);
    EXPECT_AT(object.LocalScale(), 2);
    EXPECT_AT(object.Up(), Math::UP);
}

// Five swings that last 1, 2, 3, 4 and 5 shares of the time, each turning point weaker than the one before, and
// those back past the rest only half as far.
TEST_F(TweenTest, APunchSwingsEverLessFar) {
    Tween::PunchScale(object, Vec3(1), 2.5f, 2, 0.5f);
    // The swings weaken from 1 to 0.8, 0.6 and 0.4, and the backward ones are halved: 1 - 0.4 =
    // 0.6, 1 + 0.6 = 1.6, 1 - 0.2 = 0.8.
    const float TURNS[][2] = {{1, 2}, {3, 0.6f}, {6, 1.6f}, {10, 0.8f}, {15, 1}};
    float passed = 0;
    for (const auto& [shares, scale] : TURNS) {
        const float moment = 2.5f * shares / 15;
        // Pass takes a difference, so the exchange hands back the previous moment while storing
        // the new one.
        Pass(moment - std::exchange(passed, moment));
        EXPECT_NEAR(object.LocalScale().x, scale, 1e-4) << shares;
    }
}

} // namespace
