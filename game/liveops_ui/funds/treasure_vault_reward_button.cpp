/*
 * Draws one reward cell from two separate conditions: `locked`, for a stage above the account
 * level, and the item's own state. Init can be repeated as list rows are reused, so it sets each
 * part both on and off.
 */
#include "game/liveops_ui/funds/treasure_vault_reward_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/data/utils/game_utils.h"

REGISTER_COMPONENT(TreasureVaultRewardButton);

namespace {

constexpr float HALO_PULSE = 0.5f; // real seconds from bright to gone
const Color CLAIMED_COUNT{0.7f, 0.7f, 0.7f, 1};
const Color COUNT{1, 1, 1, 1};

} // namespace

void TreasureVaultRewardButton::Init(const GrowthFundStageItemUiData& data, bool locked) {
    SceneObject& self = Object();
    const bool claimable = !locked && data.state == GrowthFundItemState::CLAIMABLE;
    const bool claimed = data.state == GrowthFundItemState::CLAIMED;

    GameUtils::SetActive(self.Child("Claim"), claimable);
    SceneObject& halo = self.Child("Halo");
    GameUtils::SetActive(halo, claimable);
    // Ended even when no new one starts, or a reused cell would go on pulsing.
    haloTween.Kill();
    if (claimable) {
        CanvasGroup& group = halo.Get<CanvasGroup>();
        group.SetAlpha(1);
        haloTween = Tween::Fade(group, 0, HALO_PULSE).Ease(Ease::IN_OUT_SINE).RealTime().Yoyo().Forever();
    }
    GameUtils::SetActive(self.Child("ClaimedText"), claimed);

    Text& count = self.Get<Text>("CountText");
    // A cell without a reward shows a count of 0 and, through ItemType::NONE below, neither
    // picture.
    count.SetText("x" + GameUtils::Abbr(data.reward ? data.reward->count : 0, true));
    count.SetColor(claimed ? CLAIMED_COUNT : COUNT);

    const ItemType type = data.reward ? data.reward->type : ItemType::NONE;
    for (const auto& [name, kind] : {std::pair{"Gem", ItemType::GEM}, std::pair{"Coin", ItemType::COIN}}) {
        SceneObject& picture = self.Child(name);
        GameUtils::SetActive(picture, type == kind);
        if (type != kind) continue;
        // An item still LOCKED in a reached stage keeps the claimable picture; the "Locked"
        // picture is for a stage above the account level.
        GameUtils::SetActive(picture.Child("Claimable"),
                             claimable || (!locked && data.state == GrowthFundItemState::LOCKED));
        GameUtils::SetActive(picture.Child("Claimed"), claimed);
        GameUtils::SetActive(picture.Child("Locked"), locked);
    }
}
