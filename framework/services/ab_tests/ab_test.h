// Assigns the player to one variant of each A/B test, for good. Those who join a test at their first start are tagged
// in analytics. It stays idle until a game calls Initialize.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/services/ab_tests/ab_test_config.h"

#include <optional>

class AbTest final : public Component, public Singleton<AbTest> {
public:
    using Test = AbTestConfig::Test;

    static constexpr const char* SAVE_FILE_NAME = "test.bin";

    // Once a launch, before the first Events::Core::Init.
    void Initialize();
    std::optional<std::string> GetVariant(std::string_view key) const;
    // "Group_07"
    static std::string GetGroupName(int id);

    void Describe(Fields& fields) override;

private:
    struct SavedValue {
        std::string variant;
        bool newUser = false; // assigned at the player's first start
    };

    void OnCreate() override;
    void Start() override;
    void InitFirstTime();
    // Leaves each test with one of its own variants.
    void Load();
    void Save() const;
    // Tags the players who joined at their first start.
    void Init() const;
    void OnInit();

    AbTestConfig config;
    OrderedMap<int, Test> tests;                     // the valid ones, by their place
    OrderedMap<std::string, SavedValue> savedValues; // by key
    bool initializedFirstTime = false;               // the first assignments are still to be reported
};
