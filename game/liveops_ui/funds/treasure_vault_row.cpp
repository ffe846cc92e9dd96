/*
 * Draws one stage of the vault list: the pipe with its level, and the free, regular and advanced
 * rewards. The list reuses rows for other stages, so Init replaces the stored stage and sets each
 * part's visibility both ways. The reward cells are drawn by TreasureVaultRewardButton, while this
 * row picks their palettes and locks and forwards clicks to the stored stage's callbacks.
 */
#include "game/liveops_ui/funds/treasure_vault_row.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"
#include "engine/ui/text.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops_ui/funds/treasure_vault_reward_button.h"

REGISTER_COMPONENT(TreasureVaultRow);

// The palette names are fields with defaults in the header.
void TreasureVaultRow::Describe(Fields& fields) {
    fields("freeClaimableSprite", freeClaimableSprite);
    fields("freeClaimedSprite", freeClaimedSprite);
    fields("regularClaimableSprite", regularClaimableSprite);
    fields("regularClaimedSprite", regularClaimedSprite);
    fields("advancedClaimableSprite", advancedClaimableSprite);
    fields("advancedClaimedSprite", advancedClaimedSprite);
    fields("lockedSprite", lockedSprite);
    fields.Action("OnFreeClicked", this, &TreasureVaultRow::OnFreeClicked);
    fields.Action("OnRegularClicked", this, &TreasureVaultRow::OnRegularClicked);
    fields.Action("OnAdvancedClicked", this, &TreasureVaultRow::OnAdvancedClicked);
}

void TreasureVaultRow::Init(const GrowthFundStageUiData& stage, int level, RowIndexState indexState, bool unlocked,
                            bool topPipeCut) {
    if (!initialized) Init();
    // Kept as a copy because the click handlers run later and must act on the stage now shown.
    data = stage;
    SceneObject& rewards = Object().Child("Rewards");
    const auto show = [&](std::string_view path, bool active) { GameUtils::SetActive(rewards.Child(path), active); };

    // The ends of the list have nothing to join: the first row has no pipe above, the last none
    // below.
    show("Free/Level/TopPipe", indexState != RowIndexState::FIRST);
    show("Free/Level/BottomPipe", indexState != RowIndexState::LAST);
    // One of three looks for the upper pipe: active if unlocked, cut for the first stage not
    // reached, inactive for those after it. With stages 0 and 1 unlocked, row 2 is cut and row 3
    // inactive.
    show("Free/Level/TopPipe/Active", unlocked);
    show("Free/Level/TopPipe/Inactive", !unlocked && !topPipeCut);
    show("Free/Level/TopPipe/InactiveCut", topPipeCut && !unlocked);
    show("Free/Level/BottomPipe/Active", unlocked);
    show("Free/Level/BottomPipe/Inactive", !unlocked);
    show("Free/Level/Level/Unlocked", unlocked);
    show("Free/Level/Level/Locked", !unlocked);
    rewards.Get<Text>("Free/Level/Level/Text").SetText(std::to_string(level));

    show("Free/Button/Lock", false);
    // The lock follows the item's state, not the account level, so it can also stand on a reached
    // stage.
    show("Regular/Button/Lock", data.normal.state == GrowthFundItemState::LOCKED);
    show("Advanced/Button/Lock", data.advanced.state == GrowthFundItemState::LOCKED);

    // Holds references into this row's own data and palette names, which outlive the loop below.
    const struct {
        const char* path;
        const GrowthFundStageItemUiData& cell;
        const std::string& claimable;
        const std::string& claimed;
    } buttons[] = {
        {"Free/Button", data.free, freeClaimableSprite, freeClaimedSprite},
        {"Regular/Button", data.normal, regularClaimableSprite, regularClaimedSprite},
        {"Advanced/Button", data.advanced, advancedClaimableSprite, advancedClaimedSprite},
    };
    for (const auto& button : buttons) {
        SceneObject& object = rewards.Child(button.path);
        const bool claimed = button.cell.state == GrowthFundItemState::CLAIMED;
        // An unreached stage comes first, whatever the item's state; then claimed. Anything else
        // in a reached stage, even a LOCKED item, gets the claimable palette.
        object.Get<Box>("Base").SetPalette(!unlocked ? lockedSprite : claimed ? button.claimed : button.claimable);
        // Gets the level condition turned round: `unlocked` here is not `locked` there.
        object.Get<TreasureVaultRewardButton>().Init(button.cell, !unlocked);
    }
}

void TreasureVaultRow::OnFreeClicked() {
    // An item without a callback ignores the click.
    if (data.free.onClicked) data.free.onClicked();
}

void TreasureVaultRow::OnRegularClicked() {
    if (data.normal.onClicked) data.normal.onClicked();
}

void TreasureVaultRow::OnAdvancedClicked() {
    if (data.advanced.onClicked) data.advanced.onClicked();
}
