/*
 * Gives a reward row two disks that turn without end, and places its icon by whether the skill
 * shows stars. Rows are pooled, so each use has to undo the last: SetSkillType sets the disks
 * turning and places the icon afresh, and OnRecycle stops the disks.
 */
#include "game/run/screens/chest/chest_menu_reward_panel_item.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utils/v_random.h"

REGISTER_COMPONENT(ChestMenuRewardPanelItem);

namespace {

constexpr float FULL_TURN = 360;
constexpr float TURN_DURATION = 3; // real seconds

void KeepTurning(SceneObject& disk, float degrees) {
    // A random start keeps the disks from turning in step.
    disk.SetLocalEulerAngles({0, 0, VRandom::Range(0.0f, FULL_TURN)});
    // A relative full turn ends where it began, so the repeat shows no seam.
    Tween::RotateLocal(disk, {0, 0, degrees}, TURN_DURATION, Turn::RELATIVE).Linear().Forever().RealTime();
}

} // namespace

void ChestMenuRewardPanelItem::Describe(Fields& fields) {
    SkillUiElement::Describe(fields);
    fields.Bind("iconParent", iconParent);
    fields.Bind("rotatingDisk1", rotatingDisk1);
    fields.Bind("rotatingDisk2", rotatingDisk2);
}

void ChestMenuRewardPanelItem::OnCreate() {
    initialIconParentPosition = iconParent->GetAnchoredPosition();
}

void ChestMenuRewardPanelItem::OnRecycle() {
    // These tweens never end by themselves, and the next use of the row would start more on the
    // same disks.
    Tween::KillAll(*rotatingDisk1);
    Tween::KillAll(*rotatingDisk2);
}

void ChestMenuRewardPanelItem::SetSkillType(SkillType skillType, bool isEvo, bool isDefaultBooster) {
    SkillUiElement::SetSkillType(skillType, isEvo, isDefaultBooster);
    KeepTurning(*rotatingDisk1, -FULL_TURN);
    KeepTurning(*rotatingDisk2, FULL_TURN);
    // A default booster has no levels, so its icon takes the middle.
    stars->SetActive(!isDefaultBooster);
    iconParent->SetAnchoredPosition({initialIconParentPosition.x, isDefaultBooster ? 0 : initialIconParentPosition.y});
}
