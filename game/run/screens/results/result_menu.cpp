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
#include "game/progression/inventory_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/level/level_pool.h"

namespace {

constexpr float REVEAL_INTERVAL = 0.1f; // real seconds
constexpr size_t TILES_PER_ROW = 4;
constexpr float ROW_HEIGHT = 106; // a tile and the space below it, in canvas units

// The well holds two rows of four. For more, its grid is drawn smaller and spread wider.
void MakeRoom(SceneObject& grid, size_t rewardCount) {
    const float scale = rewardCount <= 8 ? 1 : rewardCount <= 10 ? 0.85f : 0.68f;
    grid.SetLocalScale(scale);
    grid.Get<RectTransform>().SetSize(grid.Parent()->Get<RectTransform>().GetSize() / scale);
}

// An amount of one kind shows as one tile: a run pays the coins picked up and the chapter's own as two items. Pieces
// and blueprints, each of its own make, keep a tile each.
ItemList OneTilePerAmount(const ItemList& rewards) {
    ItemList tiles;
    for (const ItemPtr& item : rewards) {
        const bool isAmount = item->type != ItemType::EQUIPMENT && item->type != ItemType::BLUEPRINT;
        const auto same = std::ranges::find(tiles, item->type, [](const ItemPtr& tile) { return tile->type; });
        if (isAmount && same != tiles.end())
            *same = InventoryManager::GetItem(item->type, (*same)->count + item->count);
        else
            tiles.push_back(item);
    }
    return tiles;
}

} // namespace

void ResultMenu::Describe(Fields& fields) {
    fields.Bind("chapterTitle", chapterTitle);
    fields.Bind("kills", kills);
    fields.Bind("items", rewardsParent);
    fields.Action("OnConfirmPressed", [] { GameStateManager::Instance().Transition(AppState::UI); });
}

// A single row needs half the well. The panel gives up the rest from below, so that its top, and whatever lies above
// the well, stay put; the button below follows the panel's lower edge.
void ResultMenu::FitWell(size_t rewardCount) {
    RectTransform& well = rewardsParent->Parent()->Get<RectTransform>();
    RectTransform& panel = well.Object().Parent()->Get<RectTransform>();
    if (!authored) {
        auto& confirm = Object().Get<RectTransform>("ConfirmButton");
        authored = Authored{well.GetSize().y, panel.GetSize(), panel.GetAnchoredPosition(), confirm,
                            confirm.GetAnchoredPosition()};
        for (SceneObject* child : panel.Object().Children()) {
            auto& rect = child->Get<RectTransform>();
            if (child != &well.Object() && rect.GetAnchorMax().y == 0)
                authored->risers.emplace_back(rect, rect.GetAnchoredPosition());
        }
    }
    const float saved = rewardCount <= TILES_PER_ROW ? ROW_HEIGHT : 0;
    well.SetSize({well.GetSize().x, authored->wellHeight - saved});
    panel.SetSize(authored->panelSize - Vec2(0, saved));
    panel.SetAnchoredPosition(authored->panelPosition + Vec2(0, saved / 2));
    if (authored->confirm) authored->confirm->SetAnchoredPosition(authored->confirmPosition + Vec2(0, saved));
    for (auto& [rect, position] : authored->risers)
        if (rect) rect->SetAnchoredPosition(position - Vec2(0, saved));
}

void ResultMenu::Conclude(const std::string& levelTitle, int killCount) {
    StopAllRoutines();
    chapterTitle->SetText(levelTitle);
    kills->SetText(std::to_string(killCount));
    VSceneObject::RecycleAllChildren(*rewardsParent, LevelPool::Instance(), true);
    TimescaleManager::Instance().Pause(PauseHolder::RESULT_MENU);
}

Routine ResultMenu::RevealRewards(ItemList rewards) {
    rewards = OneTilePerAmount(rewards);
    FitWell(rewards.size());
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
