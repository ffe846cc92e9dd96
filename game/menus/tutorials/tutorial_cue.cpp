/*
 * Exposes the two placement flags as fields under their own names.
 */
#include "game/menus/tutorials/tutorial_cue.h"

#include "engine/assets/fields.h"

REGISTER_COMPONENT(TutorialCue);

void TutorialCue::Describe(Fields& fields) {
    fields("handFromBelow", handFromBelow);
    fields("captionAtBottom", captionAtBottom);
}
