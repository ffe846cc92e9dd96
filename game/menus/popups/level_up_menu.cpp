/*
 * Shows the new level and its rewards as a timed chain: Appear draws the neon frame, SlamRank
 * drops the badge, RevealRewards brings in the items, and then the prompt appears. Closing runs
 * Disappear, which grants the pending rewards and hides the menu. The result of that grant is kept
 * in a member so that OnHide can decide whether to send out the reward particles.
 */
#include "game/menus/popups/level_up_menu.h"

#include "engine/assets/fields.h"
#include "engine/ui/shine.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"
#include "game/liveops_ui/rewards/ui_collectible_item_manager.h"
#include "game/menus/popups/neon_background.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(LevelUpMenu);

namespace {

constexpr float RANK_START_SCALE = 8;

// Real seconds
constexpr float FRAME_DELAY = 0.3f;
constexpr float SLAM_DURATION = 0.25f;
constexpr float SHINE_DURATION = 0.5f;
constexpr float REWARDS_DELAY = 0.4f;
constexpr float REWARD_INTERVAL = 0.125f;

} // namespace

void LevelUpMenu::Describe(Fields& fields) {
    Announcement::Describe(fields);
    fields.Bind("items", rewardsGroup);
    fields.Bind("rewardsText", rewardText);
    fields.Bind("rank", rank);
    fields.Bind("neonBackground", neonBackground);
}

void LevelUpMenu::OnShow(const LevelUpUiData& data) {
    // Removes the item views of an earlier showing, since RevealRewards adds new ones to the same
    // group.
    VSceneObject::RecycleAllChildren(*rewardsGroup, LevelPool::Instance());
    rank->Get<Text>("LevelText").SetText(std::to_string(data.newLevel));
    neonBackground->Init();
    // Kept as a member because RevealRewards and OnHide read it long after this call has returned.
    items = data.rewards;
    Begin(Appear());
}

void LevelUpMenu::OnHide() {
    Announcement::OnHide();
    // The exchange clears the flag while reading it, so hiding the menu twice for one grant shows
    // the particles once.
    if (std::exchange(grantedOnClose, false)) UiCollectibleItemManager::ShowRewardParticles(items);
}

Routine LevelUpMenu::Appear() {
    rank->SetActive(false);
    rewardText->SetInvisible(true);
    co_await Pause(FRAME_DELAY);

    neonBackground->Appear();
    co_await Pause(NeonBackground::ANIMATION_TIME);
    co_await SlamRank();

    rewardText->Appear(true);
    co_await Pause(REWARDS_DELAY);
    co_await RevealRewards();
    ShowPrompt();
    isPlayingAnimation = false;
}

Routine LevelUpMenu::SlamRank() {
    Tween::KillAll(*rank);
    // The scale is set before the badge is activated, so it is never seen at the size an earlier
    // showing left it.
    rank->SetLocalScale(RANK_START_SCALE);
    rank->SetActive(true);
    Tween::Scale(*rank, 1, SLAM_DURATION).Ease(Ease::IN_QUAD).RealTime();
    // The impact sound starts halfway through the slam. With the quadratic ease the badge has then
    // covered a quarter of the way, so it stands at 8 - 7 * 0.25 = 6.25 and lands 0.125 seconds
    // later.
    co_await Pause(SLAM_DURATION / 2);

    AudioManager::Sfx().Play("game", "level-up-impact");
    co_await Pause(SLAM_DURATION / 2);

    AudioManager::Sfx().Play("game", "user-level-up");
    rank->Get<Shine>().Play(SHINE_DURATION);
    co_await Pause(SHINE_DURATION);
}

Routine LevelUpMenu::RevealRewards() {
    for (const ItemPtr& item : items) {
        SceneObject& view = RewardMenu::GetUiItem(item->type, rewardsGroup.Get());
        IRewardUiItem& reward = view.Get<IRewardUiItem>();
        reward.Init(*item);
        reward.SetHalo(true);
        view.SetLocalScale(1);
        // A skipped animation still creates and fills every view, but without the entrance, the
        // sound and the interval, so the remaining rewards turn up together. The flag is read anew
        // for each item, so a skip halfway through takes effect at the next one.
        if (animationSkipped) continue;

        view.Get<AnimatedUiElement>().Appear(true);
        AudioManager::Sfx().Play("game", "reward-menu-thud");
        co_await Pause(REWARD_INTERVAL);
    }
}

Routine LevelUpMenu::Disappear() {
    isPlayingAnimation = true;
    neonBackground->Disappear();
    co_await Pause(NeonBackground::ANIMATION_TIME);
    // Must come before Hide, because OnHide reads the flag to decide on the particles.
    grantedOnClose = InventoryManager::GrantPendingRewards(RewardScreen::LEVEL_UP);
    closed = true;
    UiManager::Instance().Hide(*this, true, true);
}
