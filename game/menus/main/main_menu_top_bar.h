// The account's level, experience, energy, gems and coins, along the top of the main menu. A counter drops at once,
// but rises only when the change asks for it: otherwise the reward's particles count it up as they arrive.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/shop_ui_data.h"

#include <cstdint>

class Text;

class MainMenuTopBar final : public Component, public Singleton<MainMenuTopBar> {
public:
    void Describe(Fields& fields) override;

    void OnMainMenuShow();
    // False during a run, when the bar follows no change.
    bool IsShowing() const;

    // Each leads to where more of it can be had.
    void OnEnergyPressed();
    void OnGemPressed();
    void OnCoinPressed();
    void OpenShop(ShopSection section);

private:
    void Subscribe();
    void UpdateLevel();
    void UpdateXp();
    void UpdateEnergy(bool force);
    void UpdateGems(bool force);
    void UpdateCoins(bool force);
    Routine CountDownToEnergy();

    bool initialized = false;
    Ref<Text> levelText;
    Ref<SceneObject> xpCellsParent;
    Ref<Text> energyTimeText;
    Ref<SceneObject> energyTimeGround;
    Ref<Text> energyText;
    Ref<Text> gemText;
    Ref<Text> coinText;
    // As last seen, which may be ahead of the texts
    std::int64_t lastEnergy = 0;
    std::int64_t lastGems = 0;
    std::int64_t lastCoins = 0;
};
