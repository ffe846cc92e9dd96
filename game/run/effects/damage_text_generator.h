// The numbers that float over whatever is hit or healed. Damage numbers wait in a short queue and come two to a frame,
// so that a blast in a crowd stays readable and cheap.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <array>
#include <deque>

class DamageTextGenerator final : public Component, public Singleton<DamageTextGenerator> {
public:
    static constexpr int BUDGET_PER_FRAME = 2;
    static constexpr int MAX_QUEUE_SIZE = 50;
    static constexpr float MAX_X_OFFSET = 1.5f;
    static constexpr float MAX_Y_OFFSET = 3;
    static constexpr float QUEUE_EXPIRE_TIME = 0.2f; // seconds of real time

    // Queues a number, to be shown at least `yOffset` above the point.
    void GenerateNewDamageText(Vec3 startPos, float yOffset, float damage);
    // Shows "+N" at once, `yOffset` above `parent`, which it follows.
    static void GenerateHealthIndicatorText(float yOffset, float amount, SceneObject& parent);

    void Describe(Fields& fields) override;
    void Start() override;

private:
    struct DamageTextData {
        float damage;
        Vec3 position;
        double time; // when it was queued
    };

    void OnGameInit();
    Routine ShowQueued();
    void Show(const DamageTextData& number) const;
    Color ColorOf(float damage) const;

    std::array<Color, 4> damageColors; // from a normal hit to an extreme one
    std::deque<DamageTextData> queue;  // oldest first
    int playerAttack = 0;
};
