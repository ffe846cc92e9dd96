/*
 * Runs the growth fund screen: a recycled list of stages, a line at the level reached, and two
 * pack offers. UpdateData takes the manager's data and works out the last unlocked stage; the
 * scroll position, the line and the look of the rows all follow from that index. It therefore has
 * to run before UpdateUi, both on show and on change. The list asks for its rows through callbacks
 * set on the first show.
 */
#include "game/liveops_ui/funds/treasure_vault_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/events/event_manager.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/liveops_events.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/funds/growth_fund_manager.h"
#include "game/liveops_ui/funds/treasure_vault_row.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/user_manager.h"

#include <algorithm>

REGISTER_COMPONENT(TreasureVaultMenu);

namespace {

// Canvas units
constexpr float ROW_HEIGHT = 151;
constexpr float DELIMITER_OFFSET = 16;

constexpr const char* CONTENT = "Scroll View/Viewport/Content";

} // namespace

void TreasureVaultMenu::Describe(Fields& fields) {
    fields.Bind("list", list);
    fields.Action("OnClosePressed", this, &TreasureVaultMenu::OnClosePressed);
    fields.Action("OnRegularButtonPressed", this, &TreasureVaultMenu::OnRegularButtonPressed);
    fields.Action("OnAdvancedButtonPressed", this, &TreasureVaultMenu::OnAdvancedButtonPressed);
}

// With last index 6 of 25 stages, reached is 4 and the position is 1 - 4 / 20 = 0.8. Up to index
// 2, and at -1, the list opens at its top. The divisor is kept at 1 or more for short lists, and
// the clamp then holds the result at 0 or above.
float TreasureVaultMenu::ScrollPositionFor(int lastUnlockedIndex, int stageCount) {
    const float reached = static_cast<float>(std::max(0, lastUnlockedIndex - 2));
    return std::clamp(1 - reached / static_cast<float>(std::max(1, stageCount - 5)), 0.f, 1.f);
}

// The line lies below the last unlocked row: index 2 gives -151 * 3 - 16 = -469. With nothing
// unlocked it stays at 0.
float TreasureVaultMenu::DelimiterYFor(int lastUnlockedIndex) {
    return lastUnlockedIndex == -1 ? 0 : -ROW_HEIGHT * static_cast<float>(lastUnlockedIndex + 1) - DELIMITER_OFFSET;
}

void TreasureVaultMenu::UpdateData() {
    data = GrowthFundManager::Instance().GetGrowthFundUiData();
    const int level = UserManager::Instance().GetLevel();
    // Needs the stages in rising order of requiredLevel. For levels 5, 10, 15 and an account at
    // 12, the first stage above is index 2, so the last unlocked is 1. Below level 5 the result is
    // -1; with all stages reached it is the last index.
    const auto above =
        std::ranges::find_if(data.stages, [&](const auto& stage) { return stage.requiredLevel > level; });
    // With no stages the index keeps its former value, -1 at the start.
    if (!data.stages.empty()) lastUnlockedIndex = static_cast<int>(above - data.stages.begin()) - 1;
}

void TreasureVaultMenu::OnShow() {
    Journey::Send("TreasureVaultMenu");
    UpdateData();
    if (!std::exchange(initialized, true)) {
        EventManager::AddListener<Events::Game::GrowthFundChanged>(this, &TreasureVaultMenu::OnChanged);
        // The rows written into the screen only show its look before the list fills it.
        SceneObject& content = Object().Child(CONTENT);
        // Iterates over a copy, since SetParent changes the content's own list of children.
        for (SceneObject* row : std::vector(content.Children())) {
            // The background with the delimiter is also in the content and must stay; UpdateUi
            // moves it.
            if (!row->Find<TreasureVaultRow>()) continue;
            row->SetParent(nullptr);
            row->Destroy();
        }
        list->onFill = [this](int index, SceneObject& item) { OnInfiniteScrollFillItem(index, item); };
        list->onHeight = &TreasureVaultMenu::OnInfiniteScrollHeightItem;
        // The row count is given here, on the first show; later updates only refill, counting on
        // the same number of stages.
        list->Init(static_cast<int>(data.stages.size()));
    }
    list->SetEnabled(true);
    ScrollView& scroll = list->Object().Get<ScrollView>();
    // Left-over scrolling would carry the list away from the position set next.
    scroll.StopMotion();
    scroll.SetVerticalPosition(ScrollPositionFor(lastUnlockedIndex, static_cast<int>(data.stages.size())));
    UpdateUi();
}

void TreasureVaultMenu::OnHide() {
    list->SetEnabled(false);
}

void TreasureVaultMenu::OnChanged() {
    if (!Object().IsActiveInHierarchy()) return;
    // The scroll position is not set here, unlike in OnShow, so a claim does not send the player
    // back to the line.
    UpdateData();
    UpdateUi();
}

void TreasureVaultMenu::UpdateUi() {
    SceneObject& self = Object();
    const auto showPack = [&](size_t index, const std::string& button) {
        // A pack missing from the data leaves its button as it was.
        if (index >= data.packs.size()) return;
        const GrowthFundPackUiData& pack = data.packs[index];
        GameUtils::SetActive(self.Child("Top/Buttons/" + button + "/Button"), !pack.purchased);
        GameUtils::SetActive(self.Child("Top/Buttons/" + button + "/CheckMark"), pack.purchased);
        if (!pack.purchased) self.Get<Text>("Top/Buttons/" + button + "/Button/Base/Contents/Text").SetText(pack.price);
    };
    // Packs go by position: 1 is the regular one, 2 the one whose button is named "Premium".
    // RunPackAction is called with the same numbers.
    showPack(1, "Regular");
    showPack(2, "Premium");

    RectTransform& delimiter = self.Get<RectTransform>(std::string(CONTENT) + "/BackgroundFill/Delimiter");
    delimiter.SetAnchoredPosition({delimiter.GetAnchoredPosition().x, DelimiterYFor(lastUnlockedIndex)});
    list->Refill();
}

void TreasureVaultMenu::OnInfiniteScrollFillItem(int index, SceneObject& item) {
    using State = TreasureVaultRow::RowIndexState;
    const int last = static_cast<int>(data.stages.size()) - 1;
    // A single stage is both first and last; it counts as FIRST.
    const State state = index == 0 ? State::FIRST : index == last ? State::LAST : State::MIDDLE;
    const GrowthFundStageUiData& stage = data.stages.at(index);
    // With last index 1, rows 0 and 1 are unlocked and row 2, the next to reach, gets the cut
    // pipe.
    item.Get<TreasureVaultRow>().Init(stage, stage.requiredLevel, state, lastUnlockedIndex >= index,
                                      index == lastUnlockedIndex + 1);
}

float TreasureVaultMenu::OnInfiniteScrollHeightItem(int) {
    return ROW_HEIGHT;
}

void TreasureVaultMenu::RunPackAction(size_t index) const {
    if (index < data.packs.size() && data.packs[index].onPurchaseClicked) data.packs[index].onPurchaseClicked();
}

void TreasureVaultMenu::OnClosePressed() {
    UiManager::Instance().Hide<TreasureVaultMenu>(false, false);
}

void TreasureVaultMenu::OnRegularButtonPressed() {
    RunPackAction(1);
}

void TreasureVaultMenu::OnAdvancedButtonPressed() {
    RunPackAction(2);
}
