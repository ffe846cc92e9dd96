// The halo behind the merge page's preview of a result: a glow that rises, a ring that sways and pulses, and a floor
// light, all in the colours of the result's quality.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tweens/curve.h"
#include "engine/tweens/tween.h"
#include "game/data/equipment/equipment_types.h"

class Graphic;
class RectTransform;

class MergeMenuMergedEquipment final : public Component {
public:
    struct HaloColors {
        EquipmentQuality quality = EquipmentQuality::NORMAL;
        Color fadeHalo;
        Color baseHalo;
        Color bottomHalo;

        void Describe(Fields& fields);
        EquipmentQuality GetQuality() const { return quality; }
        Color GetHaloColor() const { return fadeHalo; }
        Color GetBaseHaloColor() const { return baseHalo; }
        Color GetBottomHaloColor() const { return bottomHalo; }
    };

    // Uniform within `range` of `baseValue`, as a share of it.
    static float Randomize(float baseValue, float range);

    void Describe(Fields& fields) override;
    void ResetMergedEquipment();
    // `duration` in real seconds.
    void SetMergedEquipmentGroup(EquipmentQuality quality, float duration);
    SceneObject& GetBaseHalo() const;

private:
    void FindChildren();
    void SetColors(EquipmentQuality quality);
    void Animate(float duration);

    Curve fadeCurve;
    std::vector<HaloColors> haloColors;
    Ref<RectTransform> fadeHalo;
    Ref<RectTransform> baseHalo;
    Ref<RectTransform> bottomHalo;
    Vec2 initialIconPosition;
    Ref<Graphic> baseHaloImage;
    bool initialized = false;
    Tween halosequence;
};
