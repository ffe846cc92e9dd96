/*
 * Plays fixed vibration patterns on the host's motor. Each effect first asks TakeTurn, which
 * checks the player's preference and the time since the last accepted effect. The time is shared,
 * so effects of different kinds hold each other back. Init, queued as a loading step, finds out
 * whether the device supports amplitude, which Selection depends on.
 */
#include "framework/core/audio/vibration_manager.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/platform/haptics.h"
#include "engine/platform/host.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/settings/preferences.h"

REGISTER_COMPONENT(VibrationManager);

namespace {

constexpr int LAST_API_LEVEL_WITHOUT_AMPLITUDE = 25;

constexpr Haptics::Step LIGHT[] = {{30, 63}};
constexpr Haptics::Step MEDIUM[] = {{30, 127}};
constexpr Haptics::Step HEAVY[] = {{30, 255}};
constexpr Haptics::Step SELECTION[] = {{30, 25}};
constexpr Haptics::Step WIN[] = {{0, 0},    {40, 255}, {410, 0},  {40, 255}, {635, 0},
                                 {40, 255}, {110, 0},  {40, 255}, {110, 0},  {40, 255}};

struct VibrationState {
    bool androidAmplitudeSupported = false;
    // Starting at -1 lets an effect through even at time 0, as a full second then seems to have
    // passed.
    double androidLastVibrate = -1; // real seconds since start-up
};

AppStatic<VibrationState> state;

// Whether an effect may play now. If so, the interval starts anew.
bool TakeTurn() {
    if (!Preferences::IsVibrationOn()) return false;
    // After an effect at 2.0 s, one at 2.3 s is dropped and one at 2.5 s plays. A dropped one does
    // not move the time on.
    if (Time::Real() - state->androidLastVibrate < VibrationManager::ANDROID_VIBRATE_MIN_INTERVAL) return false;
    state->androidLastVibrate = Time::Real();
    return true;
}

Haptics& Motor() {
    return Engine::GetHost().GetHaptics();
}

} // namespace

void VibrationManager::Start() {
    // Init is static and needs no instance, so the lambda ignores the one it is given.
    ResourceManager::AddToLoadingQueue(this, [](VibrationManager*) { Init(); });
}

void VibrationManager::Init() {
    // The API level is tested first, so older devices are not asked about amplitude control. Until
    // this has run, Selection stays silent.
    state->androidAmplitudeSupported =
        Motor().ApiLevel() > LAST_API_LEVEL_WITHOUT_AMPLITUDE && Motor().HasAmplitudeControl();
}

void VibrationManager::Light() {
    if (TakeTurn()) Motor().Vibrate(LIGHT);
}

void VibrationManager::Medium() {
    if (TakeTurn()) Motor().Vibrate(MEDIUM);
}

void VibrationManager::Heavy() {
    if (TakeTurn()) Motor().Vibrate(HEAVY);
}

void VibrationManager::Selection() {
    if (TakeTurn() && state->androidAmplitudeSupported) Motor().Vibrate(SELECTION);
}

void VibrationManager::Win() {
    if (TakeTurn()) Motor().Vibrate(WIN);
}
