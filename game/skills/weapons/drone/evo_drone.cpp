/*
 * Runs a laser routine beside the base bombing: FireCycle starts FireLaser without waiting for it,
 * then waits for the bombs. The beams are children of the eyes, which is how RecycleBeams finds
 * them.
 */
#include "game/skills/weapons/drone/evo_drone.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/logging/v_debug.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/weapons/drone/evo_drone_laser_projectile.h"

REGISTER_COMPONENT(EvoDrone);

void EvoDrone::Init(std::shared_ptr<Weapon> served) {
    Drone::Init(std::move(served));
    // The eyes are parts of the model, which exists only after the base Init.
    rightEye = model->Child("RightEyePosition");
    leftEye = model->Child("LeftEyePosition");
}

void EvoDrone::Destroy() {
    // The beams go back first, before the base recycles the drone that carries them.
    RecycleBeams();
    Drone::Destroy();
}

Routine EvoDrone::FireCycle() {
    model->SetActive(true);
    lasers.Stop();
    lasers = StartRoutine(FireLaser());
    co_await Drone::FireCycle();
}

// The first volley opens the bombing, and the last one closes it.
Routine EvoDrone::FireLaser() {
    // Four volleys have three gaps: a DURATION of 6 seconds fires at 0, 2, 4 and 6.
    float delay = weapon->Duration() / (LASER_PROJECTILE_COUNT - 1);
    // LIFE_TIME is 1.325 seconds, so a DURATION of 3 gives a gap of 1, which is raised, and the
    // last volley comes at 3.975.
    if (delay < EvoDroneLaserProjectile::LIFE_TIME) {
        VDebug::LogError("Invalid input");
        delay = EvoDroneLaserProjectile::LIFE_TIME;
    }
    for (int volley = 0; volley < LASER_PROJECTILE_COUNT; ++volley) {
        if (IsPlaying()) SetLaserProjectiles();
        co_await Seconds(delay);
    }
}

void EvoDrone::SetLaserProjectiles() {
    RecycleBeams();
    LevelPool& pool = LevelPool::Instance();
    pool.GetDroneLaserProjectile(rightEye.Get()).Get<EvoDroneLaserProjectile>().Init(*this, 1);
    pool.GetDroneLaserProjectile(leftEye.Get()).Get<EvoDroneLaserProjectile>().Init(*this, -1);
    AudioManager::Sfx().Play("game", "drone-laser");
}

void EvoDrone::RecycleBeams() const {
    LevelController::RecycleAllChildren(*rightEye);
    LevelController::RecycleAllChildren(*leftEye);
}
