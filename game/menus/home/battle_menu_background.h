// Makes the stars and dots behind the home screen twinkle, each at a pace of its own.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class BattleMenuBackground final : public Component {
public:
    static constexpr float FADE_ALPHA_MIN = 0.2f;
    static constexpr float FADE_ALPHA_MAX = 0.4f;
    // Real seconds
    static constexpr float FADE_DURATION_MIN = 0.5f;
    static constexpr float FADE_DURATION_MAX = 3;
    static constexpr float FADE_DELAY_MAX = 2;

    void OnShow();
    void CleanUp();

private:
    void OnDisable() override { CleanUp(); }
    void ApplyFade(const SceneObject& parent);

    std::vector<Tween> tweens;
};
