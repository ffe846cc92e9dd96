// The base of all that is touched. An enabled control catches the pointer over its whole rectangle, drawn or not.
#pragma once

#include "engine/scene/component.h"

class RectTransform;

class Control : public Component {
public:
    void Describe(Fields& fields) override;

    // Its own switch. When that is off it still catches the pointer, but does not answer.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Interactable, active, enabled, and not locked by a group above it.
    bool AnswersInput() const;

    RectTransform& GetRectTransform() const;

private:
    bool interactable = true;
};
