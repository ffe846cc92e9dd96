#pragma once

#include "framework/core/events/event_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/levels/gold_planet_manager.h"
#include "game/progression/trials/trial_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/level/story_manager.h"
#include "tests/support/run_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The real game in its menus, with the small tables of tests/data/small-account and any `overlays` over them.
class AccountTest : public RunTest {
protected:
    explicit AccountTest(std::vector<std::string> overlays = {}) : RunTest(WithSmallAccount(std::move(overlays))) {}

    static UserManager& User() { return UserManager::Instance(); }
    static EquipmentManager& Gear() { return EquipmentManager::Instance(); }
    static EvolveManager& Evolve() { return EvolveManager::Instance(); }
    static ChapterManager& Chapters() { return ChapterManager::Instance(); }
    static TrialManager& Trials() { return TrialManager::Instance(); }
    static GoldPlanetManager& Mine() { return GoldPlanetManager::Instance(); }

    // Wins a run of `level` at once, and goes back to the menus.
    void Win(GameLevel level) {
        StartRun(level);
        StoryManager::Instance().CheatWin();
        GoTo(AppState::UI);
    }

private:
    static std::vector<std::string> WithSmallAccount(std::vector<std::string> overlays) {
        overlays.insert(overlays.begin(), "small-account");
        return overlays;
    }
};
