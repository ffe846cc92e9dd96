#include "host/local_services/ads/placeholder_ad.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

#include <cmath>

namespace {
AppStatic<Ref<PlaceholderAd>> showing;
}

REGISTER_COMPONENT(PlaceholderAd);

bool PlaceholderAd::IsShowing() {
    return static_cast<bool>(*showing);
}

void PlaceholderAd::TakeKeys(InputState& input) {
    if (!IsShowing()) return;
    if (input.WasPressed(Key::ESCAPE) || input.WasPressed(PadButton::EAST)) (*showing)->Close();
    input.DropKeysAndPad();
}

void PlaceholderAd::Describe(Fields& fields) {
    fields("progress", progress);
    fields("seconds", seconds);
    fields.Action("Close", this, &PlaceholderAd::Close);
}

void PlaceholderAd::OnCreate() {
    *showing = this;
}

void PlaceholderAd::CountDown(std::function<void()> onRewardEarned) {
    StartRoutine(RunCountdown(std::move(onRewardEarned)));
}

void PlaceholderAd::Close() {
    *showing = {};
    Object().SetActive(false);
    Object().Destroy();
}

Routine PlaceholderAd::RunCountdown(std::function<void()> onRewardEarned) {
    for (float left = REWARD_DELAY; left > 0; left -= Time::UnscaledDelta()) {
        progress->SetFillAmount(1 - left / REWARD_DELAY);
        seconds->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        co_await NextFrame();
    }
    Close();
    onRewardEarned();
}
