/*
 * Ties a drawable's place in the current draw list to its being enabled.
 */
#include "engine/render/drawable.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"

void Drawable::Describe(Fields& fields) {
    fields("front", front);
}

void Drawable::OnEnable() {
    DrawList::Current().Add(*this);
}

void Drawable::OnDisable() {
    DrawList::Current().Remove(*this);
}
