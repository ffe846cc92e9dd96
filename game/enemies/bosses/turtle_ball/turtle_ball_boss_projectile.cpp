#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "framework/core/utils/v_random.h"
#include "game/enemies/shots/enemy_projectile_controller.h"

// A spike that bursts out of the ground, stands for a moment and sinks. Its first child is the shaft, and that one's
// first child the tip.
class TurtleBallBossProjectile final : public EnemyProjectileController {
    static constexpr float DEPTH = 2.52f;
    static constexpr float MOVE_DURATION = 0.15f; // seconds
    static constexpr float STAND_DURATION = 1;    // seconds

    void Init() override {
        EnemyProjectileController::Init();
        AppearProjectile();
    }

    void AppearProjectile() override {
        const float stretch = VRandom::Range(1.8f, 2.8f);
        SceneObject& shaft = Object().Child(0);
        shaft.SetLocalScale({1, stretch, 1});
        shaft.Child(0).SetLocalScale({1, 1 / stretch, 1});

        Object().SetPosition(Math::Flat(Object().Position()) - Math::UP * DEPTH);
        Tween::Sequence(Object())
            .Then(Tween::Move(Object(), Axis::Y, 0, MOVE_DURATION))
            .Wait(STAND_DURATION)
            .Then(Tween::Move(Object(), Axis::Y, -DEPTH, MOVE_DURATION))
            .OnComplete([this] { Recycle(); });
    }
};

REGISTER_COMPONENT(TurtleBallBossProjectile);
