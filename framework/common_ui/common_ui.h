// Carries the settings of the ready-made screens, which the in-run screen reads as well.
#pragma once

#include "engine/scene/component.h"
#include "framework/common_ui/common_ui_config.h"
#include "framework/core/lifecycle/singleton.h"

class CommonUi final : public Component, public Singleton<CommonUi> {
public:
    void Describe(Fields& fields) override;

    const CommonUiConfig& Config() const { return config; }
    bool ShouldShowLevelRewardsMultiplier() const { return config.showLevelRewardsMultiplier; }

private:
    CommonUiConfig config;
};
