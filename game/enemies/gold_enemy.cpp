/*
 * Drops a burst of coin heaps around the enemy, with the number, spread and kind of heap taken
 * from a fixed row for its rank.
 */
#include "game/enemies/gold_enemy.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/core/utils/v_random.h"
#include "game/run/pickups/collectible_generator.h"

REGISTER_COMPONENT(GoldEnemy);

namespace {

struct Reward {
    int count;
    float radius;
    PowerupType heap;
};

constexpr Reward BOSS_REWARD{30, 6, PowerupType::COIN_3};
constexpr Reward MINI_BOSS_REWARD{20, 4.5f, PowerupType::COIN_2};
constexpr Reward REGULAR_REWARD{5, 3, PowerupType::COIN_1};

} // namespace

void GoldEnemy::GiveGoldReward(bool isBoss, bool isMiniBoss) const {
    // The boss row wins if both flags are set.
    const Reward reward = isBoss ? BOSS_REWARD : isMiniBoss ? MINI_BOSS_REWARD : REGULAR_REWARD;
    for (int i = 0; i < reward.count; ++i) {
        const Vec2 direction = EngineRandom().InsideUnitCircle();
        // The direction is itself shorter than 1, so heaps also land near the middle: a length of
        // 0.5 and a draw of 4 give 2 units.
        const Vec2 offset = direction * VRandom::Range(1.0f, reward.radius);
        CollectibleGenerator::Instance().GetPowerUp(Object().Position() + Vec3(offset.x, 0, offset.y), reward.heap);
    }
}
