// The pop-up of a new account level: its badge slams down and its rewards are revealed. Closing it grants the pending
// rewards of RewardScreen::LEVEL_UP.
#pragma once

#include "game/data/ui/level_up_ui_data.h"
#include "game/menus/popups/announcement.h"

class AnimatedUiElement;
class NeonBackground;

class LevelUpMenu final : public Announcement, public ShownWith<LevelUpUiData> {
public:
    void Describe(Fields& fields) override;
    void OnShow(const LevelUpUiData& data) override;
    void OnHide() override;

private:
    void Close() override { StartRoutine(Disappear()); }
    Routine Appear();
    Routine SlamRank();
    Routine RevealRewards();
    Routine Disappear();

    Ref<SceneObject> rewardsGroup;
    Ref<AnimatedUiElement> rewardText;
    Ref<SceneObject> rank;
    Ref<NeonBackground> neonBackground;
    ItemList items;
    bool grantedOnClose = false; // and so not yet shown by the counters
};
