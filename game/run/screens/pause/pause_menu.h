// The screen of a paused run, with the weapons and boosters gathered so far.
#pragma once

#include "framework/core/ui/ui_element.h"

class PauseMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnResumePressed();

    Ref<SceneObject> weapons;
    Ref<SceneObject> boosters;
};
