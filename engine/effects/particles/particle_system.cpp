/*
 * Simulates the particles of one effect and turns them into quads, for the sprite pass or for a
 * graphic on the canvas. Each late update ages and moves the living, erases the dead and only then
 * bears new ones, so a newborn first moves a frame later. Particles refer to their emitter by
 * index, and `owed` runs parallel to the effect's emitters, so both must be reset whenever the
 * effect is replaced.
 */
#include "engine/effects/particles/particle_system.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"
#include "engine/core/random.h"
#include "engine/effects/particles/canvas_particles.h"
#include "engine/effects/particles/force_field.h"
#include "engine/effects/sprites/sprite_pass.h"
#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float GROUND_FRICTION = 0.6f; // share of its level speed that a bouncing particle keeps
// Nearly a whole particle, so that a slow emitter does not start with a pause.
constexpr float FIRST_DEBT = 0.999f;

AppStatic<RandomStream> stream;

struct Launch {
    Vec3 position;
    Vec3 direction;
};

// In the canvas, round volumes are discs and rings that face the viewer.
Vec3 DrawOutward(EmitterVolume volume, bool onCanvas) {
    if (!onCanvas && volume != EmitterVolume::DISC && volume != EmitterVolume::RING) return stream->OnUnitSphere();
    const Vec3 heading = Math::Heading(stream->Range(0.0f, 360.0f));
    // The heading lies level, in x and z. On the canvas its z becomes y, which stands the circle
    // upright.
    return onCanvas ? Vec3(heading.x, heading.z, 0) : heading;
}

Vec3 DrawInCone(Vec3 axis, float degrees, bool onCanvas) {
    const Vec2 stray = stream->InsideUnitCircle() * degrees;
    // On the canvas the axis only turns within the plane, so one component of the stray is enough.
    if (onCanvas) return Math::AngleAxis(stray.x, Math::FORWARD) * Math::Normalized(axis);
    // Crossing with the axis it leans on less avoids a zero product: straight up is crossed with
    // RIGHT, not UP.
    const Vec3 side = Math::Normalized(glm::cross(axis, std::abs(axis.x) < std::abs(axis.y) ? Math::RIGHT : Math::UP));
    // Applied from right to left: the axis is tilted by the stray, then swung round its old
    // direction so that it can lean any way.
    return Math::AngleAxis(stream->Range(0.0f, 360.0f), Math::Normalized(axis)) *
           Math::AngleAxis(glm::length(stray), side) * Math::Normalized(axis);
}

Launch DrawLaunch(const Emitter& emitter, bool onCanvas) {
    const Vec3 outward = DrawOutward(emitter.volume, onCanvas);
    Vec3 place = outward * emitter.radius;
    if (emitter.volume == EmitterVolume::BOX) {
        place = emitter.box * (Vec3{stream->Value(), stream->Value(), stream->Value()} - 0.5f);
    } else if (emitter.volume == EmitterVolume::SPHERE || emitter.volume == EmitterVolume::DISC) {
        // The root spreads points evenly over a disc: a draw of 0.25 lands at half the radius,
        // which encloses a quarter of the area.
        place *= std::sqrt(stream->Value());
    }
    return {emitter.offset + place,
            emitter.direction ? DrawInCone(*emitter.direction, emitter.cone, onCanvas) : outward};
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    if (std::string name; fields.Reference("effect", name, "effect")) SetEffect(Effect::Get(name));
    // Must come after the effect, since SetEffect overwrites the color with the effect's own.
    fields("color", color);
    fields("effectScale", effectScale);
    fields("maxParticles", maxParticles);
    fields("playOnEnable", playOnEnable);
    fields("realTime", realTime);
    fields("forceFields", forceFields);
    fields.Action("Play", this, &ParticleSystem::Play);
    fields.Action("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnCreate() {
    onCanvas = Object().Find<RectTransform>() != nullptr;
    realTime |= onCanvas;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (!playOnEnable) return;
    Clear();
    Play();
}

void ParticleSystem::Start() {
    if (onCanvas) Object().Add<CanvasParticles>().system = this;
}

void ParticleSystem::SetEffect(std::shared_ptr<const Effect> value) {
    effect = std::move(value);
    color = effect->color;
    owed.assign(effect->emitters.size(), FIRST_DEBT);
    // The live particles hold indices into the emitters that have just been replaced.
    Clear();
}

void ParticleSystem::Play() {
    emitting = true;
    clock = 0;
    // Without this, an object moved between two plays would leave a trail of perUnit particles
    // across the gap.
    lastPosition.reset();
    std::ranges::fill(owed, FIRST_DEBT);
}

void ParticleSystem::SetEmissionRate(float perSecond) {
    const auto first = std::ranges::find_if(effect->emitters, [](const Emitter& emitter) { return emitter.rate > 0; });
    // If the first rate is 20, asking for 50 gives a factor of 2.5, and another emitter's 8
    // becomes 20. An effect without rates is left as it is.
    if (first != effect->emitters.end()) rateFactor = perSecond / first->rate;
}

void ParticleSystem::Emit(int count) {
    for (int emitter = 0; emitter < std::ssize(owed); ++emitter) {
        for (int i = 0; i < count; ++i) Bear(emitter, Vec3(0));
    }
}

void ParticleSystem::LateUpdate() {
    const float seconds = std::min(realTime ? Time::UnscaledDelta() : Time::Delta(), Time::MAX_FRAME);
    for (Particle& particle : particles) Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    // While time stands still lastPosition is not updated either, so distance covered meanwhile
    // counts once time runs again.
    if (emitting && seconds > 0) RunEmitters(seconds);
}

void ParticleSystem::RunEmitters(float seconds) {
    const Vec3 position = Object().DrawPosition();
    const Vec3 way = lastPosition.value_or(position) - position;
    float lastDelay = 0;
    for (int emitter = 0; emitter < std::ssize(owed); ++emitter) {
        const Emitter& settings = effect->emitters[emitter];
        const int count = CountDue(emitter, seconds, glm::length(way));
        // Spreads the births back along the way: four get lags of 0, 1/4, 1/2 and 3/4 of it. The
        // full way is left out, being where the previous frame's first was born.
        for (int i = 0; i < count; ++i) Bear(emitter, settings.perUnit > 0 ? way * (float(i) / float(count)) : Vec3(0));
        lastDelay = std::max(lastDelay, settings.delay);
    }
    lastPosition = position;
    clock += seconds;
    // The comparison includes equality because a clock that lands exactly on the last delay has
    // not fired that burst yet; it is due in the next frame.
    emitting = effect->loops || clock <= lastDelay + effect->duration;
}

int ParticleSystem::CountDue(int emitter, float seconds, float distance) {
    const Emitter& settings = effect->emitters[emitter];
    // The frame's start and end in the emitter's own time, which begins after its delay.
    const float from = clock - settings.delay;
    const float to = clock + seconds - settings.delay;
    if (to <= 0) return 0;

    const bool repeats = effect->loops && effect->duration > 0;
    // The first burst falls in the one frame that starts at or before 0 and ends after it. Repeats
    // fire on crossing a multiple of the duration: with 2 seconds, 1.9 to 2.1 rounds up to 1 and
    // 2. A frame ending exactly on 2 leaves the burst to the next, so it is neither lost nor
    // doubled.
    const bool bursts = from <= 0 || (repeats && std::ceil(from / effect->duration) < std::ceil(to / effect->duration));
    // Only the part of the frame inside the play counts: 0.9 to 1.1 with a duration of 1 gives
    // 0.1. After the end it is negative and adds nothing.
    const float running = (effect->loops ? to : std::min(to, effect->duration)) - std::max(from, 0.0f);
    if (running > 0) owed[emitter] += settings.rate * rateFactor * running + settings.perUnit * distance;
    // A rate of 10 over 0.05 seconds adds 0.5, so the first frame goes from 0.999 to 1.499, bears
    // one and carries 0.499.
    const float due = std::floor(owed[emitter]);
    owed[emitter] -= due;
    // Capped while still a float, because converting a value beyond the range of int is undefined.
    return int(std::min(due + (bursts ? settings.burst : 0), float(maxParticles)));
}

void ParticleSystem::Bear(int emitter, Vec3 lag) {
    // A birth refused here is dropped for good, as CountDue has already taken it off what is owed.
    if (ParticleCount() >= maxParticles) return;
    const Emitter& settings = effect->emitters[emitter];
    const SceneObject& object = Object();
    const Launch launch = DrawLaunch(settings, onCanvas);
    const Quat turn = settings.follows ? Math::NO_ROTATION : object.Rotation();

    Particle& particle = particles.emplace_back();
    particle.emitter = emitter;
    // A follower leaves out the object's scale, as it does its turn and position, because QuadOf
    // applies them when drawing. Taking them here as well would count them twice.
    particle.scale = settings.scale * effectScale * (settings.follows ? 1 : object.WorldScale().x);
    particle.position =
        turn * launch.position * particle.scale + (settings.follows ? Vec3(0) : object.DrawPosition() + lag);
    particle.velocity = turn * launch.direction * settings.speed.Draw(*stream) * particle.scale;
    // Added after the turn, so a tilted object still sends particles up the world's y, unless the
    // emitter follows.
    particle.velocity.y += settings.rise.Draw(*stream) * particle.scale;
    particle.lifetime = particle.remainingLifetime = startLifetime ? *startLifetime : settings.life.Draw(*stream);
    particle.size = settings.size.Draw(*stream);
    particle.angle = settings.angle.Draw(*stream) + startRotation.value_or(0);
    particle.spin = settings.spin.Draw(*stream);
    particle.forward = object.Forward();
    // A palette outranks the tint set by an inclusion, which outranks the system's color.
    particle.tint = settings.palette.empty() ? settings.tint.value_or(color)
                                             : settings.palette[stream->Range(0, int(settings.palette.size()))];
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    const Emitter& settings = effect->emitters[particle.emitter];
    particle.remainingLifetime -= seconds;
    particle.velocity.y -= settings.gravity * particle.scale * seconds;
    particle.velocity /= 1 + settings.drag * seconds;
    for (const Ref<ForceField>& field : forceFields) {
        // Fields work on world positions, while a follower's position is in its object's space.
        if (!field || !field->IsActiveAndEnabled() || settings.follows) continue;
        particle.velocity = field->Steer(particle.position, particle.velocity, particle.Age(), seconds);
    }
    particle.position += particle.velocity * seconds;

    if (settings.orbit != 0) {
        const Vec3 centre = settings.follows ? Vec3(0) : Object().DrawPosition();
        const Quat turn = Math::AngleAxis(settings.orbit * seconds, onCanvas ? -Math::FORWARD : Math::UP);
        particle.position = centre + turn * (particle.position - centre);
        // The velocity turns along with the position, so outward motion stays outward and the path
        // becomes a spiral.
        particle.velocity = turn * particle.velocity;
    }
    // A velocity of (5, -4, 0) with a bounce of 0.5 becomes (3, 2, 0). Testing for a fall keeps a
    // particle that is already rising from being turned down again. For a follower, 0 is the
    // object's own height.
    if (settings.bounce > 0 && particle.position.y < 0 && particle.velocity.y < 0) {
        particle.position.y = 0;
        particle.velocity *= Vec3(GROUND_FRICTION, -settings.bounce, GROUND_FRICTION);
    }
}

SpriteQuad ParticleSystem::QuadOf(const Particle& particle, const ViewAxes& view) const {
    const Emitter& settings = effect->emitters[particle.emitter];
    const SceneObject& object = Object();
    const float seconds = particle.Age();
    const float age = seconds / particle.lifetime;

    SpriteQuad quad{
        .centre = particle.position, .color = settings.ColorAt(age, particle.tint), .erosion = settings.ErosionAt(age)};
    Vec2 shown = Vec2(1, settings.aspect) * (particle.size * particle.scale * settings.GrowthAt(age));
    // The cosine runs between 1 and -1, so the length shrinks to nothing and returns mirrored,
    // like a flipping card.
    if (settings.tumble > 0) shown.y *= std::cos(seconds * settings.tumble * 2 * Math::PI + particle.angle);
    Vec3 direction = settings.facing == Facing::VELOCITY ? particle.velocity : particle.forward;
    if (settings.follows) {
        // Uses the object's present pose, so followers move, turn and grow with it even after
        // birth.
        quad.centre = object.DrawPosition() + object.Rotation() * particle.position * object.WorldScale().x;
        shown *= object.WorldScale().x;
        direction = object.Rotation() * (settings.facing == Facing::VELOCITY ? particle.velocity : Math::FORWARD);
    }
    if (startRotation && settings.facing == Facing::GROUND) direction = Math::FORWARD;

    const Facing facing = onCanvas && settings.facing == Facing::GROUND ? Facing::CAMERA : settings.facing;
    quad.Orient(view, facing, direction, particle.angle + particle.spin * seconds + settings.sweep * age, shown);
    quad.Pivot(settings.pivot);
    return quad;
}

void ParticleSystem::ForEachQuad(const ViewAxes& view,
                                 const std::function<void(const SpriteLook&, const SpriteQuad&)>& visit) const {
    // One round over the particles for each emitter makes the emitters' order the drawing order;
    // within an emitter, older particles come first.
    for (int emitter = 0; emitter < std::ssize(owed); ++emitter) {
        for (const Particle& particle : particles) {
            // Callers can change particles in place, so one may have run out before the next
            // update erases it.
            if (particle.emitter != emitter || particle.remainingLifetime <= 0) continue;
            visit(effect->emitters[emitter].look, QuadOf(particle, view));
        }
    }
}

void ParticleSystem::Submit(RenderView& view) {
    // On the canvas, the CanvasParticles added in Start draws them instead.
    if (onCanvas || particles.empty()) return;
    SpritePass& pass = view.Pass<SpritePass>();
    ForEachQuad({view.right, view.up},
                [&pass](const SpriteLook& look, const SpriteQuad& quad) { pass.Add(look, quad); });
}
