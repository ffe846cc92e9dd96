/*
 * Sets the colour of every graphic on the object itself, not on its children.
 */
#include "framework/core/ui/widgets/colored_ui_element.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

REGISTER_COMPONENT(ColoredUiElement);

void ColoredUiElement::SetColor(Color color) {
    for (Graphic* graphic : Object().FindAll<Graphic>()) graphic->SetColor(color);
}
