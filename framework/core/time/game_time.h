// The game's clock. Its frame times are clamped, so that a hitch or a return from the background advances the game by
// at most 1/15 s. Gameplay reads time here and never from the engine.
#pragma once

#include "engine/scene/component.h"

class GameTime final : public Component {
public:
    static constexpr float MAX_DELTA_TIME = 1.0f / 15;

    // Seconds; the first follows the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();

    // Sums of the clamped frame times since launch; a restart does not reset them.
    static float TimeSinceStart();
    static float UnscaledTimeSinceStart();
    static float RealTimeSinceStart();

    // How many frames at the target frame rate this frame stands for; at least 1.
    static int FrameEquivalence();
    static int UnscaledFrameEquivalence();

    // Double and halve the time scale.
    static void SpeedUp();
    static void SlowDown();

private:
    void Start() override;
    void Update() override;
    void Init();
};
