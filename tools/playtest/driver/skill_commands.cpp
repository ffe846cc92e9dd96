// The hero's weapons and boosters.
#include "game/skills/skill_manager.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

namespace {

// Null outside a run, in which the hero always has a weapon.
SkillManager* SkillsOfRun(const Playtest& playtest) {
    if (!playtest.IsRunning() || !SkillManager::Exists()) return nullptr;
    // A manager that exists but holds no weapons counts as no run too, so a caller that gets a
    // pointer can rely on at least one weapon.
    return SkillManager::Instance().Weapons().empty() ? nullptr : &SkillManager::Instance();
}

// Serves weapons and boosters alike through the deduced enum type. Outside a run the command fails
// aloud instead of doing nothing.
void Raise(const Playtest& playtest, NamedEnum auto type, int level) {
    SkillManager* skills = SkillsOfRun(playtest);
    if (!skills) throw CommandFailed("no run is under way");
    skills->UpgradeTo(type, level);
}

const Command SKILL("skill", "NAME INTEGER", [](Playtest& playtest, const Arguments& arguments) {
    // Booster names are tried first, and a miss there is no error; the name is then read as a
    // weapon. A name found in both enums would mean the booster.
    if (const auto booster = ParseEnum<BoosterType>(arguments.Text(0)))
        Raise(playtest, *booster, arguments.Integer(1));
    else
        Raise(playtest, arguments.Enum<WeaponType>(0), arguments.Integer(1));
});

// Outside a run this gives an empty map, where the command would fail.
const StateKey SKILLS("skills", [](Playtest& playtest) -> StateValue {
    StateMap levels;
    if (const SkillManager* skills = SkillsOfRun(playtest)) {
        for (const auto& weapon : skills->Weapons()) levels[EnumName(weapon->Type())] = weapon->Level();
        for (const auto& booster : skills->Boosters()) levels[EnumName(booster->Type())] = booster->Level();
    }
    return levels;
});

const StateKey DAMAGE("damage", [](Playtest& playtest) -> StateValue {
    StateMap totals;
    if (const SkillManager* skills = SkillsOfRun(playtest)) {
        for (const auto& weapon : skills->Weapons()) totals[EnumName(weapon->Type())] = weapon->TotalDamageDelivered();
    }
    return totals;
});

} // namespace
