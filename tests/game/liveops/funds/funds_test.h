// The real game with the small account and the funds' small tables of tests/data/funds.
#pragma once

#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "game/data/time/game_date_time.h"
#include "game/liveops/battle_pass_manager.h"
#include "game/liveops/funds/card_fund_manager.h"
#include "game/liveops/funds/growth_fund_manager.h"
#include "game/progression/user_manager.h"
#include "tests/support/screen_test.h"

// Collects the product ids of purchases in the order they are made, so a test can check both what
// was bought and that nothing was bought twice.
class FundsTest : public ScreenTest {
protected:
    FundsTest() : ScreenTest({"small-account", "funds"}) {
        EventManager::AddListener<Events::Monetization::Purchased>(
            &UserManager::Instance(),
            [this](const Events::Monetization::Purchased& taken) { purchases.push_back(taken.productId); });
    }

    static UserManager& User() { return UserManager::Instance(); }
    static CardFundManager& Cards() { return CardFundManager::Instance(); }
    static GrowthFundManager& Vault() { return GrowthFundManager::Instance(); }
    static BattlePassManager& Pass() { return BattlePassManager::Instance(); }

    template <class Screen>
    static SceneObject& ScreenObject() {
        // The screen is used without a check, so it must exist already.
        return UiManager::Instance().Get<Screen>()->Object();
    }
    // False also when the object itself is active but a parent is hidden.
    static bool Shows(const SceneObject& root, std::string_view path) { return root.Child(path).IsActiveInHierarchy(); }

    Bytes Saved(const std::string& file) {
        // Runs the game for a second so that pending saves reach the disk; the game's time moves
        // on with it.
        RunFor(1);
        return host.disk.Read("Saves/" + file);
    }

    std::vector<std::string> purchases;
};
