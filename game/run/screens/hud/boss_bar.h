// The boss's health, in place of the experience bar. It is shown with the share that is left.
#pragma once

#include "framework/core/ui/ui_element.h"

class Graphic;

class BossBar final : public UiElement, public ShownWith<float> {
public:
    void Describe(Fields& fields) override;
    void OnShow(const float& amount) override { UpdateBossBar(amount); }

private:
    void Start() override;
    void UpdateBossBar(float amount);

    Ref<Graphic> fill;
};
