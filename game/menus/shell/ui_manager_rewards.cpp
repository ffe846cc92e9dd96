// The UI manager's screens for getting and spending.
#include "game/liveops_ui/rewards/insufficient_resources_menu.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/shell/ui_manager.h"

void UiManager::ShowRewardMenu(ItemList rewards, Place place, Vec3 sourcePosition,
                               std::optional<std::string> customTitle) {
    // The list and the title are moved, so neither may be read after this call.
    Show<RewardMenu>(true, true, 1, {std::move(rewards), place, sourcePosition, std::move(customTitle)});
}

// The balance isn't checked here, so the caller decides when the resource falls short.
void UiManager::ShowInsufficientResourcesMenu(ItemType resourceType, std::int64_t price) {
    Show<InsufficientResourcesMenu>(true, true, 1, {resourceType, price});
}
