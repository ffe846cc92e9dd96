// Plays a merge on the merge page, once EquipmentManager has made it. The pieces wobble, swing out and dive together,
// an explosion bursts, and then either the one result shows in its halo beside what it gained, or the results of a
// merge all pop up one after the other. Closing it returns the page to no selection.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/curve.h"
#include "engine/tweens/tween.h"
#include "game/data/ui/equipment_ui_data.h"

class AnimatedMergedItem;
class CanvasGroup;
class Graphic;
class ParticleSystem;

class MergePanel final : public Component {
public:
    static constexpr float DISPLAY_HIDDEN_Y = 265; // canvas units
    static constexpr float DISPLAY_SHOWN_Y = 35;
    static constexpr float DISPLAY_SLIDE = 0.5f;     // real seconds
    static constexpr float MERGE_ALL_CLOSING = 0.8f; // real seconds of the glow's closing
    static constexpr float RESULT_INTERVAL = 0.125f; // real seconds

    void Describe(Fields& fields) override;
    // A single merge, played from the page's record taken before it.
    void Init(std::vector<EquipmentUiItem> inputs, EquipmentMergeMenuUiData before);
    // A merge all.
    void Init(std::vector<EquipmentUiItem> inputs, std::vector<EquipmentUiItem> results);
    void OnClosePressed();

    float GetFlightDuration() const { return oscillateDuration + MoveBackDuration + MoveToCenterDuration; }

private:
    // Made with `addCallbacks` off: the pieces on show are no choices.
    SceneObject& SetItem(const EquipmentUiItem& record, SceneObject& parent, float sizeOffset);
    void InternalInit();
    void SetItems();
    Routine AppearNewItem();
    void NewItemAnimate();
    Routine SetDisplayPanel(float delay);
    Routine SetMergedItemsList();
    void NewItemsAnimate(float duration);
    void Explode();
    CanvasGroup& Group(std::string_view path) const;

    Curve fadeCurve;
    std::vector<Ref<SceneObject>> items;
    std::vector<Ref<SceneObject>> positionsState1;
    std::vector<Ref<SceneObject>> positionsState2;
    Ref<Graphic> baseHalo;
    Ref<Graphic> fadeHalo;
    Ref<SceneObject> levelDescription;
    Ref<SceneObject> functionDescription;
    Ref<SceneObject> functionTitle;
    Ref<SceneObject> descriptionPanel;
    Ref<SceneObject> endPosition;
    Ref<ParticleSystem> unboxExplosion;
    Ref<SceneObject> closeButton;
    Tween sequence;
    std::vector<EquipmentUiItem> equipmentUiItems;
    std::vector<EquipmentUiItem> mergedEquipmentUiItems;
    EquipmentMergeMenuUiData data;
    float oscillateDuration = 0.5f;      // real seconds
    float MoveBackDuration = 0.25f;      // real seconds
    float MoveToCenterDuration = 0.125f; // real seconds
    std::vector<std::shared_ptr<AnimatedMergedItem>> flights;
};
