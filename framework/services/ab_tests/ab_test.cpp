/*
 * Assigns each configured test a variant, keeps it in a save file and reports it to analytics.
 * OnCreate collects the valid tests, Initialize loads or creates the assignments and sets the
 * custom dimensions, and the Init event later sends one event per test after a first assignment.
 * `savedValues` links these steps: Load leaves an entry for each test, which the later lookups by
 * key rely on.
 */
#include "framework/services/ab_tests/ab_test.h"

#include "engine/app/engine.h"
#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/platform/host.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/services.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/services/analytics/analytics.h"

namespace {

constexpr SaveFile AB_TEST_FILE{AbTest::SAVE_FILE_NAME, 1, SaveFields::Reading::STRICT};

// Each test's key and variant. A value whose flag is lost keeps its variant.
constexpr auto DescribeVariants = [](SaveFields& fields, auto& values) {
    fields.Retired<std::string>(/*until*/ 1);
    fields.List(values, 2 * GameSave::MIN_STRING_SIZE, [](SaveFields& entry, auto& keyAndValue) {
        auto& [key, value] = keyAndValue;
        entry.Field(key);
        entry.Field(value.variant);
        // Stands between the variant and the flag, so that the entry counts from here on even if
        // the flag cannot be read.
        entry.KeepsEntry();
        entry.Field(value.newUser, /*since*/ 1);
    });
};

} // namespace

REGISTER_COMPONENT(AbTest);

void AbTest::Describe(Fields& fields) {
    if (std::string table; fields("config", table)) config = ReadAs<AbTestConfig>(DataFiles::Table(table));
}

void AbTest::OnCreate() {
    for (int place = 0; place < std::ssize(config.tests); ++place)
        if (config.tests[place].CheckValidity()) tests[place] = config.tests[place];
}

void AbTest::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &AbTest::OnInit);
}

void AbTest::Initialize() {
    AB_TEST_FILE.LoadWhole([this] { Load(); });
    // Has to follow the load, because it looks up each test in the saved values.
    Init();
}

void AbTest::Init() const {
    AnalyticsService& analytics = Engine::GetHost().GetServices().Analytics();
    for (const auto& [place, test] : tests) {
        const auto& [variant, newUser] = savedValues.At(test.key);
        // Dimensions count from 1, so the test at place 0 fills dimension 1. Players whose saved
        // flag is false are left out.
        if (newUser) analytics.SetCustomDimension(place + 1, GetGroupName(test.GetVariantId(variant)));
    }
}

std::optional<std::string> AbTest::GetVariant(std::string_view key) const {
    const SavedValue* saved = savedValues.Find(key);
    return saved ? std::optional(saved->variant) : std::nullopt;
}

std::string AbTest::GetGroupName(int id) {
    // Pads to two digits: 3 becomes "Group_03".
    return Format("Group_{0:D2}", id);
}

void AbTest::InitFirstTime() {
    for (const auto& [place, test] : tests) savedValues[test.key] = {test.GetRandomVariant(), true};
    // Remembered until the Init event, where OnInit reports the new assignments.
    initializedFirstTime = true;
    Save();
}

void AbTest::Load() {
    savedValues.Clear();
    std::vector<std::pair<std::string, SavedValue>> stored;
    // A file that yields no values counts as a first launch, and all tests are drawn anew.
    if (!AB_TEST_FILE.Load(stored, DescribeVariants)) return InitFirstTime();
    // Entries of tests that have left the config are taken over too, and stay in the file on the
    // next save.
    for (const auto& [key, value] : stored) savedValues[key] = value;
    bool assigned = false;
    for (const auto& [place, test] : tests) {
        // Creates an entry for a test that the file does not know, which the check below then
        // finds without a valid variant.
        SavedValue& saved = savedValues[test.key];
        if (test.HasVariant(saved.variant)) continue;
        // Joins an existing player to a new or changed test: the default variant if there is one,
        // else a random one. The false flag keeps this player out of the custom dimensions.
        saved = {test.IsDefaultIndexValid() ? test.GetDefaultVariant() : test.GetRandomVariant(), false};
        assigned = true;
    }
    if (assigned) Save();
}

void AbTest::Save() const {
    AB_TEST_FILE.Save(savedValues, DescribeVariants);
}

void AbTest::OnInit() {
    // Clears the flag as it reads it, so a repeated event sends nothing more.
    if (!std::exchange(initializedFirstTime, false)) return;
    for (const auto& [place, test] : tests) {
        const std::string& variant = savedValues.At(test.key).variant;
        Analytics::SendCustomEvent({"ABTest", Format("{0:D2}_{1}", place, test.key),
                                    Format("{0:D2}_{1}", test.GetVariantId(variant), variant)},
                                   1);
    }
}
