/*
 * Draws the frame in two stages by tweening fill amounts: the middle outlines first, then the
 * outer ones while the halo grows. Disappear takes the stages in reverse. Both start from
 * SetValues, which stops whatever is running and puts each part in a known state, so either may be
 * called in the middle of the other.
 */
#include "game/menus/popups/neon_background.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(NeonBackground);

namespace {

// A graphic 500 units wide takes 0.15 seconds. The two stages fit into ANIMATION_TIME as long as
// the widest graphic of each add up to no more than about 1166 units; beyond that, pop-ups go on
// before the frame is finished.
constexpr float SECONDS_PER_UNIT = 0.0003f; // of a graphic's width
constexpr float HALO_PULSE_DURATION = 1.3f; // real seconds, each way

float DurationOf(const Graphic& graphic) {
    return graphic.GetRectTransform().GetSize().x * SECONDS_PER_UNIT;
}

Tween Fill(Graphic& outline, float amount) {
    return Tween::Fill(outline, amount, DurationOf(outline)).Linear();
}

Tween Scale(const Graphic& halo, float scale) {
    return Tween::Scale(halo.Object(), scale, DurationOf(halo)).Linear();
}

} // namespace

void NeonBackground::Describe(Fields& fields) {
    fields.Bind("middleRight", outlineMiddleRight);
    fields.Bind("middleLeft", outlineMiddleLeft);
    fields.Bind("right", outlineRight);
    fields.Bind("left", outlineLeft);
    fields.Bind("halo", halo);
    fields("haloColorAlpha", haloColorAlpha);
}

void NeonBackground::Appear() {
    SetValues(0);
    sequence = Tween::Sequence(*this).RealTime();
    sequence.Then(Fill(*outlineMiddleRight, 1)).With(Fill(*outlineMiddleLeft, 1)).Call([this] { PulseHalo(); });
    sequence.Then(Fill(*outlineRight, 1)).With(Fill(*outlineLeft, 1)).With(Scale(*halo, 1));
}

void NeonBackground::Disappear() {
    // Jumps to the complete frame first, even if Appear was cut short, so the outlines always
    // retreat from full.
    SetValues(1);
    sequence = Tween::Sequence(*this).RealTime();
    sequence.Then(Fill(*outlineRight, 0)).With(Fill(*outlineLeft, 0));
    sequence.Then(Scale(*halo, 0)).With(Fill(*outlineMiddleRight, 0)).With(Fill(*outlineMiddleLeft, 0));
}

void NeonBackground::SetValues(float value) {
    sequence.Kill();
    for (const Ref<Graphic>& outline : {outlineMiddleRight, outlineMiddleLeft, outlineRight, outlineLeft})
        outline->SetFillAmount(value);
    // The pulse repeats forever and is not part of the sequence, so killing the sequence alone
    // would leave it running.
    Tween::KillAll(*halo);
    halo->Object().SetLocalScale(value);
    halo->SetAlpha(1);
}

void NeonBackground::PulseHalo() {
    // Starts from the full alpha that SetValues left and swings to haloColorAlpha and back, 2.6
    // seconds for the round trip.
    Tween::Fade(*halo, haloColorAlpha, HALO_PULSE_DURATION).Linear().Yoyo().Forever().RealTime();
}
