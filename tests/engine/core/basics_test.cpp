/*
 * Checks the small building blocks that the engine rests on: enum names, text formatting, dates,
 * the system clock, rotations, rounding and random ranges. Most tests are tables of inputs and
 * expected results, picked at the edges where a plain implementation would differ. The clock tests
 * need a running Simulation, since SystemClock takes its time and zone from there.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/app/system_clock.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "host/headless/simulation.h"

namespace {

// The values are out of order on purpose, and PEAR follows APPLE as 0, so listing by declaration
// would fail.
NAMED_ENUM(Fruit, PLUM = 7, APPLE = -1, PEAR, FIG = 3);

TEST(Enum, KnowsItsNamesAndListsItsValuesAscending) {
    EXPECT_THAT(EnumValues<Fruit>(), testing::ElementsAre(Fruit::APPLE, Fruit::PEAR, Fruit::FIG, Fruit::PLUM));
    EXPECT_EQ(EnumName(Fruit::PEAR), "PEAR");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(Fruit(5)), "5");
    EXPECT_EQ(ParseEnum<Fruit>("FIG"), Fruit::FIG);
    EXPECT_FALSE(ParseEnum<Fruit>("fig"));
}

TEST(Format, StylesNumbers) {
    // D2 counts digits and not the sign, so -7 becomes -07. 0.25 rounds away from zero to 0.3,
    // 999.96 gains a thousands separator by rounding up, and -0.01 loses its sign once it rounds
    // to zero. Doubled braces stand for one, while a placeholder without an argument and a lone
    // brace stay as written.
    const std::tuple<const char*, FormatArg, const char*> CASES[] = {
        {"{0}", 0.1f, "0.1"},      {"{0}", 3.0f, "3"},
        {"{0:D2}", 7, "07"},       {"{0:D2}", -7, "-07"},
        {"{0:D2}", 123, "123"},    {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N1}", 0.25f, "0.3"},  {"{0:N1}", 999.96, "1,000.0"},
        {"{0:F1}", -0.01f, "0.0"}, {"{0:0.##}", 1.5f, "1.5"},
        {"{0:0.##}", 2.0f, "2"},   {"{0:00}", 5, "05"},
        {"{0:P0}", 0.155f, "16%"}, {"{{{0}}} {1} {", Fruit::FIG, "{FIG} {1} {"},
    };
    for (const auto& [format, argument, expected] : CASES) EXPECT_EQ(Format(format, argument), expected) << format;
    EXPECT_EQ(Format("{who} has {count:D3}", Named("count", 4), Named("who", "Ada")), "Ada has 004");
}

// A count picks its word, whether it comes as a number or as the text of one.
TEST(Format, PicksTheWordForACount) {
    const std::tuple<const char*, FormatArg, const char*> CASES[] = {
        {"{0} {0:boss|bosses}", 1, "1 boss"},
        {"{0} {0:boss|bosses}", 2, "2 bosses"},
        {"Open {n} {n:crate|crates}", "1", "Open 1 crate"},
        {"Open {n} {n:crate|crates}", "2", "Open 2 crates"},
        {"{0:day|days}", 0, "days"},
        {"{0:day|days}", 1.0f, "day"},
    };
    for (const auto& [format, argument, expected] : CASES)
        EXPECT_EQ(Format(format, Named("n", argument), argument), expected) << format;
}

TEST(DateTime, CountsTicksFromYearOneAndRefusesToLeaveTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(DateTime(2028, 2, 28, 23).AddHours(2).ToString(), "2028-02-29T01:00:00");
    // The month comes first: this is 4 January 2027, a Monday. Read the other way round it would
    // be 1 April, a Thursday.
    EXPECT_EQ(DateTime::Parse("01/04/2027 09:00:00")->DayOfWeek(), 1);
    EXPECT_FALSE(DateTime::Parse("2027-02-29"));
    EXPECT_FALSE(DateTime::Parse("2027-02-01 later"));
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime().AddDays(1e30), std::out_of_range);
}

TEST(SystemClock, StoresALocalDateAsUtcWithItsKind) {
    Simulation simulation({.zone = TimeSpan::FromHours(-5.5)}, {.firstScene = ""});
    simulation.Launch();
    const int64_t binary = SystemClock::ToBinary(SystemClock::Now());

    // The kind sits in the top two bits and the UTC ticks in the 62 below. Unsigned values are
    // compared because the kind 2 sets the sign bit.
    EXPECT_EQ(uint64_t(binary), uint64_t(2) << 62 | SystemClock::UtcNow().Ticks());
    // Local time comes back: 03:30 in a zone 5.5 hours behind UTC is 09:00 UTC.
    EXPECT_EQ(SystemClock::FromBinary(binary)->ToString(), "2027-01-04T03:30:00");
    EXPECT_FALSE(SystemClock::FromBinary(INT64_MAX));
}

TEST(SystemClock, ReadsAClockOutsideTheDatesThatTheGameKeepsAsTheNearerEndAndSaysSoOnce) {
    for (const DateTime reading : {DateTime(9999, 12, 31, 0, 0, 0, DateTime::Kind::UTC), DateTime(1, 1, 1)}) {
        SCOPED_TRACE(reading.ToString());
        Simulation simulation({.now = reading}, {.firstScene = ""});
        simulation.Launch();
        const DateTime taken = SystemClock::UtcNow();
        EXPECT_TRUE(taken.Year() > 1900 && taken.Year() < 9000) << taken.ToString();
        // The clamped time must leave about a century free on either side, so that adding and
        // subtracting long spans does not throw.
        EXPECT_NO_THROW(SystemClock::Now().AddDays(366 * 100).AddDays(-366 * 100));
        simulation.RunFor(2);
        EXPECT_EQ(SystemClock::UtcNow(), taken);
        const auto told = std::ranges::count_if(simulation.host.messages, [&](const auto& entry) {
            return entry.message.starts_with("The clock reads " + reading.ToString());
        });
        EXPECT_EQ(told, 1);
    }
}

TEST(Math, EulerAnglesReadBackBetween0And360) {
    // Looking straight down, yaw and roll turn about the same axis, so the third case has many
    // answers; the one expected puts the whole turn into yaw.
    const std::pair<Vec3, Vec3> CASES[] = {{{0, -90, 0}, {0, 270, 0}},
                                           {{-30, 200, 10}, {330, 200, 10}},
                                           {{90, 40, 0}, {90, 40, 0}},
                                           {{0, 360, 0}, {0, 0, 0}}};
    for (const auto& [given, expected] : CASES)
        EXPECT_LT(glm::distance(Math::ToEuler(Math::FromEuler(given)), expected), 0.01f);
    EXPECT_LT((Math::FromEuler({50, 0, 0}) * Math::FORWARD).y, 0) << "a positive pitch looks down";
    EXPECT_NEAR(Math::ToEuler(Math::LookRotation({1, 0, 0})).y, 90, 0.01f);
}

TEST(Math, OppositeDirectionsSlerpAlongTheGround) {
    // No single arc joins opposite directions. The turn must stay level, but may go either way,
    // hence the absolute z; its length is halfway between 2 and 4.
    const Vec3 halfway = Math::Slerp(Vec3(2, 0, 0), Vec3(-4, 0, 0), 0.5f);
    EXPECT_NEAR(halfway.y, 0, 1e-4f);
    EXPECT_NEAR(std::abs(halfway.z), 3, 1e-4f);
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(3.5), 4);
    // 1e20 does not fit an int, and a plain cast of it would be undefined behaviour.
    EXPECT_EQ(Math::FloorToInt(1e20), INT32_MAX);
}

TEST(RandomStream, CoversAnIntegerRangeEvenly) {
    RandomStream stream(3);
    std::map<int, int> counts;
    for (int draw = 0; draw < 4000; ++draw) ++counts[stream.Range(-1, 3)];
    // The upper bound is excluded, leaving -1, 0, 1 and 2 with about 1000 draws each. The size is
    // checked first because counts[value] would add a missing key.
    ASSERT_EQ(counts.size(), 4U);
    for (int value = -1; value < 3; ++value) EXPECT_NEAR(counts[value], 1000, 100);
}

} // namespace
