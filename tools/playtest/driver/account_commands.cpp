/*
 * Lets a playtest script read the progress of the account and equip the hero. The state keys ask
 * the game's managers only once IsAccountLoaded holds, and until then give 0 or an empty map, so
 * that reading them early is no error. The equip command waits for the account instead, and fails
 * if it takes too long.
 */
#include "framework/core/lifecycle/resource_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/user_manager.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

#include <fmt/core.h>

namespace {

constexpr float LOADING_LIMIT = 30; // seconds

// The order matters: the game must be running before its managers are asked for anything.
bool IsAccountLoaded(Playtest& playtest) {
    return playtest.IsRunning() && UserManager::Exists() && ResourceManager::IsLoadingDone();
}

// A key that reads 0 until the account has loaded.
template <class Manager, auto GETTER>
StateValue AccountNumber(Playtest& playtest) {
    // The getter is a template argument, so each instance is a plain function of the playtest, as
    // StateKey takes it. Every number becomes a double, whatever the getter returns.
    return IsAccountLoaded(playtest) ? static_cast<double>((Manager::Instance().*GETTER)()) : 0.0;
}

const StateKey CHAPTER("chapter", AccountNumber<ChapterManager, &ChapterManager::GetChapterNumber>);
const StateKey ACCOUNT_LEVEL("accountLevel", AccountNumber<UserManager, &UserManager::GetLevel>);
const StateKey COINS("coins", AccountNumber<UserManager, &UserManager::GetCoin>);
const StateKey GEMS("gems", AccountNumber<UserManager, &UserManager::GetGem>);
const StateKey ENERGY("energy", AccountNumber<UserManager, &UserManager::GetEnergy>);

// How many of each piece are owned, by quality and type: "GOOD_COMBAT_HELMET", or "GOOD_HELMET_MATERIAL".
const StateKey EQUIPMENT("equipment", [](Playtest& playtest) -> StateValue {
    StateMap counts;
    if (!IsAccountLoaded(playtest)) return counts;
    for (const auto& piece : EquipmentManager::Instance().GetEquipments().Pieces()) {
        // A material has no type of its own, so its category names it instead.
        const bool material = piece->type == EquipmentType::UNKNOWN;
        // A new entry starts at 0. What is not owned has no entry at all, so "has" and "lacks" can
        // test for ownership.
        ++counts[fmt::format("{}_{}", EnumName(piece->quality),
                             material ? fmt::format("{}_MATERIAL", EnumName(piece->category)) : EnumName(piece->type))];
    }
    return counts;
});

// The keys of the shop's crates, by kind: COMMON and ELITE.
const StateKey KEYS("keys", [](Playtest& playtest) -> StateValue {
    StateMap keys;
    if (!IsAccountLoaded(playtest)) return keys;
    // Both kinds are entered even at 0, so "has COMMON" holds for any loaded account and says
    // nothing about the number of keys.
    keys["COMMON"] = static_cast<double>(UserManager::Instance().GetCommonKey());
    keys["ELITE"] = static_cast<double>(UserManager::Instance().GetEliteKey());
    return keys;
});

// How many pieces of equipment are owned, materials aside.
const StateKey PIECES("pieces", [](Playtest& playtest) -> StateValue {
    double count = 0;
    if (!IsAccountLoaded(playtest)) return count;
    for (const auto& piece : EquipmentManager::Instance().GetEquipments().Pieces())
        count += piece->type != EquipmentType::UNKNOWN;
    return count;
});

const Command EQUIP("equip", "TYPE", [](Playtest& playtest, const Arguments& arguments) {
    const auto type = arguments.Enum<EquipmentType>(0);
    // Checked before the wait, since this is a mistake in the script and no time will mend it.
    if (type == EquipmentType::UNKNOWN) throw BadScript("UNKNOWN is no piece of equipment");
    // Fails at once when no game is running; otherwise the game runs on until the account is there
    // or the limit has passed.
    if (!playtest.IsRunning() || !playtest.RunUntil([&] { return IsAccountLoaded(playtest); }, LOADING_LIMIT))
        throw CommandFailed("the account has not loaded");

    EquipmentManager& equipment = EquipmentManager::Instance();
    // Adds a new piece instead of looking for an owned one, so the script can equip a type that
    // the account lacks.
    equipment.Equip(equipment.AddEquipment(type, EquipmentQuality::NORMAL));
});

} // namespace
