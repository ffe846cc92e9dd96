#include "engine/render/drawable.h"

#include "engine/render/draw_list.h"

void Drawable::OnEnable() {
    DrawList::Current().Add(*this);
}

void Drawable::OnDisable() {
    DrawList::Current().Remove(*this);
}
