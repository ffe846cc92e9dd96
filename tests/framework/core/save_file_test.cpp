/*
 * Describes records once, as functions over SaveFields, and lets SaveFile use the same description
 * to write a file and to read it back. The tests compare stored bytes with Pack, which lays its
 * arguments out one after another, and loaded records with expected ones. They cover fields that
 * come and go with the version, files that end early, entries that fail a check, and strict
 * reading. A loaded record starts with its own defaults, which show through wherever the file
 * gives nothing.
 */
#include "framework/core/save/save_file.h"
#include "tests/support/framework_test.h"
#include "tests/support/save_bytes.h"

using namespace testing;

namespace {

// The gap shows that the value itself is stored: HOUND is written as 3, not as its place in the
// list.
enum class Breed { MUTT = 0, HOUND = 3 };

struct Dog {
    std::string name;
    Breed breed = Breed::MUTT;
    bool operator==(const Dog&) const = default;
};

// The defaults double as fallbacks, since a field that the file lacks keeps the value set here.
struct Kennel {
    std::int64_t bones = 5;
    float rating = 1.5f;
    std::vector<Dog> dogs;
    std::vector<int> bowls;
    Dog guard{"Rex", Breed::HOUND};
    double treats = -1; // came in version 2
    DateTime fed;       // came in version 2
    bool operator==(const Kennel&) const = default;
};

constexpr SaveFile KENNEL_FILE{"kennel.bin", 2};

// The record's type is left open, so one description can take a const record for saving and a
// changeable one for loading.
constexpr auto DescribeDog = [](SaveFields& fields, auto& dog) {
    fields.Field(dog.name);
    fields.Field(dog.breed);
};

// The order of these calls is the order of the bytes, so moving one changes the format. The
// version in until is exclusive and the one in since inclusive: version 0 has the retired string
// and a whole-number rating, version 1 a float rating, and version 2 adds treats and fed.
constexpr auto DescribeKennel = [](SaveFields& fields, auto& kennel) {
    fields.Field(kennel.bones);
    fields.Retired<std::string>(/*until*/ 1);
    fields.Former<int>(kennel.rating, /*until*/ 1); // whole stars
    fields.Field(kennel.rating, /*since*/ 1);
    // The size is the least that an entry can take, an empty name and an int. It limits how many
    // entries a stored count may claim.
    fields.List(kennel.dogs, GameSave::MIN_STRING_SIZE + GameSave::INT_SIZE, DescribeDog);
    fields.Field(kennel.bowls);
    fields.Nested(kennel.guard, DescribeDog);
    fields.Field(kennel.treats, /*since*/ 2);
    fields.Field(kennel.fed, /*since*/ 2);
};

class SaveFileTest : public FrameworkTest {
protected:
    SaveFileTest() { Boot(); }

    Bytes Saved(const Kennel& kennel) {
        KENNEL_FILE.Save(kennel, DescribeKennel);
        // Save only queues the write, so some frames must pass before the bytes are on the disk.
        Step(10);
        return host.disk.Read("Saves/kennel.bin");
    }

    // What a first-start kennel holds after loading these bytes.
    std::pair<Kennel, std::optional<SaveFile::Found>> Loaded(const Bytes& bytes) {
        host.disk.Write("Saves/kennel.bin", bytes);
        Kennel kennel;
        const std::optional<SaveFile::Found> found = KENNEL_FILE.Load(kennel, DescribeKennel);
        return {kennel, found};
    }
};

TEST_F(SaveFileTest, OneDescriptionWritesTheFileAndReadsItBack) {
    const DateTime fed(DateTime::UNIX_EPOCH_TICKS, DateTime::Kind::UTC);
    const Kennel kennel{9, 2.f, {{"Ada", Breed::HOUND}, {"", Breed::MUTT}}, {4, 5}, {"Bo", Breed::MUTT}, 0.5, fed};
    const Bytes bytes = Saved(kennel);
    // A date is stored as its ticks with the kind in the top bits; UTC sets bit 62.
    const std::int64_t utc = std::int64_t{1} << 62;
    EXPECT_EQ(bytes, Pack(2, 9L, 2.f, 2, "Ada", 3, "", 0, 2, 4, 5, "Bo", 0, 0.5, DateTime::UNIX_EPOCH_TICKS | utc));

    const auto [loaded, found] = Loaded(bytes);
    EXPECT_EQ(loaded, kennel);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->version, 2);
    EXPECT_FALSE(found->damaged);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFileTest, OlderVersionsSkipRetiredFieldsAndLackNewOnes) {
    // Supplies the values expected for fields that a version lacks. In version 0 the string "old"
    // is read past and the int 4 becomes the rating 4.0; versions 0 and 1 end with the guard, so
    // treats and fed keep their defaults.
    const Kennel fresh;
    const struct {
        const char* name;
        Bytes stored;
        Kennel expected;
    } cases[] = {
        {"version 0", Pack(0, 9L, "old", 4, 0, 0, "Bo", 3), {9, 4.f, {}, {}, {"Bo", Breed::HOUND}, fresh.treats}},
        {"version 1", Pack(1, 9L, 2.f, 0, 1, 7, "Bo", 3), {9, 2.f, {}, {7}, {"Bo", Breed::HOUND}, fresh.treats}},
        {"version 2", Pack(2, 9L, 2.f, 0, 0, "Bo", 3, 4.0, 0L), {9, 2.f, {}, {}, {"Bo", Breed::HOUND}, 4.0}},
    };
    for (const auto& each : cases) {
        const auto [loaded, found] = Loaded(each.stored);
        EXPECT_EQ(loaded, each.expected) << each.name;
        EXPECT_FALSE(found->damaged) << each.name;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Every field past the end keeps the value it had; a count is cut to what the rest of the file can hold.
TEST_F(SaveFileTest, AShortFileKeepsTheFallbacksAndReadsDamaged) {
    Kennel expected;
    expected.bones = 9;
    expected.dogs = {{"Ada", Breed::HOUND}};
    // The count claims 1000 dogs, but the 8 bytes behind it fit only one entry of at least 5, so
    // one dog is read. The bowls, the guard and what follows keep their defaults.
    const auto [loaded, found] = Loaded(Pack(2, 9L, 2.5f, 1000, "Ada", 3));
    expected.rating = 2.5f;
    EXPECT_EQ(loaded, expected);
    EXPECT_TRUE(found->damaged);
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));

    Kennel untouched;
    host.disk.Remove("Saves/kennel.bin");
    // A missing file gives no result at all, unlike a short one, whose result is marked as
    // damaged.
    EXPECT_EQ(KENNEL_FILE.Load(untouched, DescribeKennel), std::nullopt);
    EXPECT_EQ(untouched, Kennel{});
}

TEST_F(SaveFileTest, ADescriptionThatTakesItsRecordAsConstCannotLoad) {
    Saved(Kennel{});
    Kennel kennel;
    // The file holds 5 bones, so a load that did reach the record would show.
    kennel.bones = 1;
    KENNEL_FILE.Load(kennel, [](SaveFields& fields, const Kennel& constant) { fields.Field(constant.bones); });
    EXPECT_EQ(kennel.bones, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot change")));
}

// Of a key that comes again, the first entry that passes the check holds, in the place where it came.
TEST_F(SaveFileTest, AMapCanKeepTheFirstEntryOfEachKeyThatPassesACheck) {
    constexpr SaveFile BOWLS_FILE{"bowls.bin", 0};
    const auto describe = [](SaveFields& fields, auto& bowls) {
        fields.List(
            bowls, GameSave::MIN_STRING_SIZE + GameSave::INT_SIZE,
            [](SaveFields& entry, auto& bowl) {
                entry.Field(bowl.first);
                entry.Field(bowl.second);
            },
            [](const std::string&, int food) { return food >= 0; });
    };
    // The first "a" fails with -1 and leaves no place behind, so "b" comes first and the "a" with
    // 3 second. The repeats with 4 and 5 are dropped, and so is "z", which the map held before the
    // load.
    host.disk.Write("Saves/bowls.bin", Pack(0, 5, "a", -1, "b", 2, "a", 3, "b", 4, "a", 5));
    OrderedMap<std::string, int> bowls{{"z", 9}};
    ASSERT_TRUE(BOWLS_FILE.Load(bowls, describe));
    using Entries = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(Entries(bowls.begin(), bowls.end()), (Entries{{"b", 2}, {"a", 3}}));

    BOWLS_FILE.Save(bowls, describe);
    Step(10);
    EXPECT_EQ(host.disk.Read("Saves/bowls.bin"), Pack(0, 2, "b", 2, "a", 3));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Reading stops at the first damage; what came before it stays.
TEST_F(SaveFileTest, AStrictFileKeepsWhatCameBeforeTheDamage) {
    struct Scores {
        std::vector<std::pair<std::string, int>> entries;
        // Not zero, so the cases can show that damage in a strict file sets the total to 0 instead
        // of leaving it alone.
        int total = 7;
    };
    constexpr SaveFile SCORES_FILE{"scores.bin", 0, SaveFields::Reading::STRICT};
    const auto isCount = [](int count) { return count >= 0; };
    const auto describe = [&](SaveFields& fields, auto& scores) {
        fields.List(scores.entries, GameSave::MIN_STRING_SIZE + GameSave::INT_SIZE,
                    [&](SaveFields& entry, auto& score) {
                        entry.Field(score.first);
                        // From here on the entry stays even if its number is damaged, and the
                        // number then reads as 0. A break inside the name comes before this call,
                        // so that entry is dropped.
                        entry.KeepsEntry();
                        entry.Checked(score.second, isCount);
                    });
        fields.Checked(scores.total, isCount);
    };
    using Entries = std::vector<std::pair<std::string, int>>;
    // Nothing is read after the first damage: behind the -2 the stored total of 3 comes out as 0.
    // That is why a damaged file logs one error and not one for each field left.
    const struct {
        const char* name;
        Bytes stored;
        Entries entries;
        int total;
        int errors;
    } cases[] = {
        {"whole", Pack(0, 2, "a", 1, "b", 2, 3), {{"a", 1}, {"b", 2}}, 3, 0},
        {"out of range", Pack(0, 2, "a", 1, "b", -2, 3), {{"a", 1}, {"b", 0}}, 0, 1},
        {"cut after a name", Pack(0, 2, "a", 1, "b"), {{"a", 1}, {"b", 0}}, 0, 1},
        {"cut in a name", Pack(0, 2, "a", 1, std::uint8_t{5}, 'x'), {{"a", 1}}, 0, 1},
        {"negative count", Pack(0, -1, 3), {}, 0, 1},
    };
    for (const auto& each : cases) {
        host.disk.Write("Saves/scores.bin", each.stored);
        Scores scores;
        ASSERT_TRUE(SCORES_FILE.Load(scores, describe));
        EXPECT_EQ(scores.entries, each.entries) << each.name;
        EXPECT_EQ(scores.total, each.total) << each.name;
        EXPECT_THAT(TakeErrors(), SizeIs(each.errors)) << each.name;
    }

    SCORES_FILE.Save(Scores{{{"c", 4}}, 5}, describe);
    Step(10);
    EXPECT_EQ(host.disk.Read("Saves/scores.bin"), Pack(0, 1, "c", 4, 5));
}

} // namespace
