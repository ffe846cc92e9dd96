#include "game/skills/weapons/rotating_disk/rotating_disk.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "framework/core/audio/audio_manager.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(RotatingDisk);

namespace {

constexpr float SCALE_ANIM_INTERVAL = 0.5f; // seconds by which a disk outlives DURATION, so that it can shrink away
constexpr float SCALE_TIME = 0.1f;          // seconds
constexpr float HALF_TURNS_PER_SPEED = 3;   // of the circle, a second
constexpr float DISK_HEIGHT = 1;
constexpr float DISK_SPIN = 0.2f; // seconds for half a turn

} // namespace

void RotatingDisk::Describe(Fields& fields) {
    WeaponController::Describe(fields);
    fields.Bind("rotary", rotary);
}

void RotatingDisk::Update() {
    CheckProjectileLifeTimes(Time::Delta(), SCALE_ANIM_INTERVAL);
}

Routine RotatingDisk::FireCycle() {
    rotary->SetRotation(Math::NO_ROTATION);
    ProjectileGenerator::SetRotation(*rotary, 1 / (weapon->Speed() * HALF_TURNS_PER_SPEED), Math::UP);
    ScaleCircle();
    InitProjectile();

    const float diskScale = weapon->Size() / weapon->Range();
    ScaleProjectiles(0, diskScale, SCALE_TIME);
    co_await Seconds(weapon->Duration());
    ScaleProjectiles(diskScale, 0, SCALE_TIME);
    co_await Seconds(weapon->Cooldown());
}

void RotatingDisk::InitProjectile() {
    for (const Vec3& position : SetProjectilePosition(0, weapon->Range())) {
        ProjectileController& disk = ProjectileGenerator::Instance().GetRotatingDiskProjectile(weapon->Type(), *rotary);
        Register(disk, position + Math::UP * DISK_HEIGHT);
    }
    AudioManager::Sfx().Play("game", "weapon-rotating-disk");
}

// ProjectileGenerator hands out the rotating disks; their set-up lives here, with their owner.
ProjectileController& ProjectileGenerator::GetRotatingDiskProjectile(WeaponType type, SceneObject& parent) {
    ProjectileController& disk = GetProjectile(type, &parent);
    SetRotation(disk.Object().Child("Rotary"), DISK_SPIN, Math::UP);
    return disk;
}
