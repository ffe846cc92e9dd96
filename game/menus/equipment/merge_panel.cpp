/*
 * Plays the outcome of a merge over the merge page and then waits for the close button. Both Init
 * overloads store their records, let InternalInit restore the starting state and create the
 * flights, and start a routine: AppearNewItem shows one result in the halo with its gains,
 * SetMergedItemsList lists many. Either routine waits for the flights, bursts them with Explode
 * and shows the close button last. OnClosePressed stops whatever still runs and hands control back
 * to MergeMenu.
 */
#include "game/menus/equipment/merge_panel.h"

#include "engine/assets/fields.h"
#include "engine/effects/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "framework/core/ui/ui.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/menus/equipment/animated_merged_item.h"
#include "game/menus/equipment/equipment_menu.h"
#include "game/menus/equipment/equipment_menu_display_panel.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/menus/equipment/merge_menu.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(MergePanel);

namespace {

constexpr const char* RESULTS = "Scroll View/Viewport/Content/EquipmentPanel";
constexpr float RESULT_SIZE_OFFSET = 20; // canvas units smaller than the halo

// Real seconds
constexpr float RESULT_PAUSE = 1;
constexpr float CLOSE_PAUSE = 0.5f;
constexpr float LIST_CLOSE_PAUSE = 0.375f;
constexpr float HALO_SWAY_DURATION = 1.5f;
constexpr float HALO_PULSE_DURATION = 1;
constexpr float HALO_GROW_DURATION = 0.4f;
constexpr float HALO_RISE_DURATION = 2.5f;

constexpr float HALO_SWAY = 1; // degrees each way

void SetTexts(SceneObject& comparison, const std::string& current, const std::string& next) {
    comparison.Get<Text>("Current").SetText(current);
    comparison.Get<Text>("Next").SetText(next);
}

} // namespace

void MergePanel::Describe(Fields& fields) {
    fields("fadeCurve", fadeCurve);
    fields("oscillateDuration", oscillateDuration);
    fields("MoveBackDuration", MoveBackDuration);
    fields("MoveToCenterDuration", MoveToCenterDuration);
    fields.Action("OnClosePressed", this, &MergePanel::OnClosePressed);
}

CanvasGroup& MergePanel::Group(std::string_view path) const {
    return Object().Get<CanvasGroup>(path);
}

void MergePanel::Init(std::vector<EquipmentUiItem> inputs, EquipmentMergeMenuUiData before) {
    equipmentUiItems = std::move(inputs);
    data = std::move(before);
    // Builds the flights from equipmentUiItems, so the inputs must be stored before this call.
    InternalInit();
    StartRoutine(AppearNewItem());
}

void MergePanel::Init(std::vector<EquipmentUiItem> inputs, std::vector<EquipmentUiItem> results) {
    equipmentUiItems = std::move(inputs);
    mergedEquipmentUiItems = std::move(results);
    InternalInit();
    StartRoutine(SetMergedItemsList());
}

void MergePanel::OnClosePressed() {
    MergeMenu& menu = MergeMenu::Instance();
    menu.SetAvoidUpdate(false);
    // The page ignored changes of equipment while the panel played, so it is rebuilt here from
    // what the player owns now.
    menu.ResetMergeMenu();
    // Closing can cut a routine short between two waits; stopped here, it cannot go on to show
    // texts on a closed panel.
    StopAllRoutines();
    sequence.Kill();
    Object().SetActive(false);
    menu.ResetDisplayPanel();
}

SceneObject& MergePanel::SetItem(const EquipmentUiItem& record, SceneObject& parent, float sizeOffset) {
    SceneObject& tile = EquipmentMenu::GetNewEquipmentItem(parent);
    // The tiles are made without callbacks: here they are only for show, and a press on one must
    // not select a piece.
    tile.Get<EquipmentMenuItem>().Init(record, EquipmentMenuType::MERGE, false, false);
    RectTransform& rect = tile.Get<RectTransform>();
    rect.SetSize(parent.Get<RectTransform>().GetSize() - Vec2(sizeOffset));
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    return tile;
}

void MergePanel::InternalInit() {
    RectTransform& display = Object().Get<RectTransform>("DisplayPanel");
    // The same panel serves one merge after another, so what an earlier run moved, showed or
    // filled is put back first. Only y is changed here, as the panel slides vertically.
    display.SetAnchoredPosition({display.GetAnchoredPosition().x, DISPLAY_HIDDEN_Y});
    Tween::KillAll(display);

    closeButton = Object().Child("BottomBar/CloseButton");
    Ui::Hide(closeButton->Get<CanvasGroup>(), false, false);

    descriptionPanel = Object().Child("Scroll View/Viewport/Content/DescriptionPanel");
    descriptionPanel->SetActive(false);
    levelDescription = descriptionPanel->Child("LevelDescription");
    functionDescription = descriptionPanel->Child("FunctionDescription");
    functionTitle = descriptionPanel->Child("FunctionTitle");
    for (SceneObject* part : {levelDescription.Get(), functionDescription.Get(), functionTitle.Get()})
        Ui::Hide(part->Get<CanvasGroup>(), false, false);

    SceneObject& results = Object().Child(RESULTS);
    VSceneObject::RecycleAllChildren(results, LevelPool::Instance(), true);
    results.SetActive(false);

    fadeHalo = Object().Get<Graphic>("Scroll View/MergedEquipment/FadeHalo");
    Tween::KillAll(fadeHalo->Object());
    // NewItemsAnimate shrinks the glow to nothing, so a later run needs its scale back.
    fadeHalo->Object().SetLocalScale(1);
    baseHalo = Object().Get<Graphic>("Scroll View/MergedEquipment/BaseHalo");

    unboxExplosion = Object().Get<ParticleSystem>("UnboxExplosion");
    unboxExplosion->Object().SetActive(false);

    items.clear();
    for (SceneObject* holder : Object().Child("Scroll View/Items").Children()) {
        items.emplace_back(holder);
        VSceneObject::RecycleAllChildren(*holder, LevelPool::Instance(), true);
    }
    endPosition = Object().Child("EndPosition");
    baseHalo->Object().SetActive(false);

    // The old flights belong to tiles that have just been recycled, so they go together with their
    // positions.
    flights.clear();
    positionsState1.clear();
    positionsState2.clear();
    const size_t count = equipmentUiItems.size();
    // The scene has position groups for these counts only. Any other count is logged, and no tiles
    // or flights are made.
    if (count != 2 && count != 3 && count != 5) {
        VDebug::LogError("Invalid input size");
        return;
    }
    // With three inputs, input 0 takes child 0 of "PositionsState1/Group3" and child 0 of
    // "PositionsState2/Group3".
    const std::string group = "/Group" + std::to_string(count);
    for (size_t input = 0; input < count; ++input) {
        positionsState1.emplace_back(&Object().Child("PositionsState1" + group).Child(static_cast<int>(input)));
        positionsState2.emplace_back(&Object().Child("PositionsState2" + group).Child(static_cast<int>(input)));
    }
    SetItems();
}

void MergePanel::SetItems() {
    // Stops at the shorter of inputs and holders. The position lists have one entry for each
    // input, filled by InternalInit just before, so the same index fits them.
    for (size_t input = 0; input < equipmentUiItems.size() && input < items.size(); ++input) {
        SceneObject& tile = SetItem(equipmentUiItems[input], *items[input], 0);
        // Each flight ends at EndPosition, the point where NewItemAnimate later puts the halo, so
        // the result appears where the inputs met.
        flights.push_back(std::make_shared<AnimatedMergedItem>(
            tile, positionsState1[input]->Position(), positionsState2[input]->Position(), endPosition->Position(),
            oscillateDuration, MoveBackDuration, MoveToCenterDuration));
    }
}

void MergePanel::Explode() {
    unboxExplosion->Object().SetActive(true);
    unboxExplosion->Play();
    AudioManager::Sfx().Play("game", "equipment-merge");
    // The inputs go back to the pool at the moment of the burst, which hides their disappearance.
    for (const Ref<SceneObject>& holder : items) VSceneObject::RecycleAllChildren(*holder, LevelPool::Instance(), true);
}

Routine MergePanel::AppearNewItem() {
    co_await RealSeconds(GetFlightDuration());
    Explode();
    // InternalInit hides the halo but leaves its children, so the result of an earlier merge is
    // cleared here.
    VSceneObject::RecycleAllChildren(baseHalo->Object(), LevelPool::Instance(), true);
    if (data.next) SetItem(*data.next, baseHalo->Object(), RESULT_SIZE_OFFSET);
    NewItemAnimate();
    Tween::MoveAnchored(Object().Get<RectTransform>("DisplayPanel"), Axis::Y, DISPLAY_SHOWN_Y, DISPLAY_SLIDE)
        .RealTime();
    // Not awaited: it runs beside the pauses below, and its delay lets the panel finish sliding
    // before texts appear.
    StartRoutine(SetDisplayPanel(DISPLAY_SLIDE));
    // Together the two pauses bring the close button in 1 + 0.5 = 1.5 s after the burst.
    co_await RealSeconds(RESULT_PAUSE);
    co_await RealSeconds(CLOSE_PAUSE);
    Ui::Show(closeButton->Get<CanvasGroup>(), true, false);
}

void MergePanel::NewItemAnimate() {
    SceneObject& halo = baseHalo->Object();
    halo.SetActive(true);
    // A former sequence may loop forever, so it is stopped before the starting pose is set; it
    // would go on changing the same halo.
    sequence.Kill();
    RectTransform& rect = halo.Get<RectTransform>();
    // The drift goes to half of this height and back: an end position at y = -300 gives a target
    // of -150.
    const float y = endPosition->Get<RectTransform>().GetAnchoredPosition().y;
    halo.SetLocalScale(0);
    halo.SetPosition(endPosition->Position());
    // Starting at one extreme lets the yoyo swing evenly, from -1 to 1 degree and back.
    halo.SetLocalEulerAngles({0, 0, -HALO_SWAY});
    baseHalo->SetAlpha(1);
    sequence = Tween::Sequence(*this)
                   .Then(Tween::RotateLocal(halo, {0, 0, HALO_SWAY}, HALO_SWAY_DURATION)
                             .Ease(Ease::IN_OUT_SINE)
                             .Yoyo()
                             .Forever())
                   .With(Tween::Fade(*baseHalo, 0, HALO_PULSE_DURATION).Ease(fadeCurve).Yoyo().Forever())
                   .With(Tween::Scale(halo, Axis::X, 1, HALO_GROW_DURATION))
                   .With(Tween::Scale(halo, 1, HALO_GROW_DURATION).Ease(Ease::IN_OUT_SINE))
                   .With(Tween::MoveAnchored(rect, Axis::Y, y * 0.5f, HALO_RISE_DURATION)
                             .Ease(Ease::IN_OUT_SINE)
                             .Yoyo()
                             .Forever())
                   .RealTime();
}

Routine MergePanel::SetDisplayPanel(float delay) {
    co_await RealSeconds(delay);
    // Without a result or a main piece there is nothing to compare, and the description stays
    // hidden as InternalInit left it.
    if (!data.next || data.selections.empty()) co_return;
    const EquipmentUiItem& main = data.selections.front();
    const EquipmentUiItem& next = *data.next;
    descriptionPanel->SetActive(true);
    SetTexts(*levelDescription, std::to_string(main.functionMaxLevel), std::to_string(next.functionMaxLevel));
    Ui::Show(levelDescription->Get<CanvasGroup>(), true, false);
    // The same delay is used twice, so the level line comes after one delay and the function's
    // title and values after two.
    co_await RealSeconds(delay);
    functionTitle->Get<Text>().SetText(EquipmentMenuDisplayPanel::GetFunctionTitle(next.function));
    Ui::Show(functionTitle->Get<CanvasGroup>(), true, false);
    SetTexts(*functionDescription, std::to_string(main.functionValue), std::to_string(next.functionValue));
    Ui::Show(functionDescription->Get<CanvasGroup>(), true, false);
}

Routine MergePanel::SetMergedItemsList() {
    co_await RealSeconds(GetFlightDuration());
    Explode();
    SceneObject& results = Object().Child(RESULTS);
    VSceneObject::RecycleAllChildren(results, LevelPool::Instance(), true);
    results.SetActive(true);
    NewItemsAnimate(MERGE_ALL_CLOSING);
    // As long as the glow takes to vanish, so the list starts on a clear background.
    co_await RealSeconds(MERGE_ALL_CLOSING);

    Tween::MoveAnchored(Object().Get<RectTransform>("DisplayPanel"), Axis::Y, DISPLAY_SHOWN_Y, DISPLAY_SLIDE)
        .RealTime();
    for (const EquipmentUiItem& result : mergedEquipmentUiItems) {
        SceneObject& tile = EquipmentMenu::GetNewEquipmentItem(results);
        tile.Get<EquipmentMenuItem>().Init(result, EquipmentMenuType::MERGE, false, false);
        AnimatedUiElement& appear = tile.Get<AnimatedUiElement>();
        // Switched on for this one animation and off again, because the tile comes from a shared
        // pool and may be used next where it should not animate.
        appear.SetDoAppear(true);
        Ui::PlayAppearAnimation(tile);
        appear.SetDoAppear(false);
        AudioManager::Sfx().Play("game", "reward-menu-thud");
        // Spaces the results out, so they land one by one, each with its own sound. The close
        // button waits for the whole list, so a longer one keeps the panel open longer.
        co_await RealSeconds(RESULT_INTERVAL);
    }
    co_await RealSeconds(LIST_CLOSE_PAUSE);
    Ui::Show(closeButton->Get<CanvasGroup>(), true, false);
}

void MergePanel::NewItemsAnimate(float duration) {
    sequence.Kill();
    SceneObject& glow = fadeHalo->Object();
    // Half of the duration is delay and half is shrinking, on both axes at once: a duration of 1 s
    // holds the glow for 0.5 s and closes it in the next 0.5 s.
    sequence = Tween::Sequence(*this)
                   .Then(Tween::Scale(glow, Axis::X, 0, duration / 2))
                   .With(Tween::Scale(glow, Axis::Y, 0, duration / 2))
                   .Linear()
                   .Delay(duration / 2)
                   .RealTime();
}
