#include "game/enemies/bosses/boss_projectile.h"
#include "game/run/effects/vfx_manager.h"

// The first plant's seed, which bursts in a way of its own.
class ShooterPlantProjectile final : public BossProjectile {
    void AddDestroyEffect() override { VfxManager::Instance().AddPlantBossProjectileDestroy(Object().Position()); }
};

REGISTER_COMPONENT(ShooterPlantProjectile);
