/*
 * Fills one row of the pass list as a stage or as the chest, by switching one of two child objects
 * on and the other off. Both forms go through Init, which looks the children up once, so the same
 * row can be filled again in the other form.
 */
#include "game/liveops_ui/battle_pass/battle_pass_row.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(BattlePassRow);

void BattlePassRow::Init() {
    if (std::exchange(initialized, true)) return;
    regular = &Object().Child("Rewards");
    chest = &Object().Child("Chest");
}

void BattlePassRow::SetActive(SceneObject& target, bool active) {
    // Leaves the object alone when its own flag already matches, so refilling a row with the same
    // state switches nothing.
    if (target.IsActiveSelf() != active) target.SetActive(active);
}

void BattlePassRow::InitRegular(const BattlePassStageUiData&, int level, RowIndexState indexState, bool unlocked) {
    Init();
    SetActive(*regular, true);
    SetActive(*chest, false);
    const auto show = [&](std::string_view path, bool active) { SetActive(regular->Child(path), active); };
    // The pipe is cut at the ends of the list: FIRST has no upper piece, LAST no lower one, MIDDLE
    // has both. The Active and Inactive children below only colour a piece that is shown.
    show("Free/Level/TopPipe", indexState != RowIndexState::FIRST);
    show("Free/Level/BottomPipe", indexState != RowIndexState::LAST);
    show("Free/Level/TopPipe/Active", unlocked);
    show("Free/Level/BottomPipe/Active", unlocked);
    show("Free/Level/TopPipe/Inactive", !unlocked);
    show("Free/Level/BottomPipe/Inactive", !unlocked);
    show("Regular/RightLine/Bottom", indexState != RowIndexState::LAST);
    show("Regular/RightLine/Circle", indexState == RowIndexState::LAST);
    show("Free/Level/Level/Unlocked", unlocked);
    show("Free/Level/Level/Locked", !unlocked);
    regular->Get<Text>("Free/Level/Level/Text").SetText(std::to_string(level));
}

void BattlePassRow::InitChest(const BattlePassExtraRewardUiData&) {
    Init();
    SetActive(*chest, true);
    SetActive(*regular, false);
}
