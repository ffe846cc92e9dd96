#pragma once

#include "framework/core/events/event_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/levels/gold_planet_manager.h"
#include "game/progression/levels/trial_manager.h"
#include "game/progression/user_manager.h"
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

    // Quits, puts these bytes in the place of a save file, with no backup behind them, and starts again.
    void LaunchWith(const std::string& file, const Bytes& bytes) {
        Quit();
        host.disk.Write("Saves/" + file, bytes);
        host.disk.Remove("Saves/" + file + "1");
        Launch();
        AwaitGameScene();
    }

    // The bytes of a save file with these fields. A text must be shorter than 128 bytes.
    static Bytes Pack(const auto&... fields) {
        Bytes bytes;
        (Append(bytes, fields), ...);
        return bytes;
    }

private:
    static std::vector<std::string> WithSmallAccount(std::vector<std::string> overlays) {
        overlays.insert(overlays.begin(), "small-account");
        return overlays;
    }

    static void Append(Bytes& bytes, const auto& field) {
        if constexpr (std::convertible_to<decltype(field), std::string_view>) {
            const std::string_view text = field;
            bytes.push_back(static_cast<uint8_t>(text.size()));
            bytes.insert(bytes.end(), text.begin(), text.end());
        } else {
            const auto* first = reinterpret_cast<const uint8_t*>(&field);
            bytes.insert(bytes.end(), first, first + sizeof field);
        }
    }
};
