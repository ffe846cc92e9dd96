/*
 * Runs the merge page as a loop over the chosen ids: a press changes mergeSelectedIds,
 * EquipmentManager turns the ids into fresh data, and the grid, buttons and display panel follow
 * that data. A new choice first flies: EquipmentSelected makes a copy, AnimateMoveSelectedSlots
 * moves it, and the callback at the end fills the slot and, for the first piece, opens the further
 * slots. isInMovementAnimation keeps presses out during a flight, and avoidUpdate keeps change
 * events from resetting the page while the result panel plays. ResetMergeMenu is the common way
 * back to an empty selection.
 */
#include "game/menus/equipment/merge_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_scene_object.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/progression_events.h"
#include "game/menus/equipment/equipment_menu.h"
#include "game/menus/equipment/equipment_menu_display_panel.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/menus/equipment/merge_menu_merged_equipment.h"
#include "game/menus/equipment/merge_panel.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/shell/ui_button.h"
#include "game/menus/shell/ui_notification.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/run/level/level_pool.h"

#include <algorithm>

REGISTER_COMPONENT(MergeMenu);

namespace {

constexpr float SELECTED_SIZE_OFFSET = 20;    // canvas units smaller than its slot
constexpr float PREVIEW_SIZE_OFFSET = 30;     // than the halo
constexpr float PLACEHOLDER_SIZE_OFFSET = 50; // than the slot

void Centre(RectTransform& rect) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
}

// Where `object` lies in `layer`, when it is put in the middle of `parent`.
Vec2 PlaceIn(SceneObject& object, SceneObject& parent, SceneObject& layer) {
    // Keeping the local pose and centring puts the object on the middle of `parent`. The second
    // SetParent leaves it at that spot on screen, so the position read is the same point as
    // `layer` sees it. The object stays a child of `layer`, which the flight relies on.
    object.SetParent(&parent, Keep::LOCAL_POSE);
    Centre(object.Get<RectTransform>());
    object.SetParent(&layer);
    return object.Get<RectTransform>().GetAnchoredPosition();
}

} // namespace

void MergeMenu::Describe(Fields& fields) {
    MainMenuSection::Describe(fields);
    fields.Action("OnMergePressed", this, &MergeMenu::OnMergePressed);
    fields.Action("OnMergeAllPressed", this, &MergeMenu::OnMergeAllPressed);
    fields.Action("OnBackPressed", this, &MergeMenu::OnBackPressed);
    fields.Action("OnMergeDone", this, &MergeMenu::OnMergeDone);
}

void MergeMenu::Init() {
    MainMenuSection::Init();
    EventManager::AddListener<Events::Game::EquipmentsChanged>(this, &MergeMenu::OnEquipmentChanged);
}

void MergeMenu::FindChildren() {
    // The exchange returns the old value, so the lookups run once. ResetDisplayPanel and
    // ResetMergeMenu both call this, so either may come first.
    if (std::exchange(initialized, true)) return;
    equipmentPanel = Object().Child("Scroll View/Viewport/Content/EquipmentPanel");
    displayPanel = Object().Get<EquipmentMenuDisplayPanel>("DisplayPanel");
    slotsParent = Object().Child("SelectedEquipments/EquipmentGroup");
    pipeOutsidePlaceHolder = Object().Get<RectTransform>("SelectedEquipments/OutsidePlaceHolder");
    tempItemsParent = Object().Get<RectTransform>("TempItemsParent");
    mergeButton = Object().Get<UiButton>("BottomBar/MergeButton");
    mergeAllButton = Object().Get<UiButton>("Scroll View/MergeAll/MergeAllButton");
    mergedEquipment = Object().Get<MergeMenuMergedEquipment>("Scroll View/MergedEquipment");
}

void MergeMenu::OnShow() {
    MainMenuSection::OnShow();
    ResetMergeMenu();
    ResetDisplayPanel();
}

void MergeMenu::OnEquipmentChanged() {
    // A hidden page needs no refresh, as OnShow resets it anyway. While avoidUpdate is set, the
    // reset waits for the result panel to close or for OnMergeDone.
    if (IsShowing() && !avoidUpdate) ResetMergeMenu();
}

void MergeMenu::OnBackPressed() {
    MainMenu::Instance().SetState(MainMenu::State::EQUIPMENT);
}

void MergeMenu::OnMergeDone() {
    avoidUpdate = false;
    ResetMergeMenu();
}

void MergeMenu::ResetDisplayPanel() {
    FindChildren();
    displayPanel->AppearDisplayPanel(
        LocalizationUtils::GetLocalizedString("SecondaryMenus", "merge-menu.select", "Select equipment to merge!"));
    Journey::Send("EquipmentMergeMenu");
}

// Also ends a flight to a slot and the placeholders' slide, which would go on to fill the emptied slots.
void MergeMenu::ResetMergeMenu() {
    avoidUpdate = false;
    // Normally the flight's callback clears this. A flight that is cut short here never gets that
    // far, and presses would stay ignored.
    isInMovementAnimation = false;
    FindChildren();
    StopAllRoutines();
    // Tweens end before the tiles go back to the pool; a tile handed out again would otherwise
    // still be moved by its old tween.
    for (SceneObject* flying : tempItemsParent->Object().Children()) Tween::KillAll(*flying);
    VSceneObject::RecycleAllChildren(tempItemsParent->Object(), LevelPool::Instance(), true);
    mergeSelectedIds.clear();
    mergedEquipment->ResetMergedEquipment();
    slots.clear();
    for (SceneObject* slot : slotsParent->Children()) slots.emplace_back(slot);
    for (const Ref<SceneObject>& slot : slots) {
        VSceneObject::RecycleAllChildren(slot->Child("Slot"), LevelPool::Instance(), true);
        VSceneObject::RecycleAllChildren(slot->Child("Background"), LevelPool::Instance(), true);
        // Only the main slot stays open. AnimateItemsInPipeLine opens the others once the first
        // choice tells how many pieces the merge takes.
        slot->SetActive(slot == slots.back());
    }
    UpdateUi();
}

void MergeMenu::UpdateUi() {
    // The grid is rebuilt from scratch, so a reference to one of its tiles must not be used after
    // this call.
    data = EquipmentManager::Instance().GetMergeUiData(mergeSelectedIds);
    VSceneObject::RecycleAllChildren(*equipmentPanel, LevelPool::Instance(), true);
    for (const EquipmentUiItem& option : data.options)
        EquipmentMenu::GetNewEquipmentItem(*equipmentPanel)
            .Get<EquipmentMenuItem>()
            .Init(option, EquipmentMenuType::MERGE, false, true);

    // Merge all is offered only while nothing is chosen, so it cannot compete with a merge that is
    // half set up.
    const bool mergeAll = data.isMergeAllPossible && mergeSelectedIds.empty();
    mergeAllButton->SetButtonInteractable(mergeAll);
    // Every slot needs its piece: with three slots, two ids leave the button off and the third
    // turns it on. Without the test for empty slots, no slots and no ids would match as 0 == 0.
    mergeButton->SetButtonInteractable(!data.slots.empty() && mergeSelectedIds.size() == data.slots.size());
    mergeAllButton->Object()
        .Get<UiNotification>("Notification")
        .SetNotification(mergeAll ? UiNotification::Notification::DEFAULT : UiNotification::Notification::NONE);
}

SceneObject* MergeMenu::SetItem(const EquipmentUiItem& record, SceneObject* parent, float sizeDeltaOffset,
                                bool recycleAllChildren) {
    // Callers pass the result of FreeSlot straight in, so a lack of free slots ends here without a
    // tile.
    if (!parent) return nullptr;
    if (recycleAllChildren) VSceneObject::RecycleAllChildren(*parent, LevelPool::Instance(), true);
    SceneObject& tile = EquipmentMenu::GetNewEquipmentItem(*parent);
    tile.Get<EquipmentMenuItem>().Init(record, EquipmentMenuType::MERGE, false, true);
    RectTransform& rect = tile.Get<RectTransform>();
    // The offset comes off both width and height: a parent of 150 by 150 with an offset of 20
    // gives a tile of 130 by 130.
    rect.SetSize(parent->Get<RectTransform>().GetSize() - Vec2(sizeDeltaOffset));
    Centre(rect);
    return &tile;
}

std::optional<EquipmentUiItem> MergeMenu::GetNewEquipmentUIItem(int id) const {
    // The check is against data.selections, not mergeSelectedIds, so data must have been refreshed
    // since the id was added.
    const bool selected = std::ranges::any_of(data.selections, [id](const auto& item) { return item.id == id; });
    if (!selected) {
        VDebug::LogError("id is not in selected list");
        return std::nullopt;
    }
    return EquipmentManager::Instance().GetEquipmentUiItem(id);
}

// The main slot first, then the slots below it in reverse order.
SceneObject* MergeMenu::FreeSlot() const {
    // Closed slots are skipped, so until the main piece has landed the main slot is the only
    // candidate.
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot)
        if ((*slot)->IsActiveSelf() && (*slot)->Child("Slot").ChildCount() == 0) return &(*slot)->Child("Slot");
    return nullptr;
}

SceneObject* MergeMenu::SlotHolding(int id) const {
    // Looks at the tiles in the slots rather than at mergeSelectedIds. A piece that is chosen but
    // has not landed is therefore not found, and neither are placeholders, which lie under
    // "Background".
    for (const Ref<SceneObject>& slot : slots)
        for (SceneObject* tile : slot->Child("Slot").Children())
            if (tile->Get<EquipmentMenuItem>().GetEquipmentUiItem().id == id) return &slot->Child("Slot");
    return nullptr;
}

SceneObject* MergeMenu::GridTile(int id) const {
    for (SceneObject* tile : equipmentPanel->Children())
        if (tile->Get<EquipmentMenuItem>().GetEquipmentUiItem().id == id) return tile;
    return nullptr;
}

Color MergeMenu::MainColor() const {
    return data.selections.empty() ? Color{1, 1, 1, 1}
                                   : EquipmentMenuItem::GetQualityColor(data.selections.front().quality);
}

void MergeMenu::EquipmentSelected(EquipmentMenuItem& tile) {
    if (isInMovementAnimation) return;
    const int id = tile.GetEquipmentUiItem().id;
    // The pressed piece may already be chosen, as when its slot is pressed; it is then not added
    // again, and the lookup below treats the press as a removal.
    if (std::ranges::find(mergeSelectedIds, id) == mergeSelectedIds.end()) mergeSelectedIds.push_back(id);
    data = EquipmentManager::Instance().GetMergeUiData(mergeSelectedIds);

    if (SlotHolding(id)) {
        // Any piece but the main one is taken out alone. Erasing the main id would make the next
        // one the main piece, so that press clears everything: with ids 7, 9 and 12, pressing 9
        // leaves 7 and 12, while pressing 7 leaves none.
        if (id != mergeSelectedIds.front()) return EquipmentUnSelected(tile);
        ResetMergeMenu();
        displayPanel->ResetPanel();
        return;
    }
    SceneObject* start = GridTile(id);
    SceneObject* end = FreeSlot();
    // A grid that no longer shows the piece, or no slot for it: the selection-locked tiles only let a race get here.
    if (!start || !end || (!data.slots.empty() && data.slots.size() < mergeSelectedIds.size())) {
        // Takes back the id added above and refreshes data again, so that the two stay in step and
        // the page looks as it did before the press.
        std::erase(mergeSelectedIds, id);
        data = EquipmentManager::Instance().GetMergeUiData(mergeSelectedIds);
        return;
    }
    const std::optional<EquipmentUiItem> record = GetNewEquipmentUIItem(id);
    if (!record) return;
    // The copy is made inside the grid tile to start at its size and place. Recycling the children
    // here would strip the tile itself.
    SceneObject* copy = SetItem(*record, start, 0, false);
    AnimateMoveSelectedSlots(*copy, MainColor(), *end, *start);
}

void MergeMenu::AnimateMoveSelectedSlots(SceneObject& copy, Color color, SceneObject& endParent,
                                         SceneObject& startParent) {
    isInMovementAnimation = true;
    Tween::KillAll(copy);
    RectTransform& rect = copy.Get<RectTransform>();
    Centre(rect);
    // The copy is put in the end slot only to measure the target, then placed over the start. The
    // order matters: the second call decides where the flight begins.
    const Vec2 target = PlaceIn(copy, endParent, tempItemsParent->Object());
    PlaceIn(copy, startParent, tempItemsParent->Object());

    const int id = copy.Get<EquipmentMenuItem>().GetEquipmentUiItem().id;
    const Vec2 size = endParent.Get<RectTransform>().GetSize() - Vec2(FLIGHT_SIZE_OFFSET);
    Ref<SceneObject> flying(&copy);
    // The legs run one after the other, 0.15 s each, so the slot is filled 0.3 s after the start.
    Tween::Sequence(copy)
        .Then(Tween::MoveAnchored(rect, target, FLIGHT_DURATION))
        .Then(Tween::SizeDelta(rect, size, FLIGHT_DURATION))
        .Call([this, flying, id, color] {
            isInMovementAnimation = false;
            // The slot gets a tile of its own; the copy that flew is only for show and is recycled
            // at the end of the callback.
            SetSelectedItemInPipeLine(id, color);
            UpdateUi();
            // Only the main piece brings in the halo and the placeholders; later pieces land in
            // slots that are already open.
            if (mergeSelectedIds.size() == 1) {
                if (scroll) scroll->SetVerticalPosition(1);
                StartRoutine(AnimateItemsInPipeLine());
            }
            if (flying) LevelPool::Instance().Recycle(*flying);
        })
        .RealTime();
}

void MergeMenu::SetSelectedItemInPipeLine(int id, Color color) {
    if (const std::optional<EquipmentUiItem> record = GetNewEquipmentUIItem(id))
        SetItem(*record, FreeSlot(), SELECTED_SIZE_OFFSET, false);
    displayPanel->SetDisplayPanel(data, static_cast<int>(mergeSelectedIds.size()), color);
}

void MergeMenu::EquipmentUnSelected(const EquipmentMenuItem& tile) {
    // The id is read before anything is recycled, because the pressed tile may be the very one
    // that leaves the slot.
    const int id = tile.GetEquipmentUiItem().id;
    if (SceneObject* slot = SlotHolding(id)) VSceneObject::RecycleAllChildren(*slot, LevelPool::Instance(), true);
    std::erase(mergeSelectedIds, id);
    // Comes after the erase and before the display panel, which reads the data refreshed here.
    UpdateUi();
    displayPanel->SetDisplayPanel(data, static_cast<int>(mergeSelectedIds.size()), MainColor());
}

Routine MergeMenu::AnimateItemsInPipeLine() {
    const int slotCount = static_cast<int>(data.slots.size());
    if (data.next) {
        mergedEquipment->SetMergedEquipmentGroup(data.next->quality, HALO_DURATION);
        SetItem(*data.next, &mergedEquipment->GetBaseHalo(), PREVIEW_SIZE_OFFSET, true);
    }
    const int main = static_cast<int>(slots.size()) - 1;
    std::vector<Ref<SceneObject>> placeholders;
    // Index 0 of data.slots is the main piece, whose slot is already open. With four slots on the
    // page and a merge of three, main is 3, so k = 1 and 2 open slots 2 and 1. The second bound
    // stops the loop if the page has fewer slots than the merge asks for.
    for (int k = 1; k < slotCount && main - k >= 0; ++k) {
        SceneObject& slot = *slots[main - k];
        slot.SetActive(true);
        SceneObject& background = slot.Child("Background");
        // Stays hidden until its own turn to slide in.
        background.SetActive(false);
        SetItem(data.slots[k], &background, PLACEHOLDER_SIZE_OFFSET, true);
        placeholders.emplace_back(&background);
    }
    SceneObject& row = Object().Child("SelectedEquipments");
    for (const Ref<SceneObject>& background : placeholders) {
        if (!background) continue;
        SceneObject& slot = *background->Parent();
        RectTransform& rect = background->Get<RectTransform>();
        // Under the row, the background can take the position of the outside placeholder. Back
        // under its slot, the same point reads as an offset from its resting place, which the
        // tween brings to zero.
        background->SetParent(&row);
        rect.SetAnchoredPosition(pipeOutsidePlaceHolder->GetAnchoredPosition());
        background->SetActive(true);
        background->SetParent(&slot);
        background->SetAsFirstSibling();
        // The speed is constant, so distance sets the time: 900 units take 900 / 1800 = 0.5 s.
        // Waiting that long makes the placeholders arrive one after another.
        const float duration = glm::length(rect.GetAnchoredPosition()) / PLACEHOLDER_SPEED;
        Tween::MoveAnchored(rect, {0, 0}, duration).Linear().RealTime();
        co_await RealSeconds(duration);
    }
}

void MergeMenu::OnMergePressed() {
    if (isInMovementAnimation) return;
    // Set before the merge, so that a change of equipment does not reset the page under the panel.
    avoidUpdate = true;
    std::vector<EquipmentUiItem> inputs;
    // Going backwards puts the main piece first, and a slot without a tile adds nothing.
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot)
        for (SceneObject* tile : (*slot)->Child("Slot").Children())
            inputs.push_back(tile->Get<EquipmentMenuItem>().GetEquipmentUiItem());
    SceneObject& panel = Object().Child("MergePanel");
    panel.SetActive(true);
    // The panel is started before Merge runs, so it gets the selection and the preview as they
    // stood before the pieces were used up.
    panel.Get<MergePanel>().Init(inputs, data);
    EquipmentManager::Instance().Merge(mergeSelectedIds);
}

void MergeMenu::OnMergeAllPressed() {
    if (isInMovementAnimation) return;
    avoidUpdate = true;
    EquipmentManager& manager = EquipmentManager::Instance();
    std::vector<EquipmentUiItem> results;
    // Here the merge comes first, since its results are what the panel lists.
    for (const int id : manager.MergeAll(true)) results.push_back(manager.GetEquipmentUiItem(id));
    // They only stand for a crowd of pieces going in.
    std::vector<EquipmentUiItem> inputs;
    using enum EquipmentType;
    using enum EquipmentQuality;
    // There are five of them because MergePanel has layouts for two, three or five inputs only.
    for (const auto& [type, quality] :
         {std::pair{REVOLVER, GOOD}, std::pair{KNIFE, BETTER}, std::pair{ENGINEER_SUIT, GOOD},
          std::pair{VOYAGER_HELMET, BETTER}, std::pair{COMBAT_GLOVES, NORMAL}})
        inputs.push_back(manager.GetRewardEquipmentUiItem(type, quality));
    SceneObject& panel = Object().Child("MergePanel");
    panel.SetActive(true);
    panel.Get<MergePanel>().Init(inputs, results);
}
