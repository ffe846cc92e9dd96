// Plays a controller from data/animations on the model of its object (or the first one below it) and on child objects.
// Its clock, states and events run late in every frame, drawn or not; parts are posed only when someone needs the pose.
// Deactivating the object puts states, parameters and weights back to their start. A name that the controller does not
// know is logged as an error.
#pragma once

#include "engine/animation/layer_player.h"
#include "engine/scene/component.h"

class ModelRenderer;

class Animator final : public Component, public PoseSource, public ModelWatcher {
public:
    enum class Side { RIGHT, LEFT };

    Animator();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Pose(const Model& model, std::span<PartPose> poses, int only) const override;
    void OnModelChanged(const Model* model) override;

    // Triggers act late in this frame, in the order in which they were set. One that leads nowhere then is dropped.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    // Cuts to a state. `time` is a share of its clip.
    void Play(std::string_view state, int layer = 0, float time = 0);
    const std::string& CurrentState(int layer = 0) const { return LayerAt(layer).Current().name; }
    // Seconds of the clip now playing, at speed 1.
    float CurrentLength(int layer = 0) const { return LengthOf(LayerAt(layer).Current().clip); }

    int LayerCount() const { return 1 + static_cast<int>(upperLayers.size()); }
    float GetLayerWeight(int layer) const { return LayerAt(layer).weight; }
    void SetLayerWeight(int layer, float weight) { LayerAt(layer).weight = Math::Clamp01(weight); }

    // Points that arm at `target`, by `weight` from 0 to 1.
    void SetHandTarget(Side side, SceneObject* target, float weight);
    // Holds a part at these angles, whatever the clips say, until it is called without angles.
    void OverrideRotation(std::string_view part, std::optional<Vec3> angles);

    float speed = 1; // of all clips and of the model's swing; 0 freezes the pose

private:
    struct Reach {
        Ref<SceneObject> target;
        float weight = 0;
    };
    struct KeyedObject {
        int target;
        Ref<SceneObject> object;
        PartPose rest;
    };
    struct Override {
        std::string part;
        Quat rotation;
    };

    // Throws std::out_of_range for a layer that the controller does not have.
    Animation::LayerPlayer& LayerAt(int layer) { return layer == 0 ? baseLayer : upperLayers.at(layer - 1); }
    const Animation::LayerPlayer& LayerAt(int layer) const { return const_cast<Animator*>(this)->LayerAt(layer); }
    void Rewind();
    void BindTargets();
    int ParameterIndex(std::string_view name) const;
    float LengthOf(const Animation::Clip& clip) const;
    float ModelRate() const;
    float SpeedOf(const Animation::State& state) const;
    void Raise(const Animation::Event& event);
    // Hands the renderer the first layer's swing, whose state goes at `stateSpeed`.
    void DriveSwing(float stateSpeed);
    void PoseObjects();
    PartPose Blend(int target, PartPose pose) const;
    void ReachFor(const Reach& reach, const Animation::Hand& hand, const Model& model, std::span<PartPose> poses,
                  int only) const;
    // The part of the model named by each target, or NONE. Found by name, letter by letter, so kept for the model.
    std::span<const int> PartsOf(const Model& model) const;

    // What every frame reads comes first, in as few lines of cache as it fits; what posing reads follows.
    float modelRate = 1; // of the renderer's model, while the renderer tells of its changes
    const Animation::Controller* controller = &Animation::Controller::Plain();
    bool unscaledTime = false;
    bool watchesModel = false;
    int cuts = 0;        // counts Play and Rewind, which cancel the events still to be raised
    Vec2 shownSwing{-1}; // the speed and amount that the renderer has
    Ref<ModelRenderer> renderer;
    // The base layer lies in the animator itself, which the scene fetches whole: most animators have no other.
    Animation::LayerPlayer baseLayer{controller->layers.front()};
    std::vector<Animation::LayerPlayer> upperLayers;
    std::vector<float> values; // by parameter
    std::vector<int> triggers; // set since the last frame
    std::vector<KeyedObject> keyedObjects;
    std::vector<Override> overrides;
    Reach rightReach;
    Reach leftReach;
    struct PartsFound {
        const Model* model = nullptr;
        const void* parts = nullptr; // the model's own list of them, in case it is made anew
        const Animation::Controller* controller = nullptr;
        std::vector<int> byTarget;
    };
    mutable std::unique_ptr<PartsFound> partsFound; // made as the first pose is asked for
};
