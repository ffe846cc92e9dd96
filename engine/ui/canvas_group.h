// Fades a part of the interface as one, and decides whether it takes input. Groups multiply down the tree until one
// ignores its parents.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup final : public Component {
public:
    // What all the groups on and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksInput = true;
    };
    static Effect EffectOn(const SceneObject& object);

    void Describe(Fields& fields) override;

    // This group laid over what comes from above.
    Effect Apply(Effect inherited) const;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float opacity);

    bool interactable = true; // when false, controls below are hit but do not answer
    bool blocksInput = true;  // when false, the pointer passes through
    bool ignoreParentGroups = false;

private:
    float alpha = 1;
};
