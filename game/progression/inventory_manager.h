// The one way by which rewards reach the player: it settles what a generic reward stands for, hands each item to the
// manager that keeps its kind, and opens the screens that reveal them.
//
// Rewards on such a screen are granted as it opens, so that no sudden death can lose them, but the counters of the
// menus wait until the screen closes and sends its particles to them:
//
//     void RewardMenu::Close() {
//         InventoryManager::GrantPendingRewards(RewardScreen::REWARD);
//         UiCollectibleItemManager::ShowRewardParticles(rewards, sourcePosition);
//     }
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/items/item.h"
#include "game/data/items/place.h"
#include "game/data/liveops/crate_type.h"

#include <optional>
#include <set>
#include <string>

// The screens that show their rewards arriving when they close.
enum class RewardScreen { REWARD, LEVEL_UP };

class InventoryManager final : public Component, public Singleton<InventoryManager> {
public:
    static ItemPtr GetItem(ItemType type, int count) { return MakeItem(type, count); }
    // A new list, with the pieces and the blueprint categories drawn that `items` leaves open.
    static ItemList ProcessItems(const ItemList& items);

    // Grants those whose `giveToPlayer` is set. Without `updateUiImmediately`, the counters wait for the particles.
    static void AddItems(const ItemList& items, Place place, bool updateUiImmediately);
    static void AddItem(const Item& item, Place place, bool updateUiImmediately);

    // Opens the reward screen with these as its pending rewards: the caller does not grant them.
    static void ShowRewards(const ItemList& items, Place place, std::optional<std::string> customTitle = {});
    static void ShowRewards(const ItemList& items, Place place, Vec3 sourcePosition,
                            std::optional<std::string> customTitle = {});
    // Opens the crate screen on these pieces, which grants them as it opens.
    static void ShowCrateRewards(CrateType crateType, const ItemList& items, Place place);
    // With `quiet` it grants them at once, and else it shows them.
    static void Give(const ItemList& items, Place place, bool quiet, std::optional<std::string> customTitle = {});

    // Grants these now, for the screen to show them arriving later.
    static void HoldRewards(RewardScreen screen, ItemList items, Place place);
    // Whether the screen had rewards that it has not shown arriving yet; it has no longer.
    static bool GrantPendingRewards(RewardScreen screen);

private:
    void Start() override;

    std::set<RewardScreen> pending;
};
