/*
 * Flies gems and keys to their counters as particles. Gem effects are pairs of a particle system
 * and a force field, held in a pool. AddGems takes a pair, one routine emits the gems in small
 * batches, and another returns the pair once its particles are gone. A separate routine for each
 * pair runs all the time, removes the gems that arrive and raises an event for each. Keys use a
 * single fixed pair and raise no event.
 */
#include "framework/common_ui/inventory/inventory_effects_manager.h"

#include "engine/assets/fields.h"
#include "engine/effects/particles/force_field.h"
#include "engine/effects/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/ui/ui.h"

#include <algorithm>
#include <cmath>

namespace {

// At 2 gems every 0.03 seconds, 75 gems leave in 38 batches with 37 pauses, about 1.11 seconds.
constexpr int GEM_EMIT_STEP = 2;
constexpr float GEM_EMIT_INTERVAL = 0.03f;   // real seconds
constexpr float FORCE_FIELD_DELAY = 0.5f;    // real seconds before the field may let its pair go
constexpr float GEM_FLIGHT_MIN_TIME = 2;     // real seconds after that
constexpr float ABSORB_DISTANCE = 1;         // interface world units, across the screen
constexpr float KEY_ABSORB_HEIGHT_SLACK = 1; // a key this little below the point is in

// Depth is ignored, so a particle in front of or behind the point still counts as near.
bool IsNear(Vec3 particle, Vec3 target) {
    return std::hypot(target.x - particle.x, target.y - particle.y) <= ABSORB_DISTANCE;
}

// Removes the live particles, up to `limit`, that `absorbed` accepts, and tells how many it removed.
template <class Absorbed>
int Absorb(ParticleSystem& particleSystem, int limit, Absorbed absorbed) {
    int count = 0;
    const std::span<Particle> particles = particleSystem.Particles();
    // The limit bounds the particles looked at, not just those removed: one beyond it would not be
    // seen in this pass. OnCreate therefore refuses systems that allow more.
    for (Particle& particle : particles.first(std::min<size_t>(particles.size(), limit))) {
        // A particle already at zero may still be in the span, and must not be counted a second
        // time.
        if (particle.remainingLifetime <= 0 || !absorbed(particle.position)) continue;
        // Ending the lifetime rather than erasing the particle leaves the span intact during the
        // loop.
        particle.remainingLifetime = 0;
        ++count;
    }
    return count;
}

} // namespace

REGISTER_COMPONENT(InventoryEffectsManager);

void InventoryEffectsManager::Describe(Fields& fields) {
    // Kept so that OnCreate can report a bad limit with the place in the scene data.
    if (fields.IsLoading()) place = fields.Place();
}

void InventoryEffectsManager::OnCreate() {
    const auto limit = [&](const SceneObject& holder, int most) {
        const ParticleSystem* particles = holder.FindInChildren<ParticleSystem>();
        if (particles && particles->maxParticles > most)
            place.Fail(holder.Name() + " allows " + std::to_string(particles->maxParticles) +
                       " particles, more than the " + std::to_string(most) + " that are absorbed");
    };
    // Only the first gem system needs the check, as it is the template that the pool is cloned
    // from.
    limit(Object().Child("GemParticleSystems").Child(0), MAX_GEM_PARTICLES);
    limit(Object().Child("KeyParticles"), MAX_KEY_PARTICLES);
    // Set last, after both checks; until then Start and AddGems do nothing.
    usable = true;
}

void InventoryEffectsManager::Start() {
    if (!usable) return;
    EventManager::AddListener<Events::Core::End>(this, &InventoryEffectsManager::Clear);
    InitGemParticleSystems();
    keyEffect = Object().Get<ParticleSystem>("KeyParticles");
    keyForceField = Object().Get<ForceField>("KeyForceField");
    StartRoutine(UpdateKeyParticlesDeath(keyEffect, keyForceField->Object()));
}

void InventoryEffectsManager::InitGemParticleSystems() {
    gemParticleSystemsParent = Object().Child("GemParticleSystems");
    gemForceFieldsParent = Object().Child("GemForceFields");
    gemParticleSystemTemplate = gemParticleSystemsParent->Child(0);
    gemParticleSystemForceFieldTemplate = gemForceFieldsParent->Child(0);
    // The templates are themselves the first pair, so the copies start at 1.
    for (int copy = 1; copy < GEM_PARTICLE_SYSTEMS_POOL_SIZE; ++copy) {
        gemParticleSystemTemplate->Clone(gemParticleSystemsParent.Get());
        gemParticleSystemForceFieldTemplate->Clone(gemForceFieldsParent.Get());
    }
    // Systems and fields are paired by child index, so both parents must hold their children in
    // the same order and number.
    for (int i = 0; i < gemParticleSystemsParent->ChildCount(); ++i) {
        auto& particleSystem = gemParticleSystemsParent->Child(i).Get<ParticleSystem>();
        auto& forceField = gemForceFieldsParent->Child(i).Get<ForceField>();
        gemParticleSystems.emplace_back(particleSystem);
        gemForceFields.emplace_back(forceField);
        // Each system feels only its own field, which keeps flights that overlap independent.
        particleSystem.forceFields = {forceField};
        InitNewGemEffect(particleSystem, forceField);
    }
}

void InventoryEffectsManager::InitNewGemEffect(ParticleSystem& particleSystem, ForceField& forceField) {
    ++gemEffectCount;
    availableGemEffects.emplace_back(particleSystem, forceField);
    particleSystem.Object().SetActive(false);
    forceField.Object().SetActive(false);
    // Started once per pair and never per flight; a second routine on the same system would be
    // redundant. The gems are absorbed at the fields' common parent, not at the pair's own field.
    StartRoutine(UpdateGemParticlesDeath(particleSystem, gemForceFieldsParent));
}

InventoryEffectsManager::GemEffect InventoryEffectsManager::GetNextAvailableGemEffect() {
    GemEffect effect;
    if (!availableGemEffects.empty()) {
        // Pairs are taken from the front and returned to the back, so the one that has rested
        // longest goes first.
        effect = availableGemEffects.front();
        availableGemEffects.erase(availableGemEffects.begin());
    } else {
        // Every pair is in flight: a new one joins the pool for good, though Clear does not reach it.
        auto& particleSystem = gemParticleSystemTemplate->Clone(gemParticleSystemsParent.Get()).Get<ParticleSystem>();
        auto& forceField = gemParticleSystemForceFieldTemplate->Clone(gemForceFieldsParent.Get()).Get<ForceField>();
        particleSystem.forceFields = {forceField};
        ++gemEffectCount;
        StartRoutine(UpdateGemParticlesDeath(particleSystem, gemForceFieldsParent));
        // The new pair goes straight into use; UpdateGemParticlesGravity adds it to the available
        // ones when its flight ends.
        effect = {particleSystem, forceField};
    }
    effect.first->Object().SetActive(true);
    effect.second->Object().SetActive(true);
    return effect;
}

void InventoryEffectsManager::AddGems(Vec3 position, int particleCount) {
    if (!usable) return;
    // Each call gets a pair of its own, so bursts from different places do not move each other's
    // emitter. A count of 0 emits nothing and is silent, but still holds its pair for the minimum
    // time.
    const GemEffect effect = GetNextAvailableGemEffect();
    StartRoutine(EmitGems(position, particleCount, effect));
    StartRoutine(UpdateGemParticlesGravity(effect));
    if (particleCount > 0) AudioManager::Sfx().Play("gem-fly");
}

void InventoryEffectsManager::Clear() {
    // Gems removed here raise no absorbed event, since only the death routine does that.
    for (const Ref<ParticleSystem>& particleSystem : gemParticleSystems)
        if (particleSystem) particleSystem->Clear();
    if (keyEffect) keyEffect->Clear();
}

Routine InventoryEffectsManager::EmitGems(Vec3 position, int particleCount, GemEffect effect) {
    ParticleSystem& particleSystem = *effect.first;
    for (int left = particleCount; left > 0;) {
        SceneObject& emitter = particleSystem.Object();
        // The emitter is placed before each batch and keeps its own depth; only x and y come from
        // the caller.
        emitter.SetPosition({position.x, position.y, emitter.Position().z});
        const int count = std::min(GEM_EMIT_STEP, left);
        particleSystem.Emit(count);
        left -= count;
        if (left == 0) break;
        co_await RealSeconds(GEM_EMIT_INTERVAL);
    }
}

Routine InventoryEffectsManager::UpdateGemParticlesGravity(GemEffect effect) {
    effect.second->Object().SetActive(true);
    co_await RealSeconds(FORCE_FIELD_DELAY);
    // Together the two waits hold the pair for at least 2.5 seconds, so a system that has no
    // particles yet is not taken for a finished one.
    co_await RealSeconds(GEM_FLIGHT_MIN_TIME);
    while (effect.first->ParticleCount() > 0) co_await NextFrame();
    // There is no wait between returning the pair and switching it off, so no other routine can
    // take it in between and have it go dark.
    availableGemEffects.push_back(effect);
    effect.first->Object().SetActive(false);
    effect.second->Object().SetActive(false);
}

Routine InventoryEffectsManager::UpdateGemParticlesDeath(Ref<ParticleSystem> particleSystem, Ref<SceneObject> point) {
    while (particleSystem && point) {
        if (Ui::IsActive(particleSystem->Object())) {
            const Vec3 target = point->Position();
            const int absorbed = Absorb(*particleSystem, MAX_GEM_PARTICLES, [&](Vec3 particle) {
                // A gem level with the point or above it counts however far to the side it is.
                // With the point at height 10, a gem at 10.2 is in, so one that overshoots within
                // a frame is still caught.
                return IsNear(particle, target) || target.y - particle.y <= 0;
            });
            // The events go out after the pass over the particles, so listeners do not run in the
            // middle of it.
            for (int i = 0; i < absorbed; ++i) EventManager::Call<Events::UI::GemParticleAbsorbed>();
        }
        co_await NextFrame();
    }
}

Routine InventoryEffectsManager::UpdateKeyParticlesDeath(Ref<ParticleSystem> particleSystem, Ref<SceneObject> point) {
    while (particleSystem && point) {
        const Vec3 target = point->Position();
        Absorb(*particleSystem, MAX_KEY_PARTICLES, [&](Vec3 particle) {
            // With the point at height 10, a key is in from height 9 upwards, whatever its
            // sideways distance.
            return IsNear(particle, target) || target.y - particle.y <= KEY_ABSORB_HEIGHT_SLACK;
        });
        co_await NextFrame();
    }
}

Vec2 InventoryEffectsManager::WorldToUi(Vec3 worldPosition) {
    const Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("WorldToUi needs a main camera");
    const Vec3 screen = camera->WorldToScreenPoint(worldPosition);
    // Only the screen's x and y are passed on; the depth from the camera plays no part in the
    // interface position.
    const Vec3 ui = Canvas::ScreenToWorld({screen.x, screen.y});
    return {ui.x, ui.y};
}
