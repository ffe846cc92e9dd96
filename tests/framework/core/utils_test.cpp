/*
 * Pins the helpers for random draws, enum orders, log lines, colour blending and game time. Some
 * expectations are exact numbers, because a changed sequence would give a stored seed a different
 * result. Tests of the shared generator, the log and the clock use the framework fixture, while
 * the bare generator and the colour maths need none. Errors logged on purpose are collected with
 * TakeErrors() and compared.
 */
#include "engine/app/time.h"
#include "framework/core/time/game_time.h"
#include "framework/core/utils/v_collection.h"
#include "framework/core/utils/v_color.h"
#include "framework/core/utils/v_random.h"
#include "tests/support/framework_test.h"

using namespace testing;

namespace {

// The values are declared out of numeric order and include a negative one, so declaration order
// and sorted order can be told apart.
NAMED_ENUM(Medal, NONE = -1, GOLD = 0, BRONZE = 3, SILVER = 1);

using UtilsTest = FrameworkTest;
using Weights = std::vector<float>;

TEST(SubtractiveRandomTest, StoredSeedsKeepTheirSequences) {
    // The sign of a seed is ignored: 102 and -102 draw alike. INT32_MIN has no positive
    // counterpart in an int and draws the same numbers as 0.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {726243, 817325, 768022}},          {102, {13625, 746024, 64797}},         {-102, {13625, 746024, 64797}},
        {2000000000, {104509, 997444, 723187}}, {INT32_MIN, {726243, 817325, 768022}},
    };
    for (const auto& [seed, expected] : cases) {
        SubtractiveRandom generator(seed);
        for (const int draw : expected) EXPECT_EQ(generator.Next(1'000'000), draw) << "seed " << seed;
    }
}

TEST_F(UtilsTest, WeightedDrawsFollowTheWeights) {
    EXPECT_EQ(VRandom::Index(Weights{}), -1);
    EXPECT_EQ(VRandom::Index(Weights{0, 0}), -1);
    int picks[4] = {};
    const std::vector<VRandom::ProbabilityItem> rows{{0}, {1}, {3}, {0}};
    for (int i = 0; i < 4000; ++i) ++picks[VRandom::Index(rows)];
    // Weight 1 out of a total of 4 should take about 1000 of 4000 draws. Rows of weight 0 must
    // never be picked.
    EXPECT_THAT(picks, ElementsAre(0, AllOf(Gt(900), Lt(1100)), _, 0));
}

TEST_F(UtilsTest, RoundingNeverPicksAnIneligibleEntry) {
    // In single precision the running total loses the middle weight, so no draw finds a pick.
    const Weights weights{-1e8f, 1, 1e8f, 0, 5};
    for (int i = 0; i < 20; ++i) {
        std::vector<bool> chosen{false, false, false, false, true};
        // Floats near 1e8 lie 8 apart, so -1e8 + 1 rounds back to -1e8 and adding 1e8 gives 0. The
        // pick must then be index 2, the last entry that has a positive weight and is not chosen
        // yet. Index() also marks it, so the flags are rebuilt on each pass.
        EXPECT_EQ(VRandom::Index(weights, chosen), 2);
        EXPECT_THAT(chosen, ElementsAre(false, false, true, false, true));
    }
}

TEST_F(UtilsTest, SeededDrawsRepeatAndLeaveTheSharedGeneratorAlone) {
    const std::vector<int> cards{1, 2, 3, 4, 5, 6, 7, 8};
    const auto sample = VRandom::Randoms(cards, 8);
    EXPECT_THAT(*sample, AllOf(UnorderedElementsAreArray(cards), Ne(cards)));
    // Nine distinct picks from eight cards are impossible, so the result is empty.
    EXPECT_FALSE(VRandom::Randoms(cards, 9));

    Launch();
    std::vector<int> once = cards, twice = cards;
    VRandom::Shuffle(once, 7);
    VRandom::Index(Weights{1, 1}, 7);
    VRandom::Shuffle(twice, 7);
    EXPECT_THAT(once, AllOf(Eq(twice), UnorderedElementsAreArray(cards), Ne(cards)));
    // After the launch the shared generator repeats the sample drawn first. Had the seeded calls
    // taken numbers from it, this sample would differ.
    EXPECT_EQ(VRandom::Randoms(cards, 8), sample);
}

TEST_F(UtilsTest, EnumsHaveANumericOrderAndCustomOnes) {
    using enum Medal;
    // NONE is -1 yet comes last: negative values sort after the positive ones, as if unsigned.
    EXPECT_THAT(VCollection::GetEnumValues<Medal>(), ElementsAre(GOLD, SILVER, BRONZE, NONE));
    // Here the position in the list decides, so BRONZE ranks below GOLD although its number is
    // higher. The last entry is its own successor.
    const VCollection::EnumIndex<Medal> worth({NONE, BRONZE, SILVER, GOLD});
    EXPECT_LT(worth.Compare(BRONZE, GOLD), 0);
    EXPECT_EQ(worth.Next(BRONZE), SILVER);
    EXPECT_EQ(worth.Next(GOLD), GOLD);
    const VCollection::EnumIndex<Medal> partial({GOLD});
    EXPECT_THROW(partial.Index(SILVER), std::out_of_range);
    EXPECT_THAT(TakeErrors(), ElementsAre("Order is not defined properly."));
}

TEST_F(UtilsTest, LogLinesJoinTheirValues) {
    VDebug::LogError("x", 5, "", Medal::GOLD);
    VDebug::Assert(true, "holds");
    VDebug::Assert(false);
    VDebug::EditorLogError("for developers");
    EXPECT_THAT(TakeErrors(), ElementsAre("x, 5, , GOLD", "Assert failed."));
}

TEST(VColorTest, BlendsThroughLab) {
    using Lab = VColor::LABColor;
    const Lab red = Lab::FromColor({1, 0, 0, 1});
    EXPECT_THAT((Weights{red.l, red.a, red.b}), Pointwise(FloatNear(0.1f), Weights{53.2f, 80.1f, 67.2f}));
    // A factor of 2 is clamped to 1 and gives the second colour itself. The alpha stays 1 although
    // that colour has 0.
    const Color beyond = Lab::Lerp(Color::WHITE, Color{0.02f, 0.5f, 0.8f, 0}, 2);
    EXPECT_THAT((Weights{beyond.r, beyond.g, beyond.b, beyond.a}),
                Pointwise(FloatNear(0.003f), Weights{0.02f, 0.5f, 0.8f, 1}));
}

TEST_F(UtilsTest, GameTimeClampsLongFramesAndCountsWhatTheyStandFor) {
    CreateManagers();
    Time::SetFrameCap(60);
    Time::SetScale(2);
    const float scaled = GameTime::TimeSinceStart(), real = GameTime::RealTimeSinceStart();
    host.clock.Advance(0.5);
    Step();
    // The half-second frame counts as only 1/15 of a second, four frames at 60 per second, and the
    // scale of 2 doubles that for scaled time.
    EXPECT_FLOAT_EQ(GameTime::TimeSinceStart() - scaled, 2.0f / 15);
    EXPECT_FLOAT_EQ(GameTime::RealTimeSinceStart() - real, 1.0f / 15);

    std::vector<int> equivalents;
    for (int frame = 0; frame < 2; ++frame) {
        // Step() adds a frame of its own, making 1.6 per pass. Unscaled, 1.6 gives 1 and carries
        // 0.6, then 2.2 gives 2. Scaled, 3.2 gives 3 and carries 0.2, then 3.4 gives 3.
        host.clock.Advance(0.6 * FRAME_TIME);
        Step();
        EXPECT_EQ(GameTime::FrameEquivalence(), 3);
        equivalents.push_back(GameTime::UnscaledFrameEquivalence());
    }
    EXPECT_THAT(equivalents, ElementsAre(1, 2));
}

} // namespace
