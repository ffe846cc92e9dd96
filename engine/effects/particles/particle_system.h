// Plays an effect at its object, which also turns and scales it:
//
//     <ParticleSystem effect="explosion" color="#b06cff" effectScale="1.5"/>
//
// A play bears its first particles late in the frame, so the object may still be placed and set up after it has been
// enabled. On an object of the canvas it works in canvas units and real time, and is drawn in its sibling order.
// Particles draw from a random stream of their own, and live and die whether or not anything is drawn.
#pragma once

#include "engine/effects/particles/effect.h"
#include "engine/effects/particles/particle.h"
#include "engine/effects/sprites/sprite_quad.h"
#include "engine/render/drawable.h"

#include <functional>

class ForceField;

class ParticleSystem final : public Drawable {
public:
    // Starts the effect from its beginning; live particles stay.
    void Play();
    // Bears no more; live particles stay.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    // Bears that many particles from every emitter at once, whether it plays or not.
    void Emit(int count);
    // Whether it still bears or shows anything.
    bool IsPlaying() const { return emitting || !particles.empty(); }

    // Clears it, and takes the effect's own tint.
    void SetEffect(std::shared_ptr<const Effect> value);

    // These hold for particles yet to be born.
    void SetStartColor(Color tint) { color = tint; }
    void SetStartLifetime(float seconds) { startLifetime = seconds; }
    // Degrees clockwise, added to the emitters' own. On the ground it is a yaw in the world, whatever the object's.
    void SetStartRotation(float degrees) { startRotation = degrees; }
    // Particles a second for the first emitter that has a rate; the others keep in proportion.
    void SetEmissionRate(float perSecond);

    // The live particles, which may be changed in place. The view lasts until the next emission or frame.
    std::span<Particle> Particles() { return particles; }
    int ParticleCount() const { return int(particles.size()); }

    // Visits the particles in drawing order.
    void ForEachQuad(const ViewAxes& view,
                     const std::function<void(const SpriteLook&, const SpriteQuad&)>& visit) const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void Submit(RenderView& view) override;

    std::vector<Ref<ForceField>> forceFields;
    int maxParticles = 300;
    bool playOnEnable = true; // if so, enabling also clears it
    bool realTime = false;

private:
    void RunEmitters(float seconds);
    int CountDue(int emitter, float seconds, float distance);
    // `lag` leads from the object back to where on its way the particle was born.
    void Bear(int emitter, Vec3 lag);
    void Move(Particle& particle, float seconds) const;
    SpriteQuad QuadOf(const Particle& particle, const ViewAxes& view) const;

    std::shared_ptr<const Effect> effect = std::make_shared<Effect>();
    Color color;
    float effectScale = 1;
    float rateFactor = 1;
    std::optional<float> startLifetime;
    std::optional<float> startRotation;
    bool onCanvas = false;

    std::vector<Particle> particles;
    std::vector<float> owed; // by emitter: the fraction of a particle that is carried to the next frame
    bool emitting = false;
    float clock = 0; // seconds since the play began
    std::optional<Vec3> lastPosition;
};
