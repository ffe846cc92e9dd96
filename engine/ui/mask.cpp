/*
 * Registers the mask and describes its radius; PaintObject applies the clip.
 */
#include "engine/ui/mask.h"

#include "engine/assets/fields.h"

REGISTER_COMPONENT(Mask);

void Mask::Describe(Fields& fields) {
    fields("cornerRadius", cornerRadius);
}
