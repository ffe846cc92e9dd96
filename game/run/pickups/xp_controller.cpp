/*
 * Dresses a pooled gem for its type, color and size, and pays out its worth when it is collected.
 * The looks and scales come from the template; Init picks among them each time the gem is put to
 * use. What has been merged in meanwhile is added to the payment in OnCollect.
 */
#include "game/run/pickups/xp_controller.h"

#include "engine/assets/fields.h"
#include "engine/effects/sprites/sprite.h"
#include "engine/render/models/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/core/logging/v_debug.h"
#include "game/run/level/xp_manager.h"

#include <algorithm>

REGISTER_COMPONENT(XpController);

void XpController::Look::Describe(Fields& fields) {
    fields.Required("color", color);
    fields.Reference("model", model, "model");
    fields.Required("glow", glow);
    fields("glints", glints);
}

void XpController::Describe(Fields& fields) {
    fields.Elements("Look", looks);
    // LookOf falls back on the first look, so an empty list would leave it nothing to return.
    fields.Check(!looks.empty(), "a gem needs a look");
    fields("smallScale", smallScale);
    fields("bigScale", bigScale);
    fields.Bind("model", model);
    fields.Bind("glow", glow);
    fields.Bind("glint", glint);
}

void XpController::Init(XpType type, XpColor color, XpSize size, float gemValue) {
    xpType = type;
    value = gemValue;
    // The object is reused: without this, a gem would start with what was merged into it in its
    // previous life.
    additionalValueFromMerged = 0;

    const Look& look = LookOf(color);
    model->SetModel(look.model);
    model->Object().SetLocalScale(ScaleOf(size));
    glow->color = look.glow;
    glint->SetEnabled(look.glints);
}

const XpController::Look& XpController::LookOf(XpColor color) const {
    const auto found = std::ranges::find(looks, color, &Look::color);
    if (found != looks.end()) return *found;
    // An unknown color is logged but still gives a gem that can be seen and collected.
    VDebug::LogError("XpColor not found: " + EnumName(color));
    return looks.front();
}

float XpController::ScaleOf(XpSize size) const {
    if (!IsDeclared(size)) VDebug::LogError("XpSize not found: " + EnumName(size));
    // Whatever is not BIG is drawn small, an undeclared size included.
    return size == XpSize::BIG ? bigScale : smallScale;
}

void XpController::OnCollect() {
    // A gem worth 2 that has taken in 6 more pays 8 in a single call.
    XpManager::Instance().XpCollected(value + additionalValueFromMerged);
}
