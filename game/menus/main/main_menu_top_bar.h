// The account's level, experience, energy, gems and coins, along the top of the main menu. A counter drops at once,
// but rises only when the change asks for it: otherwise the reward's particles count it up as they arrive.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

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

private:
    struct Counter {
        // Takes the new value, and says whether to show it now.
        bool Follow(std::int64_t value, bool force) { return std::exchange(last, value) > value || force; }

        Ref<Text> text;
        std::int64_t last = 0;
    };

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
    Counter energy;
    Counter gems;
    Counter coins;
};
