// A tween changes something over time. It starts as soon as it is made and is shaped by chaining:
//
//     Tween::Scale(title, 1.1f, 0.15f).Ease(Ease::IN_OUT_SINE).Yoyo().Forever().RealTime();
//     pulse = Tween::Sequence(*this).Wait(1).Then(Tween::Scale(icon, 1.1f, 0.2f)).Call([this] { Flash(); });
//
// Unless told otherwise it runs once, in game time, eased OUT_QUAD, from the value that it finds when its delay is
// over. It ends quietly when its target is destroyed, and goes on while the target is merely inactive. Of two tweens
// on one value the newer wins. `Tween` is a handle: dropping it stops nothing, and every call on an empty or ended
// one is harmless, so `fade.Kill()` needs no test.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tweens/ease.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Body;
class CanvasGroup;
class Curve;
class Graphic;
class Material;
class RectTransform;
class SceneObject;
class TweenMotion;
class TweenTrack;

enum class Axis { X, Y, Z };

// How a rotation tween reads its angles.
enum class Turn {
    SHORTEST, // to those angles, by at most 180 degrees about each axis
    EXACT,    // to those angles as written: from 0 to 720 is two full turns
    RELATIVE, // by those angles, about the object's own axes
};

class Tween final {
public:
    using Callback = std::function<void()>;
    template <typename T>
    using Setter = std::function<void(T)>;

    Tween() = default;

    // Any value. `owner`, an object or a component, is the target: the setter is never called once that is gone.
    static Tween Value(const Referable& owner, float from, float to, float seconds, Setter<float> set);
    static Tween Value(const Referable& owner, Vec2 from, Vec2 to, float seconds, Setter<Vec2> set);
    static Tween Value(const Referable& owner, Vec3 from, Vec3 to, float seconds, Setter<Vec3> set);
    static Tween Value(const Referable& owner, Color from, Color to, float seconds, Setter<Color> set);
    // Calls `then` after a while.
    static Tween Timer(const Referable& owner, float seconds, Callback then = {});

    // Transforms; the object is the target. Angles are Euler degrees.
    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween Move(SceneObject& object, Axis axis, float to, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveLocal(SceneObject& object, Axis axis, float to, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, Axis axis, float to, float seconds);
    static Tween Rotate(SceneObject& object, Vec3 angles, float seconds, Turn turn = Turn::SHORTEST);
    static Tween Rotate(SceneObject& object, Quat to, float seconds);
    static Tween RotateLocal(SceneObject& object, Vec3 angles, float seconds, Turn turn = Turn::SHORTEST);
    // Turns the object's +z toward a point of the world.
    static Tween LookAt(SceneObject& object, Vec3 point, float seconds);
    // One arc to a point of the world, `height` above the straight line at its middle. Also right for a body in flight.
    static Tween Jump(SceneObject& object, Vec3 to, float height, float seconds);
    // Along a Catmull-Rom curve from the object's local position through local points, at an even speed.
    static Tween PathLocal(SceneObject& object, std::vector<Vec3> points, float seconds);
    // Adds `punch` to the scale and springs back. `vibrato` is swings a second; `elasticity` (0..1) is how far they
    // reach to the other side.
    static Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    // Rocks about z by `degrees`, `vibrato` swings a second, each off by up to `randomness` (0..180), and ends at rest.
    static Tween ShakeRotation(SceneObject& object, float degrees, float seconds, int vibrato, float randomness);

    // Carries a body as far as `to` is from where it is now, on top of its velocity; walls and other solids still stop
    // it. The body's object is the target.
    static Tween MoveBody(Body& body, Vec3 to, float seconds);

    // The canvas. A group or graphic is its own target; a rectangle's object is the target of the rectangle's tweens.
    static Tween Fade(CanvasGroup& group, float alpha, float seconds);
    static Tween Fade(Graphic& graphic, float alpha, float seconds);
    static Tween Tint(Graphic& graphic, Color to, float seconds);
    static Tween Fill(Graphic& graphic, float amount, float seconds);
    static Tween MoveAnchored(RectTransform& rect, Vec2 to, float seconds);
    static Tween MoveAnchored(RectTransform& rect, Axis axis, float to, float seconds);
    static Tween SizeDelta(RectTransform& rect, Vec2 to, float seconds);

    // A material's number or colour, by property name ("_Exposure"). A material is no target, so `owner` stands in.
    static Tween MaterialFloat(const Referable& owner, std::shared_ptr<Material> material, std::string property,
                               float to, float seconds);
    static Tween MaterialColor(const Referable& owner, std::shared_ptr<Material> material, std::string property,
                               Color to, float seconds);

    // An empty sequence, to be filled by Then, With, At, Wait and Call. Its members follow its clock and its loops, and
    // belong to it: KillAll(owner) ends them, KillAll of their own targets does not.
    static Tween Sequence(const Referable& owner);
    Tween Then(const Tween& member) const;              // after everything so far
    Tween With(const Tween& member) const;              // together with the member of the last Then
    Tween At(float seconds, const Tween& member) const; // that long after the sequence's start
    Tween Wait(float seconds) const;
    Tween Call(Callback callback) const;
    Tween CallAt(float seconds, Callback callback) const;

    // `strength` is the overshoot of the BACK eases and the amplitude of the ELASTIC ones.
    Tween Ease(::Ease ease, std::optional<float> strength = {}) const;
    Tween Ease(const Curve& curve) const;
    Tween Linear() const { return Ease(::Ease::LINEAR); }
    Tween Delay(float seconds) const; // before the first loop only
    Tween RealTime() const;           // ignores the time scale
    Tween Relative() const;           // `to` is added to the start value
    Tween Loops(int count) const;     // each from the start again; a negative count is Forever
    Tween Forever() const;
    Tween Yoyo() const;        // every second loop runs backward
    Tween Incremental() const; // every loop goes on from where the last one ended
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    // True until it has completed or been killed, paused or not.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    // Plays it again from its first values, delay included. Only while it is active.
    void Restart() const;
    // Starts a Move, MoveLocal or Scale anew from where it is now. May be called from OnUpdate.
    void Retarget(Vec3 to, float seconds) const;
    // Ends it where it is, without callbacks.
    void Kill() const;
    // Jumps to its end (an endless one: the end of this loop) and runs its callbacks.
    void Complete() const;

    // An object and each of its components are separate targets.
    static void KillAll(const Referable& target);
    static void CompleteAll(const Referable& target);

    // Makes room for this many tweens at once; more are still possible.
    static void Reserve(int count);
    // The frame loop's call.
    static void AdvanceAll(float gameSeconds, float realSeconds);

    // Plays a motion of your own making; see tween_motion.h.
    static Tween Play(const Referable& target, float seconds, std::unique_ptr<TweenMotion> motion);
    // The same, with the motion kept in one allocation with the tween's own state, so that the frame's walk over the
    // tweens finds both together.
    template <std::derived_from<TweenMotion> Motion>
    static Tween Play(const Referable& target, float seconds, Motion motion);

private:
    static Tween Start(const Referable& target, const std::shared_ptr<TweenTrack>& track);
    explicit Tween(const std::shared_ptr<TweenTrack>& track) : track(track), shared(track.get()) {}
    template <typename Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenTrack> track;
    // The track itself while `track` has not expired: a crowd asks every step, and a lock would cost each time.
    TweenTrack* shared = nullptr;
};
