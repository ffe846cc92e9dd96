/*
 * Draws the equipment tab from one snapshot: UpdateUi copies the manager's data into `data`, and
 * the stat, tile and slot steps after it read only that copy. Init fills the panel references and
 * starts listening, so it has to run before anything else here. Changes then redraw at once while
 * the tab is showing, or leave `delayedUpdate` for OnShow. The hero stands on a separate stage,
 * reached through FigurePreview, whose camera OnShow turns on and OnHide turns off. For the
 * count-up, ShowEquipmentDialog stores the old attack and health, UpdateStats leaves their texts
 * alone while the dialog is active, and AnimateStat later runs from the stored values to those in
 * `data`.
 */
#include "game/menus/equipment/equipment_menu.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shine.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/utils/v_scene_object.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/progression_events.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops_ui/rewards/views/equipment_blueprint_ui_item.h"
#include "game/menus/effects/ui_effect_manager.h"
#include "game/menus/equipment/equipment_dialog.h"
#include "game/menus/equipment/equipment_menu_character.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/menus/equipment/recycle_dialog.h"
#include "game/menus/home/figure_preview.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/shell/ui_manager.h"
#include "game/menus/shell/ui_notification.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(EquipmentMenu);

namespace {

constexpr const char* CONTENT = "Scroll View/Viewport/Content";
constexpr const char* ATTACK_BAR = "Scroll View/Viewport/Content/CharacterPanel/AttackIndicator/Bar";
constexpr const char* HEALTH_BAR = "Scroll View/Viewport/Content/CharacterPanel/HPIndicator/Bar";

// Real seconds
constexpr float SHINE_DURATION = 0.75f;
// Used for the fade in and the fade out alike, so a delta text is on screen for about 0.1 + 1 +
// 0.1 = 1.2 seconds.
constexpr float DELTA_FADE = 0.1f;
constexpr float DELTA_HOLD = 1;
constexpr float SPRING_BACK_DELAY = 1;
constexpr float SPRING_BACK_DURATION = 0.5f;

// The minus sign turns him against the drag: a quarter of the screen's width to the right gives
// 0.25 * -720 = -180 degrees.
constexpr float DRAG_TURN = -360 * 2; // degrees for a drag across the whole screen

// A pooled object comes back as its last user left it. Its tweens are killed before the scale is
// set, since one that still ran could write over the new scale.
SceneObject& Take(std::string_view pool, SceneObject& parent) {
    SceneObject& object = *LevelPool::Instance().GetObject(pool, &parent);
    Tween::KillAll(object);
    object.SetLocalScale(1);
    return object;
}

} // namespace

SceneObject& EquipmentMenu::GetNewEquipmentItem(SceneObject& parent) {
    return Take("equipment-item", parent);
}

SceneObject& EquipmentMenu::GetNewBlueprintItem(SceneObject& parent) {
    return Take("blueprint-item", parent);
}

void EquipmentMenu::Describe(Fields& fields) {
    MainMenuSection::Describe(fields);
    fields.Action("OnMergePressed", this, &EquipmentMenu::OnMergePressed);
}

void EquipmentMenu::Init() {
    MainMenuSection::Init();
    const SceneObject& content = Object().Child(CONTENT);
    equipmentPanel = content.Child("EquipmentPanel");
    blueprintsPanel = content.Child("BlueprintsPanel");
    blueprintsTitleBar = content.Child("BlueprintsTitleBar");
    materialsPanel = content.Child("MaterialsPanel");
    materialsTitleBar = content.Child("MaterialsTitleBar");
    equippedPanel = content.Child("CharacterPanel");
    // Both sides are looked up under `equippedPanel`, which must therefore be set first.
    leftSide = equippedPanel->Child("LeftSide");
    rightSide = equippedPanel->Child("RightSide");
    mergeAllButton = content.Child("TitleBar/MergeAllButton");
    // Empties the five containers once, so that from the first fill on they hold nothing but tiles
    // taken from the pool.
    for (const Ref<SceneObject>& placeholders : {equipmentPanel, materialsPanel, blueprintsPanel, leftSide, rightSide})
        VSceneObject::DestroyAllChildren(*placeholders);

    // The listeners are added here and not in OnShow, so a change is also heard while the tab is
    // hidden; `delayedUpdate` depends on that.
    EventManager::AddListener<Events::Game::EquipmentsChanged>(this, &EquipmentMenu::OnEquipmentChanged);
    EventManager::AddListener<Events::GameState::UiInit>(this, &EquipmentMenu::OnUiInit);
}

SceneObject& EquipmentMenu::Stage() const {
    return equippedPanel->Get<FigurePreview>("Character").GetStage();
}

void EquipmentMenu::OnShow() {
    MainMenuSection::OnShow();
    // The flag starts as true, so the first show draws the tab even if no change was announced
    // before it. Reading it also clears it.
    if (std::exchange(delayedUpdate, false)) UpdateUi();
    // The spring back writes `characterYaw` as it runs, so it has to end before the yaw and the
    // hero are set to the front.
    characterRotateTween.Kill();
    characterYaw = 0;
    Stage().Child("Character").SetLocalEulerAngles({0, 0, 0});
    Stage().GetInChildren<Camera>().SetEnabled(true);
    Journey::Send("EquipmentMenu");
}

void EquipmentMenu::OnHide() {
    MainMenuSection::OnHide();
    Stage().GetInChildren<Camera>().SetEnabled(false);
}

void EquipmentMenu::OnMergePressed() {
    MainMenu::Instance().SetState(MainMenu::State::EQUIPMENT_MERGE);
}

// The flag only remembers that something changed, so many changes while hidden cost a single
// redraw at the next show.
void EquipmentMenu::OnEquipmentChanged() {
    if (IsShowing())
        UpdateUi();
    else
        delayedUpdate = true;
}

// Gives the hero his weapon as soon as the UI is ready, without waiting for the tab's first
// redraw.
void EquipmentMenu::OnUiInit() {
    OnWeaponChanged(EquipmentManager::Instance().GetEquippedWeapon());
}

void EquipmentMenu::ShowEquipmentDialog(const EquipmentUiItem& item) {
    // A dialog that is open already keeps the numbers of its first show, so that its changes still count up.
    const EquipmentDialog* dialog = UiManager::Instance().Get<EquipmentDialog>();
    // Read before Show, after which the dialog would count as open in either case. Get may give
    // null, which counts as not open.
    const bool reopened = dialog && dialog->IsOpen();
    UiManager::Instance().Show<EquipmentDialog>(false, true, 1, item);
    // With an attack of 100 at the first show and 110 when the dialog is shown again, the stored
    // number stays 100, and the count-up covers both changes.
    if (reopened) return;
    attackBeforeDialog = data.attack;
    healthBeforeDialog = data.health;
}

void EquipmentMenu::ShowRecycleDialog(const EquipmentUiItem& item) {
    UiManager::Instance().Show<RecycleDialog>(false, true, 1, item);
}

// UpdateUi calls this only on its first run; later redraws leave the hero as he is, so a new
// weapon reaches him only through a call to this method.
void EquipmentMenu::OnWeaponChanged(EquipmentType type) {
    Stage().GetInChildren<EquipmentMenuCharacter>().SetState(type);
}

void EquipmentMenu::UpdateUi() {
    const EquipmentManager& manager = EquipmentManager::Instance();
    // Has to come first, because the steps below read `data` and not the manager.
    data = manager.GetEquipmentUiData();
    UpdateStats();
    FillTiles(*equipmentPanel, data.unequipped);
    mergeAllButton->Get<UiNotification>("Notification")
        .SetNotification(data.isMergePossible ? UiNotification::Notification::DEFAULT
                                              : UiNotification::Notification::NONE);

    VSceneObject::RecycleAllChildren(*blueprintsPanel, LevelPool::Instance(), true);
    for (const auto& [category, count] : data.blueprints)
        GetNewBlueprintItem(*blueprintsPanel).Get<EquipmentBlueprintUiItem>().Init(category, count);
    // An empty row shows nothing, not even its well.
    blueprintsTitleBar->SetActive(!data.blueprints.empty());
    blueprintsPanel->SetActive(!data.blueprints.empty());

    FillTiles(*materialsPanel, data.upgradeMaterials);
    materialsTitleBar->SetActive(!data.upgradeMaterials.empty());
    materialsPanel->SetActive(!data.upgradeMaterials.empty());

    using enum EquipmentCategory;
    // FillSlots reads each category with `at`, so the snapshot needs an entry for all six, an
    // empty slot included.
    FillSlots(*leftSide, {WEAPON, GADGET, GLOVES});
    FillSlots(*rightSide, {HELMET, SUIT, SHOES});

    // Done once, because SetState fires the pose's trigger and dissolves the model in anew, which
    // would otherwise happen on every redraw.
    if (!std::exchange(firstWeaponSet, true)) OnWeaponChanged(data.equipped.at(WEAPON).type);
}

// While the dialog is open the numbers stay as they were, for the count-up when it closes.
void EquipmentMenu::UpdateStats() {
    // `data` is already new at this point; only the texts wait, and AnimateStat takes its target
    // from `data`.
    if (UiManager::Instance().IsEquipmentDialogActive()) return;
    Object().Get<Text>(std::string(ATTACK_BAR) + "/Text").SetText(std::to_string(data.attack));
    Object().Get<Text>(std::string(HEALTH_BAR) + "/Text").SetText(std::to_string(data.health));
}

void EquipmentMenu::FillTiles(SceneObject& parent, const std::vector<EquipmentUiItem>& items) {
    VSceneObject::RecycleAllChildren(parent, LevelPool::Instance(), true);
    for (const EquipmentUiItem& item : items)
        GetNewEquipmentItem(parent).Get<EquipmentMenuItem>().Init(item, EquipmentMenuType::EQUIPMENT, false, true);
}

// Differs from FillTiles in two ways: the tile gets the fixed slot size, and the first flag to
// Init asks for the larger level text.
void EquipmentMenu::FillSlots(SceneObject& side, std::initializer_list<EquipmentCategory> categories) {
    VSceneObject::RecycleAllChildren(side, LevelPool::Instance(), true);
    for (const EquipmentCategory category : categories) {
        SceneObject& tile = GetNewEquipmentItem(side);
        tile.Get<RectTransform>().SetSize({SLOT_SIZE, SLOT_SIZE});
        tile.Get<EquipmentMenuItem>().Init(data.equipped.at(category), EquipmentMenuType::EQUIPMENT, true, true);
    }
}

void EquipmentMenu::OnDialogClosedAfterStatChange(bool attackChanged, bool healthChanged) {
    StartRoutine(OnDialogClosedAfterUpgradeInternal(attackChanged, healthChanged));
}

Routine EquipmentMenu::OnDialogClosedAfterUpgradeInternal(bool attackChanged, bool healthChanged) {
    // The numbers are read after this wait, so a redraw that comes during it is included in the
    // delta.
    co_await RealSeconds(STAT_CHANGE_DELAY);
    if (attackChanged) AnimateStat(ATTACK_BAR, attackBeforeDialog, [](const auto& shown) { return shown.attack; });
    if (healthChanged) AnimateStat(HEALTH_BAR, healthBeforeDialog, [](const auto& shown) { return shown.health; });
}

// `current` picks the stat out of a snapshot, so one method serves both bars. From 120 to 135 the
// delta is 15: it shows in green, the number is punched, the bar shines and the text counts up. A
// loss shows in red and counts down without punch or shine; with no difference the delta text is
// left out.
void EquipmentMenu::AnimateStat(std::string_view bar, int before, int (*current)(const EquipmentMenuUiData&)) {
    SceneObject& barObject = Object().Child(bar);
    Text& number = barObject.Get<Text>("Text");
    const int delta = current(data) - before;
    if (delta != 0) AnimateStatDeltaText(barObject.Get<Text>("Delta"), delta);
    if (delta > 0) {
        UiEffectManager::Instance().PunchScale(number.Object());
        barObject.Get<Shine>().Play(SHINE_DURATION);
    }
    // The target is passed as a function that reads `data`, so a call made after a redraw gets the
    // new value.
    UiEffectManager::Instance().AnimateCountText(
        number, before, [this, current] { return current(data); }, COUNT_DURATION);
}

void EquipmentMenu::AnimateStatDeltaText(Text& text, int delta) {
    // Only a gain needs its sign added here.
    text.SetText(delta > 0 ? "+" + GameUtils::Abbr(delta, true) : GameUtils::Abbr(delta, true));
    text.SetColor(delta > 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    CanvasGroup& group = text.Object().Get<CanvasGroup>();
    // Ends a fade left from an earlier change, which would otherwise work against this one on the
    // same group.
    Tween::KillAll(group);
    text.Object().SetActive(true);
    group.SetAlpha(0);
    // The fade out is created only when the fade in has completed, and the object is switched off
    // after that. Both callbacks hold the group by reference, so it has to outlive them.
    Tween::Fade(group, 1, DELTA_FADE).Linear().RealTime().OnComplete([&group] {
        Tween::Fade(group, 0, DELTA_FADE).Linear().RealTime().Delay(DELTA_HOLD).OnComplete([&group] {
            group.Object().SetActive(false);
        });
    });
}

void EquipmentMenu::OnCharacterDisplayDrag(const PointerEvent& event) {
    SceneObject& character = Stage().Child("Character");
    const auto turn = [&character](float yaw) { character.SetLocalEulerAngles({0, yaw, 0}); };
    // The yaw adds up and is never wrapped: after two whole turns it is 720 degrees from the
    // front, and the spring back unwinds both.
    characterYaw += event.delta.x / Engine::GetHost().GetScreen().size.x * DRAG_TURN;
    turn(characterYaw);
    characterRotateTween.Kill();
    // Every drag event replaces this tween, so its delay counts from the last one. It stores each
    // angle in `characterYaw`, so that a drag in the middle of the return goes on from the angle
    // on screen and does not jump.
    characterRotateTween = Tween::Value(character, characterYaw, 0.0f, SPRING_BACK_DURATION,
                                        [this, turn](float yaw) { turn(characterYaw = yaw); })
                               .Ease(Ease::OUT_QUART)
                               .Delay(SPRING_BACK_DELAY)
                               .RealTime();
}
