// Punches and counting numbers for the menus, in real time. An element has at most one of each: a new one replaces it.
// All stop where they are when the menus begin or end.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "framework/core/lifecycle/singleton.h"

#include <cstdint>
#include <string>

class Text;

class UiEffectManager final : public Component, public Singleton<UiEffectManager> {
public:
    void PunchScale(SceneObject& target);
    // `valueGetter` is asked every frame, so the count follows a value that changes meanwhile.
    void AnimateCountText(Text& target, std::int64_t initialValue, std::function<std::int64_t()> valueGetter,
                          float duration, std::string prefix = "", std::string suffix = "");
    void ResetTweens();

private:
    struct PunchScaleData {
        Ref<SceneObject> target;
        Vec3 initialScale;
        Tween tween;
    };
    struct CountTextData {
        Ref<Text> target;
        Tween tween;
    };

    void Start() override;
    void Init();

    std::vector<PunchScaleData> punchScales;
    std::vector<CountTextData> countTexts;
};
