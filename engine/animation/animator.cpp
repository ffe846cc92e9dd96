/*
 * LateUpdate hands triggers and parameters to the layer players, advances their clocks, passes the
 * swing to the renderer, poses the keyed child objects and raises the clip events last. Model
 * parts go another way: BindTargets or OverrideRotation registers the animator as the renderer's
 * pose source, and Pose then combines clips, overrides and reaching hands on request. Both ways
 * use Blend, which runs from the base layer upward. The controller is shared and only read here;
 * states, values and triggers belong to the animator.
 */
#include "engine/animation/animator.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_renderer.h"
#include "engine/render/models/shape_surface.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

REGISTER_COMPONENT(Animator);

using Animation::NONE;

namespace {

Quat RestRotation(const ModelPart& part) {
    return glm::quat_cast(ModelRotation(part.rotation));
}

// What the swing adds to the part's rest rotation just now.
Quat SwingTurn(const ModelPart& part, Swing swing) {
    // The conjugate of a unit quaternion is its inverse, so this turn times the rest rotation
    // gives PartRotation back.
    return glm::quat_cast(PartRotation(part, swing)) * glm::conjugate(RestRotation(part));
}

// The pose rotation that takes the part's swing away and puts `rotation` in its place.
Quat InPlaceOfSwing(Quat rotation, const ModelPart& part, Swing swing) {
    // Multiplied by the swing turn on its right, the result is `rotation` again, as the two turns
    // cancel.
    return rotation * glm::conjugate(SwingTurn(part, swing));
}

// Whether the part at `index` places the one at `only`: it is that one or lies above it. Any part, without `only`.
bool Places(const Model& model, int index, int only) {
    if (only == NONE) return true;
    // With part 5 below 2 and 2 below 0, `only` = 5 visits 5, 2 and 0: part 2 counts, part 3 does
    // not.
    for (int part = only; part >= 0; part = model.parts[part].parent) {
        if (part == index) return true;
    }
    return false;
}

} // namespace

Animator::Animator() {
    Rewind();
}

void Animator::Describe(Fields& fields) {
    if (std::string id; fields.Reference("controller", id, "animation controller") && !id.empty()) {
        controller = &Animation::Controller::Get(id);
        // Layers and values are laid out by the controller's indices, so they have to be rebuilt
        // whenever it changes.
        Rewind();
    }
    fields("speed", speed);
    fields("unscaledTime", unscaledTime);
}

void Animator::OnCreate() {
    renderer = Object().FindInChildren<ModelRenderer>();
    // A clip without a length asks for the model's rate in every frame, so the renderer tells of a new model instead.
    if (renderer && renderer->SetModelWatcher(*this)) {
        watchesModel = true;
        OnModelChanged(renderer->GetModel());
    }
    BindTargets();
}

// Only a model whose parts are keyed is asked for poses; a crowd that just swings costs nothing here.
void Animator::BindTargets() {
    const Model* model = renderer ? renderer->GetModel() : nullptr;
    for (int index = 0; index < std::ssize(controller->targets); ++index) {
        const Animation::Target& target = controller->targets[index];
        if (target.isObject) {
            SceneObject& object = Object().Child(target.name);
            // The local transform found now is the rest to which PoseObjects applies the keys, so
            // later changes to a keyed property are overwritten.
            keyedObjects.push_back(
                {index, object, {object.LocalRotation(), object.LocalPosition(), object.LocalScale()}});
        } else if (model && model->FindPart(target.name) != NONE) {
            renderer->SetPoseSource(*this);
        } else if (!target.isOptional) {
            // Without a renderer or a model, each part that is not optional is reported here. A
            // missing mirror image is passed over.
            Log::Error(Object().Path() + ": its model has no part \"" + target.name + "\" to animate");
        }
    }
}

void Animator::OnDisable() {
    if (renderer) renderer->SetSwing(0, 0);
    // Matches what the renderer was just told, so DriveSwing sends the next swing that differs
    // from zero.
    shownSwing = Vec2(0);
    // Disabling the component alone keeps states and parameters, because the object is then still
    // active.
    if (!Object().IsActiveInHierarchy()) Rewind();
}

void Animator::Rewind() {
    baseLayer = Animation::LayerPlayer(controller->layers.front());
    upperLayers.clear();
    for (size_t layer = 1; layer < controller->layers.size(); ++layer)
        upperLayers.emplace_back(controller->layers[layer]);
    values = controller->defaults;
    triggers.clear();
    // An event's action can lead here while LateUpdate is still raising events; the new count ends
    // that loop.
    ++cuts;
}

// Every figure, every frame: inline in LateUpdate.
inline void Animator::DriveSwing(float stateSpeed) {
    const Animation::State& state = baseLayer.Current();
    // With speed 1, a state speed of 2 and a pace of 0.3, the swing goes at 0.6.
    const Vec2 swing{speed * stateSpeed * state.clip.pace, baseLayer.SwingAmount()};
    if (swing != shownSwing && renderer) renderer->SetSwing(swing.x, swing.y);
    shownSwing = swing;
}

void Animator::LateUpdate() {
    // A negative speed counts as 0, so the clocks never run backwards.
    const float seconds = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(0.0f, speed);
    std::vector<const Animation::Event*> passed;
    const auto advance = [&](Animation::LayerPlayer& layer) {
        // Every layer gets every trigger, before its rules are followed.
        for (const int trigger : triggers) layer.OnTrigger(trigger, values);
        layer.FollowRules(values);
        const Animation::State& state = layer.Current();
        // Read after the state may have changed, so that a new state advances at its own speed and
        // length in this very frame.
        const float stateSpeed = SpeedOf(state);
        // The first amount is a share of the clip: 0.02 seconds at state speed 2 in a clip of 0.5
        // seconds make 0.08. The second stays in seconds, without the state's speed.
        layer.Advance(seconds * stateSpeed / LengthOf(state.clip), seconds, passed);
        return stateSpeed;
    };
    const float mainSpeed = advance(baseLayer); // the speed of the base layer's state, which drives the swing
    for (Animation::LayerPlayer& layer : upperLayers) advance(layer);
    // Cleared before the events are raised, so a trigger set by an event's action waits for the
    // next frame instead of being lost.
    triggers.clear();
    DriveSwing(mainSpeed);
    if (!keyedObjects.empty()) PoseObjects();

    // If the second of three events calls Play, the third belongs to a state that was cut off and
    // is not raised.
    const int cutsBefore = cuts;
    for (size_t i = 0; i < passed.size() && cuts == cutsBefore; ++i) Log::Guard([&] { Raise(*passed[i]); });
}

void Animator::SetTrigger(std::string_view name) {
    const int trigger = ParameterIndex(name);
    if (trigger == NONE) return;
    // A trigger set again moves to the end and acts once: A, B, A becomes B, A.
    std::erase(triggers, trigger);
    triggers.push_back(trigger);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int parameter = ParameterIndex(name); parameter != NONE) values[parameter] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int parameter = ParameterIndex(name);
    return parameter == NONE ? 0 : values[parameter];
}

int Animator::ParameterIndex(std::string_view name) const {
    const int parameter = controller->FindParameter(name);
    if (parameter == NONE) Log::Error(Object().Path() + ": no animator parameter \"" + std::string(name) + '"');
    return parameter;
}

void Animator::Play(std::string_view state, int layer, float time) {
    // A layer that does not exist throws std::out_of_range here, before anything has changed.
    const int index = controller->layers.at(layer).FindState(state);
    if (index == NONE) return Log::Error(Object().Path() + ": no animator state \"" + std::string(state) + '"');
    LayerAt(layer).Play(index, time);
    // Only the base layer drives the model's swing, so only a cut there moves the swing's phase.
    if (layer == 0 && renderer) renderer->SetSwingPhase(time);
    ++cuts;
}

void Animator::OnModelChanged(const Model* model) {
    // LengthOf divides by this rate, so a missing model or a rate that is not positive counts as
    // 1.
    modelRate = model && model->rate > 0 ? model->rate : 1;
}

float Animator::LengthOf(const Animation::Clip& clip) const {
    // Pace 0.3 at a model rate of 2 gives 1 / 0.6, about 1.67 seconds. The reader demands a
    // positive pace from a clip without a length.
    return clip.length ? *clip.length : 1 / (clip.pace * ModelRate());
}

float Animator::ModelRate() const {
    if (watchesModel) return modelRate;
    const Model* model = renderer ? renderer->GetModel() : nullptr;
    return model && model->rate > 0 ? model->rate : 1;
}

// An endless speed, as a cooldown of 0 would give, must not hang the clock.
float Animator::SpeedOf(const Animation::State& state) const {
    constexpr float FASTEST = 100;
    // Infinity becomes 100 and a negative value 0. NaN becomes 0 as well, since fmax then returns
    // its other argument.
    return state.speed == NONE ? 1 : std::fmin(std::fmax(values[state.speed], 0.0f), FASTEST);
}

void Animator::Raise(const Animation::Event& event) {
    // The any holds a float, as value_or returns the optional's own type. An event without a value
    // passes an empty span.
    const std::any value = event.value.value_or(0);
    const std::span<const std::any> arguments(&value, event.value ? 1 : 0);
    // Asks the animator's own object first and then each parent; the first that answers ends the
    // search.
    for (SceneObject* object = &Object(); object; object = object->Parent()) {
        if (object->CallAction(event.action, arguments)) return;
    }
    Log::Error(Object().Path() + ": nothing answers the clip event \"" + event.action + '"');
}

void Animator::PoseObjects() {
    for (const auto& [target, object, rest] : keyedObjects) {
        if (!object) continue;
        // What no clip keys stays free for code and tweens.
        const PartPose pose = Blend(target, {});
        const Animation::Target& keyed = controller->targets[target];
        // Keys are departures from rest: a rest scale of 2 keyed with 1.5 gives 3, and an offset
        // is added to the rest position.
        if (keyed.turns) object->SetLocalRotation(pose.rotation * rest.rotation);
        if (keyed.moves) object->SetLocalPosition(rest.offset + pose.offset);
        if (keyed.scales) object->SetLocalScale(rest.scale * pose.scale);
    }
}

PartPose Animator::Blend(int target, PartPose pose) const {
    pose = baseLayer.Blend(controller->targets[target], target, pose);
    // Each layer starts from the result of those below it, so the order of the layers matters.
    for (const Animation::LayerPlayer& layer : upperLayers)
        pose = layer.Blend(controller->targets[target], target, pose);
    return pose;
}

// The weight is kept as given; ReachFor skips one of 0 or less and clamps one above 1.
void Animator::SetHandTarget(Side side, SceneObject* target, float weight) {
    (side == Side::RIGHT ? rightReach : leftReach) = {target, weight};
}

void Animator::OverrideRotation(std::string_view part, std::optional<Vec3> angles) {
    // Leaves at most one override for a part, and is all that a call without angles does.
    std::erase_if(overrides, [&](const Override& each) { return each.part == part; });
    if (!angles || !renderer) return;
    overrides.push_back({std::string(part), glm::quat_cast(ModelRotation(*angles))});
    // A controller that keys no part has not registered in BindTargets, so the override has to do
    // it.
    renderer->SetPoseSource(*this);
}

// A keyed rotation replaces the part's swing, so the blend starts from that swing and takes it out again at the end.
void Animator::Pose(const Model& model, std::span<PartPose> poses, int only) const {
    const Swing swing = renderer->GetSwing();
    const std::span<const int> parts = PartsOf(model);
    for (int target = 0; target < std::ssize(controller->targets); ++target) {
        if (controller->targets[target].isObject) continue;
        const int index = parts[target];
        if (index == NONE || !Places(model, index, only)) continue;
        const Quat turn = SwingTurn(model.parts[index], swing);
        const PartPose keyed = Blend(target, {.rotation = turn});
        PartPose& pose = poses[index];
        // If no layer changes the turn, the bracket is the identity and the part keeps the
        // rotation it came with.
        pose = {pose.rotation * (keyed.rotation * glm::conjugate(turn)), pose.offset + keyed.offset,
                pose.scale * keyed.scale};
    }
    // Overrides follow the clips and replace only the rotation; keyed offset and scale remain.
    for (const auto& [part, rotation] : overrides) {
        const int index = model.FindPart(part);
        if (index != NONE && Places(model, index, only))
            poses[index].rotation = InPlaceOfSwing(rotation, model.parts[index], swing);
    }
    // Hands come last, because ReachFor places the parts by the poses worked out so far.
    ReachFor(rightReach, controller->rightHand, model, poses, only);
    ReachFor(leftReach, controller->leftHand, model, poses, only);
}

std::span<const int> Animator::PartsOf(const Model& model) const {
    if (!partsFound) partsFound = std::make_unique<PartsFound>();
    PartsFound& found = *partsFound;
    if (found.model != &model || found.parts != model.parts.data() || found.controller != controller) {
        found = {&model, model.parts.data(), controller, {}};
        // Object targets get an entry too, so that the list keeps the same indices as the
        // controller's targets.
        for (const Animation::Target& target : controller->targets)
            found.byTarget.push_back(model.FindPart(target.name));
    }
    return found.byTarget;
}

// An arm is one rigid part: it turns about its pivot until the hand lies on the line to the target.
void Animator::ReachFor(const Reach& reach, const Animation::Hand& hand, const Model& model, std::span<PartPose> poses,
                        int only) const {
    if (reach.weight <= 0 || !reach.target || hand.target == NONE) return;
    const int index = PartsOf(model)[hand.target];
    if (index == NONE || model.parts[index].parent == NONE || !Places(model, index, only)) return;
    const ModelPart& arm = model.parts[index];
    const Swing swing = renderer->GetSwing();

    std::vector<Mat4> matrices(model.parts.size());
    // The arm's parent is placed as posed just now, so the goal is right even when clips move the
    // body.
    PlaceParts(model, Mat4(1), swing, poses, matrices);
    const Vec4 goalInObject(renderer->Object().WorldToLocal(reach.target->Position()), 1);
    // For a mirrored arm, x changes sign in both the goal and the hand's point: (2, 1, 0) becomes
    // (-2, 1, 0).
    const Vec3 side(arm.mirrored ? -1 : 1, 1, 1);
    const Vec3 goal = side * Vec3(glm::inverse(matrices[arm.parent]) * goalInObject);

    const Vec3 from = Math::Normalized(RestRotation(arm) * (side * hand.point - arm.pivot));
    const Vec3 to = Math::Normalized(goal - arm.pivot - poses[index].offset);
    // A hand or goal right on the pivot gives no direction to turn to. Written as a negation, the
    // test also stops at NaN.
    if (!(Math::LengthSquared(from) * Math::LengthSquared(to) > 0)) return;
    const Quat reaching = InPlaceOfSwing(Quat(from, to), arm, swing);
    // A weight of 0.5 turns the arm halfway from its clip pose to the target.
    poses[index].rotation = Math::Slerp(poses[index].rotation, reaching, Math::Clamp01(reach.weight));
}
