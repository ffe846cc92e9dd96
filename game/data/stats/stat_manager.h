// Hands out the shared layers of a run, so that one booster, one piece of equipment or one difficulty setting reaches
// every stat of the same id. Each run starts with none.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/stats/modifier.h"

#include <map>
#include <string_view>

class StatManager final : public Component, public Singleton<StatManager> {
public:
    // The shared layer, made on first request.
    static std::shared_ptr<Modifier> Get(std::string_view statId, std::string_view modifierId);
    // The same by enums: `StatManager::Get(WeaponParameter::DAMAGE, ModifierType::BOOSTER)`.
    static std::shared_ptr<Modifier> Get(NamedEnum auto parameter, ModifierType type) {
        return Get(GetStatId(parameter), GetModifierId(type));
    }

    static std::string GetStatId(WeaponParameter parameter) { return "WEAPON_" + EnumName(parameter); }
    static std::string GetStatId(PlayerParameter parameter) { return "PLAYER_" + EnumName(parameter); }
    static std::string GetStatId(GameParameter parameter) { return "GAME_" + EnumName(parameter); }
    static std::string GetStatId(BaseEnemyParameter parameter) { return "BASE_ENEMY_" + EnumName(parameter); }
    static std::string GetStatId(EnemyParameter parameter) { return "ENEMY_" + EnumName(parameter); }
    static std::string GetModifierId(ModifierType type) { return EnumName(type); }

    void Start() override;

private:
    std::map<std::string, std::shared_ptr<Modifier>> modifiers;
};
