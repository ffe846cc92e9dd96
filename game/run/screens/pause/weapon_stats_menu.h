// Each weapon's share of the damage dealt in this run.
#pragma once

#include "framework/core/ui/ui_element.h"

class WeaponStatsMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void Hide();

private:
    Ref<SceneObject> weaponRows;
};
