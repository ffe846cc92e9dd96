/*
 * Stages the opening of one chest. Init must come first: it takes the tile, fills in the texts and
 * sound for its quality, and picks the chest model that ShowChestAnimation then moves. The
 * animation starts tweens and waits between them in real time, and looks at the skip flag of
 * CrateMenu before it opens the door. ResetChests hides the parts and gives up the tile, so Init
 * is needed again before the next animation.
 */
#include "game/liveops_ui/shop/crate_menu_chest_group.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/data/utils/skippable_realtime_wait.h"
#include "game/liveops_ui/shop/crate_menu.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(CrateMenuChestGroup);

namespace {

// Real seconds
constexpr float SHAKE_DURATION = 0.5f;
constexpr float SQUASH_DURATION = 0.15f;
// Shorter than the shake of 0.5 s, so the squash begins while the chest is still shaking. One
// turns the model and the other scales it, so they can overlap.
constexpr float STEP_WAIT = 0.3f;
constexpr float DOOR_BOUNCE_DURATION = 0.15f;

constexpr float SHAKE_ANGLE = 20;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 25;
constexpr float SQUASHED_HEIGHT = 0.6f;
constexpr float DOOR_BOUNCE_HEIGHT = 0.85f;
constexpr float TILE_INSET = 36; // on each axis, within the coloured well

// Ends early once the screen is skipped. The flag stays set until the next opening, so the later
// waits are cut short too.
Routine WaitUnlessSkipped(float realSeconds) {
    SkippableRealtimeWait wait(realSeconds, [] { return CrateMenu::Instance().IsSkipped(); });
    co_await wait.Run();
}

} // namespace

// The model must have children with these three names.
CrateMenuChestGroup::Chest::Chest(SceneObject& model)
    : chestObject(model), openedDoor(model.Child("OpenedDoor")), closedDoor(model.Child("ClosedDoor")),
      particle(model.Child("Particle")) {
    model.SetActive(true);
}

std::string CrateMenuChestGroup::GetOpenSoundKey(EquipmentQuality quality) {
    switch (quality) {
    case EquipmentQuality::NORMAL: return "supplies-low";
    case EquipmentQuality::GOOD: return "supplies-medium";
    case EquipmentQuality::BETTER: return "supplies-high";
    // The three highest qualities share one sound.
    case EquipmentQuality::EXCELLENT:
    case EquipmentQuality::EPIC:
    case EquipmentQuality::LEGEND: return "supplies-very-high";
    // An unlisted quality is logged and gets the lowest sound, so the opening can still go on.
    default:
        VDebug::LogError("Sound for opening supplies of quality " + EnumName(quality) + " not found");
        return "supplies-low";
    }
}

void CrateMenuChestGroup::Describe(Fields& fields) {
    fields.Bind("blueChest", blueChest);
    fields.Bind("purpleChest", purpleChest);
    fields.Bind("itemPosition", itemPosition);
    fields.Bind("nameText", nameText);
    fields.Bind("qualityText", qualityText);
    fields.Bind("shadow", shadow);
}

void CrateMenuChestGroup::Init(EquipmentMenuItem& tile, CrateType type) {
    equipmentMenuItem = tile;
    crateType = type;
    const auto& piece = tile.GetEquipmentUiItem();
    const Color color = EquipmentMenuItem::GetQualityColor(piece.quality);

    nameText->SetText(EquipmentManager::GetEquipmentName(piece.type));
    nameText->SetColor(color);
    openSoundKey = GetOpenSoundKey(piece.quality);
    qualityText->SetText(tile.GetQualityTitle());
    qualityText->SetColor(color);
    itemPosition->Get<Graphic>().SetColor(color);

    SceneObject& view = tile.Object();
    view.SetLocalPosition(Vec3(0));
    // A well of 200 by 200 gives a tile of 164 by 164.
    view.Get<RectTransform>().SetSize(itemPosition->Get<RectTransform>().GetSize() - Vec2(TILE_INSET));
    view.SetActive(false);

    // COMMON takes the blue model and other types the purple one. Making the Chest activates its
    // model but does not hide the other, so ResetChests has to run before Init.
    chest.emplace(type == CrateType::COMMON ? *blueChest : *purpleChest);
    // An earlier opening leaves the door open and the burst active, so all three parts are put
    // back here.
    chest->closedDoor->SetActive(true);
    chest->openedDoor->SetActive(false);
    chest->particle->SetActive(false);
}

Routine CrateMenuChestGroup::ShowChestAnimation() {
    SceneObject& model = *chest->chestObject;
    shadow->SetActive(true);
    // Stops tweens left from an earlier opening of the same model, which would fight the new ones.
    Tween::KillAll(model);
    Tween::ShakeRotation(model, SHAKE_ANGLE, SHAKE_DURATION, SHAKE_VIBRATO, SHAKE_RANDOMNESS)
        .Linear()
        .RealTime()
        .OnComplete([&model] { model.SetLocalEulerAngles(Vec3(0)); });
    co_await WaitUnlessSkipped(STEP_WAIT);

    // Presses the model down to 0.6 of its height and lets it rise to full height again.
    Tween::Sequence(model)
        .Then(Tween::Scale(model, Axis::Y, SQUASHED_HEIGHT, SQUASH_DURATION).Ease(Ease::OUT_CUBIC))
        .Wait(SQUASH_DURATION)
        .Then(Tween::Scale(model, Axis::Y, 1, SQUASH_DURATION).Ease(Ease::IN_CUBIC))
        .RealTime();
    co_await WaitUnlessSkipped(STEP_WAIT);

    // Comes before the check for a skip, so a skipped chest is still heard.
    AudioManager::Sfx().Play("game", openSoundKey);
    // The list has reset the chests on a skip, but ShowChest may have readied another one since,
    // so it is cleared again. Returning also matters because the tile reference used below is null
    // after a reset.
    if (CrateMenu::Instance().IsSkipped()) {
        ResetChests();
        co_return;
    }
    chest->closedDoor->SetActive(false);
    chest->openedDoor->SetActive(true);
    chest->particle->SetActive(true);
    // Two yoyo loops take the door to 0.85 of its height and back, 0.3 s in all.
    Tween::Scale(*chest->openedDoor, Axis::Y, DOOR_BOUNCE_HEIGHT, DOOR_BOUNCE_DURATION)
        .Loops(2)
        .Yoyo()
        .Linear()
        .RealTime();
    for (SceneObject* part : {&equipmentMenuItem->Object(), &nameText->Object(), &qualityText->Object()}) {
        part->SetLocalScale(1);
        part->SetActive(true);
    }
    itemPosition->SetActive(true);
}

void CrateMenuChestGroup::ResetChests() {
    VSceneObject::RecycleAllChildren(*itemPosition, LevelPool::Instance(), true);
    // The tile may be handed out again by the pool, so the reference must not outlive the
    // recycling. `chest` stays set, with its model merely hidden.
    equipmentMenuItem = nullptr;
    for (SceneObject* part : {blueChest.Get(), purpleChest.Get(), &nameText->Object(), &qualityText->Object(),
                              shadow.Get(), itemPosition.Get()})
        part->SetActive(false);
}
