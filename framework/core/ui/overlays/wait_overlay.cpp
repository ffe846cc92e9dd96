/*
 * Registers the wait overlay, whose behaviour is all in its class.
 */
#include "framework/core/ui/overlays/wait_overlay.h"

REGISTER_COMPONENT(WaitOverlay);
