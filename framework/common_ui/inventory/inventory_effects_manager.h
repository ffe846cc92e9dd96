// Flies rewards to their counters as particles. A gem effect is a particle system and the force field that draws its
// particles; a small pool of such pairs lets several bursts fly at once. Every gem particle that reaches the gem
// counter's point (the position of "GemForceFields") is removed and announced with Events::UI::GemParticleAbsorbed.
// The key particles are absorbed at "KeyForceField" in the same way, silently; nothing here emits them.
//
//     <Object name="InventoryEffects"><InventoryEffectsManager/>
//       <Object name="GemParticleSystems"><ParticleSystem name="Gems" effect="ui-gem-fly" .../></Object>
//       <Object name="GemForceFields" position="..."><ForceField name="Field"/></Object>
//       <ParticleSystem name="KeyParticles" .../><ForceField name="KeyForceField"/>
//     </Object>
#pragma once

#include "engine/assets/data_node.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <functional>
#include <utility>
#include <vector>

class ForceField;
class ParticleSystem;

class InventoryEffectsManager final : public Component, public Singleton<InventoryEffectsManager> {
public:
    static constexpr int GEM_PARTICLE_SYSTEMS_POOL_SIZE = 3;
    // What the absorbing passes read in a frame: the templates may allow no more.
    static constexpr int MAX_GEM_PARTICLES = 300;
    static constexpr int MAX_KEY_PARTICLES = 10;

    using GemEffect = std::pair<Ref<ParticleSystem>, Ref<ForceField>>;

    void Describe(Fields& fields) override;

    // Flies that many gems from a world position to the gem counter, and returns at once.
    void AddGems(Vec3 position, int particleCount);
    // Empties the prepared gem systems and the key system at once.
    void Clear();
    // The point of the interface that covers what the main camera shows at that world position.
    static Vec2 WorldToUi(Vec3 worldPosition);

    int GetGemEffectCount() const { return gemEffectCount; }
    int GetAvailableGemEffectCount() const { return static_cast<int>(availableGemEffects.size()); }

private:
    void OnCreate() override;
    void Start() override;
    void InitGemParticleSystems();
    void InitNewGemEffect(ParticleSystem& particleSystem, ForceField& forceField);
    GemEffect GetNextAvailableGemEffect();
    Routine EmitGems(Vec3 position, int particleCount, GemEffect effect);
    Routine UpdateGemParticlesGravity(GemEffect effect);
    // The point is read every frame, so that it follows the layout of the screen.
    Routine UpdateGemParticlesDeath(Ref<ParticleSystem> particleSystem, Ref<SceneObject> point);
    Routine UpdateKeyParticlesDeath(Ref<ParticleSystem> particleSystem, Ref<SceneObject> point);

    DataPlace place;        // where the scene wrote the manager, for refusing its templates
    bool usable = false;    // the templates are within the limits
    int gemEffectCount = 0; // pairs made so far
    Ref<SceneObject> gemParticleSystemsParent;
    std::vector<Ref<ParticleSystem>> gemParticleSystems;
    Ref<SceneObject> gemForceFieldsParent;
    std::vector<Ref<ForceField>> gemForceFields;
    Ref<SceneObject> gemParticleSystemTemplate;
    Ref<SceneObject> gemParticleSystemForceFieldTemplate;
    std::vector<GemEffect> availableGemEffects; // idle, oldest first
    Ref<ParticleSystem> keyEffect;
    Ref<ForceField> keyForceField;
};
