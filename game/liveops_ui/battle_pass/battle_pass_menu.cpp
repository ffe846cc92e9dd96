/*
 * Shows the pass stages as a recycling list with a chest row at the end, and the names and prices
 * of two packs on the buy buttons. OnShow takes a fresh copy of the manager's data and, the first
 * time, wires the list and the change listener. The list then calls back for row heights and
 * contents, which are read from that copy.
 */
#include "game/liveops_ui/battle_pass/battle_pass_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/recycling_list.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/liveops_events.h"
#include "game/liveops/battle_pass_manager.h"
#include "game/liveops_ui/battle_pass/battle_pass_premium_dialog.h"
#include "game/liveops_ui/battle_pass/battle_pass_row.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(BattlePassMenu);

namespace {

// Canvas units
constexpr int STAGE_ROW_HEIGHT = 167;
constexpr int CHEST_ROW_HEIGHT = 262;

} // namespace

void BattlePassMenu::Describe(Fields& fields) {
    fields.Bind("list", list);
    fields.Action("OnClosePressed", this, &BattlePassMenu::OnClosePressed);
    fields.Action("OnBuyRegularPressed", this, &BattlePassMenu::OnBuyRegularPressed);
    fields.Action("OnBuyPremiumPressed", this, &BattlePassMenu::OnBuyPremiumPressed);
}

int BattlePassMenu::StageCount() const {
    return data ? static_cast<int>(data->stages.size()) : 0;
}

void BattlePassMenu::UpdateData() {
    data = BattlePassManager::Instance().GetBattlePassUiData();
}

void BattlePassMenu::OnShow() {
    UpdateData();
    // The exchange returns the old flag, so the listener, the clearing and the list setup run on
    // the first show alone.
    if (!std::exchange(initialized, true)) {
        EventManager::AddListener<Events::Game::BattlePassChanged>(this, &BattlePassMenu::OnChanged);
        // All but the first child only show the screen's look before the list fills it.
        SceneObject& content = Object().Child("Scroll View/Viewport/Content");
        // A copy of the child list, so detaching children does not disturb the loop.
        const std::vector<SceneObject*> children = content.Children();
        for (size_t index = 1; index < children.size(); ++index) {
            children[index]->SetParent(nullptr);
            children[index]->Destroy();
        }
        list->onFill = [this](int index, SceneObject& item) { OnInfiniteScrollFillItem(index, item); };
        list->onHeight = [this](int index) { return static_cast<float>(OnInfiniteScrollHeightItem(index)); };
        // The extra row is the chest: 30 stages make 31 rows, with the chest at index 30. Without
        // data the list starts empty.
        list->Init(data ? StageCount() + 1 : 0);
    }
    list->SetEnabled(true);
    UpdateUi();
}

void BattlePassMenu::OnHide() {
    list->SetEnabled(false);
}

void BattlePassMenu::OnChanged() {
    // A hidden menu skips the event, since OnShow reads the data again anyway.
    if (!Object().IsActiveInHierarchy()) return;
    UpdateData();
    UpdateUi();
}

void BattlePassMenu::UpdateUi() {
    if (!data) return;
    const auto write = [&](size_t index, const std::string& button) {
        // A pack absent from the data leaves its button's text as it was.
        if (index >= data->packs.size()) return;
        const std::string contents = "Top/Buttons/" + button + "/Button/Base/Contents/";
        Object().Get<Text>(contents + "Title").SetText(data->packs[index].name);
        Object().Get<Text>(contents + "Text").SetText(data->packs[index].price);
    };
    write(1, "Regular");
    write(2, "Premium");
}

int BattlePassMenu::OnInfiniteScrollHeightItem(int index) const {
    return index < StageCount() ? STAGE_ROW_HEIGHT : CHEST_ROW_HEIGHT;
}

void BattlePassMenu::OnInfiniteScrollFillItem(int index, SceneObject& item) {
    if (!data) return;
    BattlePassRow& row = item.Get<BattlePassRow>();
    if (index >= StageCount()) return row.InitChest(data->extraReward);
    using State = BattlePassRow::RowIndexState;
    // FIRST is tested before LAST, so a lone stage counts as FIRST.
    const State state = index == 0 ? State::FIRST : index == StageCount() - 1 ? State::LAST : State::MIDDLE;
    // Rows count from 0 and stages from 1. At level 3 the last argument is true for indices 0 to
    // 2, which are stages 1 to 3.
    row.InitRegular(data->stages[index], index + 1, state, index < data->level);
}

void BattlePassMenu::OnClosePressed() {
    UiManager::Instance().Hide<BattlePassMenu>(false, false);
}

void BattlePassMenu::OnBuyRegularPressed() {
    UiManager::Instance().Show<BattlePassPremiumDialog>(true, true, 1);
}

void BattlePassMenu::OnBuyPremiumPressed() {
    UiManager::Instance().Show<BattlePassEpicDialog>(true, true, 1);
}
