/*
 * Turns a model's rest layout, its swing and any poses into a matrix for each part. A part's
 * motion turns it about its pivot and is multiplied onto its parent's matrix, or onto the body's
 * if it has no parent. PlaceParts fills all the matrices in one pass, while PlacePart climbs from
 * one part to the top with the same factors, so the two must change together.
 */
#include "engine/render/models/model_pose.h"

#include "engine/render/models/model.h"
#include "engine/render/models/shape_surface.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float HOPPING_SQUASH = 0.1f; // a model that squashes more hops once a cycle; others bob at each of two steps

float Wave(float cycles) {
    return std::sin(2 * Math::PI * cycles);
}

// Keeps the volume.
Vec3 Squash(const Model& model, float phase) {
    // Must stay above 0 for the square root below, so a squash must stay under 1.
    const float height = 1 + model.squash * Wave(model.squash > HOPPING_SQUASH ? phase : 2 * phase);
    const float width = 1 / std::sqrt(height);
    return {width, height, width};
}

Mat4 PartMotion(const ModelPart& part, Swing swing, const PartPose* pose) {
    Mat4 motion = PartRotation(part, swing);
    if (pose) motion = glm::scale(glm::mat4_cast(pose->rotation) * motion, pose->scale);
    motion[3] = Vec4(part.pivot - glm::mat3(motion) * part.pivot + (pose ? pose->offset : Vec3(0)), 1);
    if (!part.mirrored) return motion;
    // Reflects the motion in x: whatever mixes x with another axis changes sign, and so does the x
    // of the translation.
    for (int other = 1; other < 4; ++other) {
        motion[0][other] = -motion[0][other];
        motion[other][0] = -motion[other][0];
    }
    return motion;
}

// The parts' common frame: the placement, the model's own scale and hover, and the squash of its bob.
Mat4 BodyMatrix(const Model& model, const Mat4& placement, Swing swing) {
    return glm::scale(placement * ModelToObject(model), Squash(model, swing.phase));
}

} // namespace

Mat4 PartRotation(const ModelPart& part, Swing swing) {
    return ModelRotation(part.rotation + part.swing * (swing.amount * Wave(swing.phase + part.phase)));
}

Mat4 ModelToObject(const Model& model) {
    // The hover is applied before the scale, so it is in the model file's units: 2 at a scale of
    // 0.5 lifts by 1.
    return glm::translate(glm::scale(Mat4(1), Vec3(-1, 1, 1) * model.scale), {0, model.hover, 0});
}

void PlaceParts(const Model& model, const Mat4& placement, Swing swing, std::span<const PartPose> poses,
                std::span<Mat4> matrices) {
    const Mat4 body = BodyMatrix(model, placement, swing);
    for (std::size_t index = 0; index < model.parts.size(); ++index) {
        const ModelPart& part = model.parts[index];
        // Reads what this loop has already written, so a parent must come before its children.
        const Mat4& parent = part.parent < 0 ? body : matrices[part.parent];
        matrices[index] = parent * PartMotion(part, swing, poses.empty() ? nullptr : &poses[index]);
    }
}

Mat4 PlacePart(const Model& model, const Mat4& placement, Swing swing, std::span<const PartPose> poses, int index) {
    const ModelPart& part = model.parts[index];
    const Mat4 parent =
        part.parent < 0 ? BodyMatrix(model, placement, swing) : PlacePart(model, placement, swing, poses, part.parent);
    return parent * PartMotion(part, swing, poses.empty() ? nullptr : &poses[index]);
}
