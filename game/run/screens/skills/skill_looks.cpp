/*
 * Picks a palette by name, testing for evolution first and for a default booster second, so that
 * an evolved skill looks evolved whatever its type.
 */
#include "game/run/screens/skills/skill_looks.h"

#include "engine/ui/skin/palette.h"
#include "game/data/ui/skill_ui_data.h"

const Palette& SkillLooks::Of(SkillType skillType, bool isEvo, bool isDefaultBooster) {
    if (isEvo) return Palette::Get("evolved");
    if (isDefaultBooster) return Palette::Get("supply");
    return Palette::Get(skillType == SkillType::BOOSTER ? "booster" : "weapon");
}

const Palette& SkillLooks::Of(const SkillUiItem& skill) {
    return Of(skill.skillType, skill.isEvo, skill.isDefaultBooster);
}
