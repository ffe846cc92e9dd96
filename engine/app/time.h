#pragma once

// The engine's clocks, in seconds. Game time runs at the time scale; unscaled time ignores it.

class Time final {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr float MAX_SCALE = 32;
    // A longer frame counts as this long for game time, so that a stall does not pile up physics steps.
    static constexpr float MAX_FRAME = 1.0f / 3;

    // Game time since the last frame; FIXED_STEP inside a physics step.
    static float Delta();
    static float UnscaledDelta();
    // Game time at the start of this frame, or of this physics step.
    static double Now();
    static double UnscaledNow();
    // The host's clock at this very moment, since the application started. For work budgets and real-time stamps.
    static double Real();
    static int FrameCount();

    static float Scale();
    // Clamped to 0..MAX_SCALE. It counts from the next frame on, but 0 also puts off the remaining steps of this one.
    static void SetScale(float scale);

    // Frames a second that the host does not exceed.
    static int FrameCap();
    static void SetFrameCap(int framesPerSecond);

    static bool InPhysicsStep();
    // How far game time has run past the last physics step, in steps (0..1).
    static float StepFraction();

private:
    friend class Engine;

    static void Start();
    static void BeginFrame();
    // Forgets the time that has passed since the last frame.
    static void SkipGap();
    // Enters the next physics step that is due. False when there is none.
    static bool NextStep();
};
