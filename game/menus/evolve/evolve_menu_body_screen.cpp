/*
 * Pulses the layer for the current state, fading out the previous one first, and remembers which
 * layer is active.
 */
#include "game/menus/evolve/evolve_menu_body_screen.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "game/menus/effects/pulse.h"

REGISTER_COMPONENT(EvolveMenuBodyScreen);

namespace {

// Indexed by the numeric value of State, so both orders must match; the null entry means no layer.
constexpr const char* LAYERS[] = {nullptr, "Heart", "Veins", "Muscles", "Bones"}; // by state

} // namespace

void EvolveMenuBodyScreen::SetState(State state) {
    if (currentTarget) Pulse::FadeOut(*currentTarget, FADE_DURATION);
    const char* layer = LAYERS[static_cast<int>(state)];
    currentTarget = layer ? &Object().Get<CanvasGroup>(layer) : nullptr;
    if (currentTarget) Pulse::FadeIn(*currentTarget, 1);
}
