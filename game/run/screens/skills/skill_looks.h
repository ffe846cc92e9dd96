// The palette in which each kind of skill is shown: on cards, on the chest's lights and in its rows.
#pragma once

#include "game/data/skills/skill_types.h"

struct Palette;
struct SkillUiItem;

namespace SkillLooks {

const Palette& Of(SkillType skillType, bool isEvo, bool isDefaultBooster);
const Palette& Of(const SkillUiItem& skill);

} // namespace SkillLooks
