/*
 * Switches a slot between its "Full" and "Empty" children, then fills the full one from the skill,
 * which is read only during the call.
 */
#include "game/run/screens/pause/pause_menu_inventory_item.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/skin/palette.h"
#include "game/data/ui/skill_ui_data.h"
#include "game/run/screens/skills/skill_looks.h"

REGISTER_COMPONENT(PauseMenuInventoryItem);

void PauseMenuInventoryItem::Init(const SkillUiItem* skill) {
    SceneObject& full = Object().Child("Full");
    Object().Child("Empty").SetActive(skill == nullptr);
    full.SetActive(skill != nullptr);
    if (!skill) return;

    full.Get<Box>().SetPalette(SkillLooks::Of(*skill).name);
    full.Get<Image>("Icon").SetIcon(skill->icons.skillBar);
    // The two star containers exclude each other: with isEvo set, the level's stars are hidden,
    // though still updated below.
    full.Child("Stars/EvoContainer").SetActive(skill->isEvo);
    SceneObject& stars = full.Child("Stars/Container");
    stars.SetActive(!skill->isEvo);
    // Level 3 lights stars 0, 1 and 2.
    for (int star = 0; star < stars.ChildCount(); ++star)
        stars.Child(star).Child("Active").SetActive(star < skill->level);
}
