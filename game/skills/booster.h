// A booster that the hero owns in this run. It acts only through the run's shared stat layers, into which
// SkillManager writes its level rows.
#pragma once

#include "game/data/skills/skill_types.h"
#include "game/data/stats/modifier.h"

#include <map>

class Booster final {
public:
    using ModifierMap = std::map<BoosterParameter, std::shared_ptr<Modifier>>;

    Booster(BoosterType type, ModifierMap modifiers) : type(type), modifiers(std::move(modifiers)) {}

    BoosterType Type() const { return type; }
    int Level() const { return level; }
    const ModifierMap& Modifiers() const { return modifiers; }

    void Upgrade() { ++level; }

private:
    BoosterType type;
    int level = 0;
    ModifierMap modifiers;
};
