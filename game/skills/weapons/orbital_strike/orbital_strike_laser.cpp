#include "game/skills/weapons/orbital_strike/orbital_strike_laser.h"

#include "engine/assets/fields.h"
#include "engine/effects/particles/particle_system.h"
#include "engine/effects/ribbons/beam.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "framework/core/audio/audio_manager.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(OrbitalStrikeLaser);

namespace {

constexpr float BURN_TIME = 0.25f; // seconds at full length
constexpr float PLASMA_RATE = 70;  // particles a second

} // namespace

SceneObject& OrbitalStrikeLaser::Spawn(WeaponType type, Vec3 position, SceneObject& parent) {
    SceneObject& beam = LevelPool::Instance().GetOrbitalStrikeLaser(type, &parent);
    beam.SetPosition(position);
    AudioManager::Sfx().Play("game", "weapon-orbital-strike");
    return beam;
}

void OrbitalStrikeLaser::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields.Bind("laser", laser);
    fields.Bind("plasma", plasma);
}

void OrbitalStrikeLaser::OnStart() {
    laser->start = laser->end = 0;
    plasma->SetEmissionRate(0);
    const auto descend = [this](float Beam::*tip) {
        return Tween::Value(*this, 0.0f, 1.0f, ARRIVE_DELAY, [this, tip](float share) { (*laser).*tip = share; })
            .Ease(Ease::IN_QUAD);
    };
    Tween::Sequence(*this)
        .Then(descend(&Beam::end))
        .Call([this] { plasma->SetEmissionRate(PLASMA_RATE); })
        .Wait(BURN_TIME)
        .Then(descend(&Beam::start))
        .Call([this] { plasma->SetEmissionRate(0); });
}

void OrbitalStrikeLaser::OnRecycle() {
    Tween::KillAll(*this);
}
