#include "game/skills/weapons/rotating_disk/evo_rotating_disk.h"

REGISTER_COMPONENT(EvoRotatingDisk);

namespace {

constexpr float PULSE_REACH = 2.5f; // units beyond RANGE
constexpr float PULSE_TIME = 0.8f;  // seconds, each way

} // namespace

void EvoRotatingDisk::ScaleCircle() {
    ChangeScaleAnim(weapon->Range(), weapon->Range() + PULSE_REACH, Object(), PULSE_TIME, true, -1);
}
