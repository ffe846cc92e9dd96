/*
 * Animates the beam of an orbital strike and its plasma with a single tween sequence. OnStart
 * collapses the beam, sends its end down, holds it, and then sends its start after it. Tweens
 * belong to this object, and OnRecycle stops them before it is reused.
 */
#include "game/skills/weapons/orbital_strike/orbital_strike_laser.h"

#include "engine/assets/fields.h"
#include "engine/effects/particles/particle_system.h"
#include "engine/effects/ribbons/beam.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"

REGISTER_COMPONENT(OrbitalStrikeLaser);

namespace {

constexpr float BURN_TIME = 0.25f; // seconds at full length
constexpr float PLASMA_RATE = 70;  // particles a second

void SetParticleSystemActive(ParticleSystem& particles, bool active) {
    particles.SetEmissionRate(active ? PLASMA_RATE : 0);
}

} // namespace

void OrbitalStrikeLaser::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields.Bind("laser", laser);
    fields.Bind("plasma", plasma);
}

void OrbitalStrikeLaser::OnStart() {
    // Equal ends give a beam of no length, whatever an earlier use left in them.
    laser->start = laser->end = 0;
    SetParticleSystemActive(*plasma, false);
    // Builds the same accelerating move for either end of the beam; the member pointer says which
    // one is driven from 0 to 1.
    const auto descend = [this](float Beam::*tip) {
        return Tween::Value(*this, 0.0f, 1.0f, ARRIVE_DELAY, [this, tip](float share) { (*laser).*tip = share; })
            .Ease(Ease::IN_QUAD);
    };
    // Arrival, burning and the tail's fall take 0.25 seconds each, so the beam is gone after 0.75.
    // The plasma emits from 0.25 to 0.75.
    Tween::Sequence(*this)
        .Then(descend(&Beam::end))
        .Call([this] { SetParticleSystemActive(*plasma, true); })
        .Wait(BURN_TIME)
        .Then(descend(&Beam::start))
        .Call([this] { SetParticleSystemActive(*plasma, false); });
}

void OrbitalStrikeLaser::OnRecycle() {
    // The tween callbacks hold `this`, so one left running would go on changing a pooled beam.
    Tween::KillAll(*this);
}
