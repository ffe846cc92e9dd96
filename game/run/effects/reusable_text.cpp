/*
 * OnStart shows the text at full alpha and scale, MoveUp or FadeText plays it out, and the end of
 * the fade recycles it, which hides it again.
 */
#include "game/run/effects/reusable_text.h"

#include "engine/effects/labels/world_text.h"
#include "engine/tweens/tween.h"
#include "framework/core/pools/object_pool.h"

REGISTER_COMPONENT(ReusableText);

namespace {

constexpr float PUNCH = 0.5f;
constexpr float PUNCH_DURATION = 0.3f; // seconds
constexpr float FADE_DURATION = 0.2f;

} // namespace

void ReusableText::OnCreate() {
    text = Object().GetInChildren<WorldText>();
}

void ReusableText::OnStart() {
    text->SetEnabled(true);
    text->color.a = 1;
    Object().SetLocalScale(1);
}

void ReusableText::OnRecycle() {
    // A fade left running would recycle the object in the middle of its next use.
    punch.Kill();
    fade.Kill();
    text->SetEnabled(false);
}

void ReusableText::SetText(std::string value) {
    // A pooled text keeps its last string, so an equal value needs no new one.
    if (value != text->GetText()) text->SetText(std::move(value));
}

void ReusableText::SetColor(Color color) {
    text->color = color;
}

void ReusableText::MoveUp(ObjectPool& pool) {
    punch = Tween::PunchScale(Object(), Vec3(PUNCH), PUNCH_DURATION, 2, 1);
    // The fade waits for the pop to end: 0.3 and 0.2 make 0.5 seconds in all.
    FadeText(pool, PUNCH_DURATION);
}

void ReusableText::FadeText(ObjectPool& pool, float delay) {
    // The callback holds the pool by reference, so the pool must outlive the tween.
    fade = Tween::Value(Object(), text->color.a, 0.0f, FADE_DURATION, [this](float alpha) { text->color.a = alpha; })
               .Linear()
               .Delay(delay)
               .OnComplete([this, &pool] { pool.Recycle(Object()); });
}
