/*
 * Draws the pass button from the manager's current icon data, once in Start and again on each
 * BattlePassChanged event; both paths end in UpdateUi.
 */
#include "game/liveops_ui/battle_pass/battle_pass_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/liveops_events.h"
#include "game/liveops/battle_pass_manager.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(BattlePassButton);

void BattlePassButton::Start() {
    EventManager::AddListener<Events::Game::BattlePassChanged>(this, &BattlePassButton::OnChanged);
    Init();
}

void BattlePassButton::Init() {
    UpdateUi();
}

void BattlePassButton::OnChanged() {
    UpdateUi();
}

float BattlePassButton::FillOf(const BattlePassIconUiData& icon) {
    // An empty span would divide by zero, so it counts as no progress.
    if (icon.startXp == icon.requiredXp) return 0;
    const float share =
        static_cast<float>(icon.currentXp - icon.startXp) / static_cast<float>(icon.requiredXp - icon.startXp);
    return std::clamp(share, 0.f, 1.f);
}

// Without a season in force the button keeps its last picture.
void BattlePassButton::UpdateUi() {
    if (!BattlePassManager::Exists()) return;
    const std::optional<BattlePassIconUiData> icon = BattlePassManager::Instance().GetBattlePassIconUiData();
    if (!icon) return;
    data = icon;
    SceneObject& self = Object();
    self.Get<Image>("Base").SetIcon(icon->buttonImage);
    self.Get<Text>("Title").SetText("Season " + std::to_string(icon->seasonNum));
    self.Get<Text>("Bar/Text").SetText(std::to_string(icon->level));
    const SceneObject& cells = self.Child("Bar/Cells");
    // Rounded down, so a cell lights once its whole share is earned: at 157 XP between 100 and
    // 200, ten cells give floor(5.7) = 5 lit. The clamp in FillOf keeps the result within the cell
    // count.
    const int lit = static_cast<int>(std::floor(FillOf(*icon) * static_cast<float>(cells.ChildCount())));
    for (int index = 0; index < cells.ChildCount(); ++index) {
        SceneObject& cell = cells.Child(index);
        // Cells already in the right state are left alone.
        if (cell.IsActiveSelf() != (index < lit)) cell.SetActive(index < lit);
    }
}
