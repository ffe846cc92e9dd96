// A pooled text in the world. It shows only while it is in use, and returns to its pool once it has faded.
#pragma once

#include "engine/core/color.h"
#include "engine/tweens/tween.h"
#include "framework/core/pools/reusable_object.h"

class WorldText;

class ReusableText final : public ReusableObject {
public:
    void SetText(std::string value);
    void SetColor(Color color);
    // Pops, and then fades.
    void MoveUp(ObjectPool& pool);
    void FadeText(ObjectPool& pool, float delay);

    void OnCreate() override;
    void OnStart() override;
    void OnRecycle() override;

private:
    Ref<WorldText> text;
    // Its only tweens: a recycle ends them by hand rather than search all that play for its own.
    Tween punch;
    Tween fade;
};
