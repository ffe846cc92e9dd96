/*
 * Works out the opacity and input switches that an object gets from the groups on it and above it,
 * by recursing to the root and applying each group on the way back down.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(CanvasGroup);

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    const Effect inherited = object.Parent() ? EffectOn(*object.Parent()) : Effect{};
    const auto* group = object.Find<CanvasGroup>();
    return group ? group->Apply(inherited) : inherited;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksInput", blocksInput);
    fields("ignoreParentGroups", ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::Apply(Effect inherited) const {
    // A disabled group changes nothing, so its ignoreParentGroups does not count either.
    if (!IsEnabled()) return inherited;
    if (ignoreParentGroups) inherited = {};
    // Alpha 0.5 under an inherited 0.5 gives 0.25; a switch that is off above stays off.
    return {inherited.alpha * alpha, inherited.interactable && interactable, inherited.blocksInput && blocksInput};
}

void CanvasGroup::SetAlpha(float opacity) {
    alpha = Math::Clamp01(opacity);
}
