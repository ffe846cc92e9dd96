/*
 * Sets its object's local position and rotation from a part's matrix, which the renderer on the
 * parent gives in the parent's own space.
 */
#include "engine/render/models/part_anchor.h"

#include "engine/assets/fields.h"
#include "engine/render/models/model_renderer.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(PartAnchor);

void PartAnchor::Describe(Fields& fields) {
    fields.Required("part", part);
    fields("point", point);
}

void PartAnchor::OnEnable() {
    renderer = Object().Child("..").Get<ModelRenderer>();
    // Placed at once, without waiting for the next late update.
    LateUpdate();
}

void PartAnchor::LateUpdate() {
    const Mat4 matrix = renderer->GetPartMatrix(part);
    Object().SetLocalPosition(matrix * Vec4(point, 1));
    Object().SetLocalRotation(Math::LookRotation(matrix[2], matrix[1]));
}
