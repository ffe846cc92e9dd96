/*
 * Registers the equipment tutorial: three presses in order, gated by a condition that asks whether
 * the equipment feature is unlocked.
 */
#include "game/menus/equipment/equipment_tutorial.h"

#include "game/menus/tutorials/ui_tutorial_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/unlock_manager.h"

namespace {

constexpr int PRIORITY = 2;

} // namespace

void AddEquipmentTutorial() {
    using Step = MenuTutorial::Step;
    // The last two targets are given as full scene paths, so the strings must follow any renaming
    // of those objects.
    std::vector<Step> steps = {
        Step::PressTab("EquipmentButton"),
        Step::Press(
            Step::Type::UNFOCUSED,
            "Canvas/MainMenu/Menus/EquipmentMenu/Scroll View/Viewport/Content/EquipmentPanel/EquipmentItem(Clone)"),
        Step::Press(Step::Type::UNFOCUSED,
                    "Canvas/MainMenu/MiddleMenus/EquipmentDialog/Panel/BottomButtons/EquipButton"),
    };
    UiTutorialManager::Instance().AddTutorial(
        "equipment", [] { return UnlockManager::IsUnlocked(EquipmentManager::UNLOCKABLE_NAME); }, std::move(steps),
        PRIORITY);
}
