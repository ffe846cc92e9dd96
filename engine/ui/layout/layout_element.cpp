/*
 * Registers the component and names its fields for data, the preferred size as two separate
 * numbers.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/assets/fields.h"

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields) {
    fields("preferredWidth", preferredSize.x);
    fields("preferredHeight", preferredSize.y);
    fields("flexible", flexible);
    fields("ignoreLayout", ignoreLayout);
}
