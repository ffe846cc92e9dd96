// Test mode, which the cheat "test" switches on for the rest of the process: runs go twenty times as fast, the hero
// keeps his own pace and cannot die, and level-ups and chests are taken without their screens.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

class GameplayTestManager final : public Component, public Singleton<GameplayTestManager> {
public:
    static constexpr float TIMESCALE = 20;

    void SetTestMode(bool isOn);
    bool IsTestMode() const { return testMode; }

private:
    void Start() override;
    void ProtectHero() const;

    bool testMode = false;
};
