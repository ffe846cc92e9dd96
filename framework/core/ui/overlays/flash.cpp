/*
 * Registers an element that adds nothing to its base.
 */
#include "framework/core/ui/overlays/flash.h"

REGISTER_COMPONENT(Flash);
