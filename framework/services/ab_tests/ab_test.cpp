#include "framework/services/ab_tests/ab_test.h"

#include "engine/app/engine.h"
#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/platform/host.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/services.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save.h"
#include "framework/core/save/strict_reader.h"
#include "framework/services/analytics/analytics.h"

namespace {
constexpr int SAVE_FILE_VERSION = 1;
}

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
    GameSave::LoadWhole(SAVE_FILE_NAME, [this] { Load(); });
    Init();
}

void AbTest::Init() const {
    AnalyticsService& analytics = Engine::GetHost().GetServices().Analytics();
    for (const auto& [place, test] : tests) {
        const auto& [variant, newUser] = savedValues.At(test.key);
        if (newUser) analytics.SetCustomDimension(place + 1, GetGroupName(test.GetVariantId(variant)));
    }
}

std::optional<std::string> AbTest::GetVariant(std::string_view key) const {
    const SavedValue* saved = savedValues.Find(key);
    return saved ? std::optional(saved->variant) : std::nullopt;
}

std::string AbTest::GetGroupName(int id) {
    return Format("Group_{0:D2}", id);
}

void AbTest::InitFirstTime() {
    for (const auto& [place, test] : tests) savedValues[test.key] = {test.GetRandomVariant(), true};
    initializedFirstTime = true;
    Save();
}

void AbTest::Load() {
    savedValues.Clear();
    if (!GameSave::Exists(SAVE_FILE_NAME)) return InitFirstTime();
    Read();
    bool assigned = false;
    for (const auto& [place, test] : tests) {
        SavedValue& saved = savedValues[test.key];
        if (test.HasVariant(saved.variant)) continue;
        saved = {test.IsDefaultIndexValid() ? test.GetDefaultVariant() : test.GetRandomVariant(), false};
        assigned = true;
    }
    if (assigned) Save();
}

void AbTest::Read() {
    StrictReader reader(SAVE_FILE_NAME);
    const bool isFirstVersion = reader.GetVersion() == 0;
    if (isFirstVersion) reader.ReadString();
    reader.ReadEntries([&] {
        const std::string key = reader.ReadString();
        const std::string variant = reader.ReadString();
        if (reader.IsSound()) savedValues[key] = {variant, !isFirstVersion && reader.ReadBool()};
    });
}

void AbTest::Save() const {
    GameSave save = GameSave::ForWriting(SAVE_FILE_VERSION);
    save.WriteList(savedValues, [&](const auto& entry) {
        save.WriteString(entry.first);
        save.WriteString(entry.second.variant);
        save.WriteBool(entry.second.newUser);
    });
    save.Save(SAVE_FILE_NAME);
}

void AbTest::OnInit() {
    if (!std::exchange(initializedFirstTime, false)) return;
    for (const auto& [place, test] : tests) {
        const std::string& variant = savedValues.At(test.key).variant;
        Analytics::SendCustomEvent({"ABTest", Format("{0:D2}_{1}", place, test.key),
                                    Format("{0:D2}_{1}", test.GetVariantId(variant), variant)},
                                   1);
    }
}
