// The run's kill counter. However many die in a frame, its text changes once.
#pragma once

#include "framework/core/ui/ui_element.h"

class Text;

class KillGroup final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

private:
    void Start() override;
    void LateUpdate() override;
    void UpdateKillCount(int kills);

    Ref<Text> killText;
    bool shouldChange = false;
    int count = -1;
};
