// The run-wide multipliers, such as those of coins and experience.
#pragma once

#include "game/data/stats/stat.h"
#include "game/data/stats/stat_manager.h"

#include <optional>

// Makes `stat` anew for this run: 1, times whatever the shared layer `source` comes to hold.
inline void ResetMultiplier(std::optional<Stat>& stat, NamedEnum auto parameter, ModifierType source) {
    stat.emplace(StatManager::GetStatId(parameter), std::vector{source}, false);
    stat->GetModifier(ModifierType::MAIN)->Set(ParameterType::BASE, 1);
}
