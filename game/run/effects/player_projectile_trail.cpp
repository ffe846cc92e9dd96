/*
 * The trail's width and colours are recorded at creation and put back whenever the object is
 * enabled, so the two ways of vanishing may change them freely.
 */
#include "game/run/effects/player_projectile_trail.h"

#include "engine/assets/fields.h"
#include "engine/effects/ribbons/trail.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"

REGISTER_COMPONENT(PlayerProjectileTrail);

namespace {

constexpr float SHRINK_DURATION = 0.1f; // seconds

} // namespace

void PlayerProjectileTrail::Describe(Fields& fields) {
    fields.Action("AnimateDisappearByColor", this, &PlayerProjectileTrail::AnimateDisappearByColor);
}

void PlayerProjectileTrail::OnCreate() {
    trail = Object().Get<Trail>();
    initialWidthMultiplier = trail->widthMultiplier;
    initialStartColor = trail->startColor;
    initialEndColor = trail->endColor;
}

void PlayerProjectileTrail::OnEnable() {
    // A fade left from the last use would go on overwriting the values restored below. Clearing
    // the trail keeps the ribbon from stretching from the old place to the new one.
    Tween::KillAll(*this);
    trail->Clear();
    trail->widthMultiplier = initialWidthMultiplier;
    trail->startColor = initialStartColor;
    trail->endColor = initialEndColor;
}

void PlayerProjectileTrail::AnimateDisappearByScale() {
    const auto setWidth = [this](float width) { trail->widthMultiplier = width; };
    Tween::Value(*this, trail->widthMultiplier, 0.0f, SHRINK_DURATION, setWidth).Linear();
}

void PlayerProjectileTrail::AnimateDisappearByColor() {
    // The fade takes half the trail's own time: 0.4 gives 0.2 seconds.
    const float seconds = trail->time / 2;
    const auto setStart = [this](Color color) { trail->startColor = color; };
    const auto setEnd = [this](Color color) { trail->endColor = color; };
    // The target keeps the initial red, green and blue, so from the initial colour just the alpha
    // changes.
    Tween::Value(*this, trail->startColor, initialStartColor.WithAlpha(0), seconds, setStart).Linear();
    Tween::Value(*this, trail->endColor, initialEndColor.WithAlpha(0), seconds, setEnd).Linear();
}
