// Keeps the frame rate up on weak devices by drawing the 3-D scene into a smaller buffer. The scale falls at once when
// frames run late and rises only after hundreds of calm ones, so it does not oscillate; and it never takes the picture
// below a floor in dots per inch, which is higher while menus are in front.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

class DynamicResolutionManager final : public Component, public Singleton<DynamicResolutionManager> {
public:
    enum class State { IN_GAME = 0, UI = 1 };

    // Takes effect the next time the scale changes.
    void SetState(State newState) { state = newState; }

    static void Enable();
    static void Disable();
    static bool IsEnabled() { return Instance().SystemEnabled; }
    // The renderer times every frame that it draws, on any host.
    static bool IsSupportedOnPlatform() { return true; }
    // Back to full resolution.
    static void ResetScale();

    static double GetMinDesiredFrameRate();
    // Milliseconds.
    static double GetDesiredFrameTime();
    static float GetDpi();

    void Describe(Fields& fields) override;
    // The work of one frame, given the GPU time of the one before.
    void Adapt(double gpuMilliseconds);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Routine Settle();
    void Measure(double gpuMilliseconds);
    void Lower(double excess);
    void CountTowardsRaise(double headroom);
    void SetNewScale(float factor);

    bool overrideActive = true; // scene data; false keeps the full resolution
    State state = State::IN_GAME;
    float CurrentScaleFactor = 0.5f; // 0 is the floor, 1 the full resolution
    bool CanUpdate = false;
    bool SystemEnabled = true;
    bool readyToMeasure = false;
    bool firstFrameSkipped = false;
    double GPUFrameTime = 0; // milliseconds
    double GPUTimeDelta = 0; // its change since the previous measured frame
    int ScaleRaiseCounter = 0;
};
