#include "game/run/screens/results/result_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/level/level_pool.h"

namespace {

constexpr float REVEAL_INTERVAL = 0.1f; // real seconds

// The well holds two rows of four. For more, its grid is drawn smaller and spread wider.
void MakeRoom(SceneObject& grid, size_t rewardCount) {
    const float scale = rewardCount <= 8 ? 1 : rewardCount <= 10 ? 0.85f : 0.68f;
    grid.SetLocalScale(scale);
    grid.Get<RectTransform>().SetSize(grid.Parent()->Get<RectTransform>().GetSize() / scale);
}

} // namespace

void ResultMenu::Describe(Fields& fields) {
    fields.Bind("chapterTitle", chapterTitle);
    fields.Bind("kills", kills);
    fields.Bind("items", rewardsParent);
    fields.Action("OnConfirmPressed", [] { GameStateManager::Instance().Transition(AppState::UI); });
}

void ResultMenu::Conclude(const std::string& levelTitle, int killCount) {
    StopAllRoutines();
    chapterTitle->SetText(levelTitle);
    kills->SetText(std::to_string(killCount));
    VSceneObject::RecycleAllChildren(*rewardsParent, LevelPool::Instance(), true);
    TimescaleManager::Instance().Pause();
}

Routine ResultMenu::RevealRewards(ItemList rewards) {
    MakeRoom(*rewardsParent, rewards.size());
    // All are laid out first, so that none moves as the others arrive.
    for (const ItemPtr& item : rewards) {
        SceneObject& view = RewardMenu::GetUiItem(item->type, rewardsParent.Get());
        view.Get<IRewardUiItem>().Init(*item);
        view.SetLocalScale(0);
    }
    for (int index = 0; index < rewardsParent->ChildCount(); ++index) {
        rewardsParent->Child(index).Get<AnimatedUiElement>().Appear(true);
        AudioManager::Sfx().Play("game", "reward-menu-thud");
        co_await RealSeconds(REVEAL_INTERVAL);
    }
}
