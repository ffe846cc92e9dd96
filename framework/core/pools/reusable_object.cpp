/*
 * Reads an object's id and resolves it, giving an empty string without id and template.
 */
#include "framework/core/pools/reusable_object.h"

#include "engine/assets/fields.h"
#include "engine/scene/template.h"

REGISTER_COMPONENT(ReusableObject);

void ReusableObject::Describe(Fields& fields) {
    fields("id", id);
}

const std::string& ReusableObject::Id() const {
    return id.empty() && source ? source->Name() : id;
}
