#include "game/liveops_ui/rewards/reward_menu.h"

#include "game/data/utils/game_utils.h"
#include "game/run/level/level_pool.h"

#include <stdexcept>

SceneObject& RewardMenu::GetUiItem(ItemType type, SceneObject* parent) {
    if (type == ItemType::NONE) throw std::out_of_range("type");
    return *LevelPool::Instance().GetObject(GameUtils::NameToLocalizationKey(EnumName(type)) + "-item", parent);
}
