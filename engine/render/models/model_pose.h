// How the parts of one model stand at one moment, and the matrices that follow from it.
#pragma once

#include "engine/core/math.h"

#include <span>

class Model;
struct ModelPart;

// A part's departure from rest, about its pivot, in the model file's space. A scale of 0 hides the part.
struct PartPose {
    Quat rotation = Math::NO_ROTATION;
    Vec3 offset{0};
    Vec3 scale{1};

    bool operator==(const PartPose&) const = default;
};

// Whatever animates a model. It is asked only when the pose is needed: to draw, or to place an anchor.
class PoseSource {
public:
    // One pose for each of the model's parts, holding what code has set. With `only` a part's index, just that part's
    // and those above it must come out right: what places that one part.
    virtual void Pose(const Model& model, std::span<PartPose> poses, int only) const = 0;

protected:
    ~PoseSource() = default;
};

// Whatever keeps something that it read of a renderer's model, such as the rate of its swing.
class ModelWatcher {
public:
    // After each change of the model, and with null as the renderer goes.
    virtual void OnModelChanged(const Model* model) = 0;

protected:
    ~ModelWatcher() = default;
};

// The motion that the model file itself describes.
struct Swing {
    float phase = 0;  // cycles
    float amount = 1; // of the parts' swing; the body bobs regardless
};

// The part's own rotation: its rest, and its swing.
Mat4 PartRotation(const ModelPart& part, Swing swing);
// For each part, the matrix from its rest position in the model file to the space that `placement` leads to from the
// object's. `poses` may be empty.
void PlaceParts(const Model& model, const Mat4& placement, Swing swing, std::span<const PartPose> poses,
                std::span<Mat4> matrices);
// The one matrix that PlaceParts gives the part at `index`, from that part and those above it alone.
Mat4 PlacePart(const Model& model, const Mat4& placement, Swing swing, std::span<const PartPose> poses, int index);
// From the model file's space to the object's, at rest.
Mat4 ModelToObject(const Model& model);
