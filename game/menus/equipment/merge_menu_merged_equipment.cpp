/*
 * Shows and animates the halo that holds the preview of a merge result. ResetMergedEquipment hides
 * it and returns the preview tile to the pool; SetMergedEquipmentGroup colours it by quality and
 * starts a looping sequence, kept in halosequence so that the next start can stop it. A reset has
 * to come before the first start, because it finds the children that the colouring uses.
 */
#include "game/menus/equipment/merge_menu_merged_equipment.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utils/v_random.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(MergeMenuMergedEquipment);

namespace {

constexpr float SWAY = 1;  // degrees each way
constexpr float RISE = 30; // canvas units

} // namespace

void MergeMenuMergedEquipment::HaloColors::Describe(Fields& fields) {
    fields.Required("quality", quality);
    fields.Required("fadeHalo", fadeHalo);
    fields.Required("baseHalo", baseHalo);
    fields.Required("bottomHalo", bottomHalo);
}

float MergeMenuMergedEquipment::Randomize(float baseValue, float range) {
    // The range is the full width of the spread, half to each side: 1.5 with a range of 0.25 gives
    // a half of 0.1875, so 1.3125 to 1.6875.
    const float half = baseValue * range / 2;
    return VRandom::Range(baseValue - half, baseValue + half);
}

void MergeMenuMergedEquipment::Describe(Fields& fields) {
    fields("fadeCurve", fadeCurve);
    fields.Elements("HaloColors", haloColors);
}

void MergeMenuMergedEquipment::FindChildren() {
    if (std::exchange(initialized, true)) return;
    fadeHalo = Object().Get<RectTransform>("FadeHalo");
    baseHalo = Object().Get<RectTransform>("BaseHalo");
    bottomHalo = Object().Get<RectTransform>("BottomHalo");
    baseHaloImage = Object().Get<Graphic>("BaseHalo");
    // Read once, before any animation moves the ring. Read later, it could catch the ring in
    // mid-rise, and the next start would begin from there.
    initialIconPosition = baseHalo->GetAnchoredPosition();
}

SceneObject& MergeMenuMergedEquipment::GetBaseHalo() const {
    return baseHalo->Object();
}

void MergeMenuMergedEquipment::ResetMergedEquipment() {
    FindChildren();
    bottomHalo->Object().Get<Graphic>().SetColor({1, 1, 1, 1});
    fadeHalo->Object().SetActive(false);
    baseHalo->Object().SetActive(false);
    VSceneObject::RecycleAllChildren(baseHalo->Object(), LevelPool::Instance(), true);
}

void MergeMenuMergedEquipment::SetMergedEquipmentGroup(EquipmentQuality quality, float duration) {
    halosequence.Kill();
    SetColors(quality);
    Animate(duration);
}

void MergeMenuMergedEquipment::SetColors(EquipmentQuality quality) {
    // A quality without a row leaves the colours as they were, and if several rows match, the last
    // one wins.
    for (const HaloColors& row : haloColors) {
        if (row.GetQuality() != quality) continue;
        fadeHalo->Object().Get<Graphic>().SetColor(row.GetHaloColor());
        baseHaloImage->SetColor(row.GetBaseHaloColor());
        bottomHalo->Object().Get<Graphic>().SetColor(row.GetBottomHaloColor());
    }
}

void MergeMenuMergedEquipment::Animate(float duration) {
    FindChildren();
    SceneObject& fade = fadeHalo->Object();
    SceneObject& base = baseHalo->Object();
    fade.SetActive(true);
    base.SetActive(true);
    halosequence.Kill();

    fade.SetLocalScale({0, 1, 1});
    // The glow starts its own height below its resting y of 0: one 200 units high begins at -200.
    fadeHalo->SetAnchoredPosition({fadeHalo->GetAnchoredPosition().x, -fadeHalo->GetSize().y});
    base.SetLocalScale(0);
    baseHalo->SetAnchoredPosition(initialIconPosition);
    base.SetLocalEulerAngles({0, 0, -SWAY});
    baseHaloImage->SetAlpha(1);

    Graphic& image = *baseHaloImage;
    halosequence =
        Tween::Sequence(*this)
            .Then(
                Tween::RotateLocal(base, {0, 0, SWAY}, Randomize(1.5f, 0.25f)).Ease(Ease::IN_OUT_SINE).Yoyo().Forever())
            .With(Tween::Fade(image, 0, Randomize(1, 0.25f)).Ease(fadeCurve).Yoyo().Forever())
            .With(Tween::Scale(fade, Axis::X, 1, duration))
            .With(Tween::MoveAnchored(*fadeHalo, Axis::Y, 0, duration))
            .With(Tween::Scale(base, 1, duration).Ease(Ease::IN_OUT_SINE))
            .With(Tween::MoveAnchored(*baseHalo, initialIconPosition + Vec2(0, RISE), Randomize(2.5f, 0.1f))
                      .Ease(Ease::IN_OUT_SINE)
                      .Yoyo()
                      .Forever())
            .RealTime();
}
