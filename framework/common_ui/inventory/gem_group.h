// The gem counter. The host tells it the player's balance; on a rise it waits a moment for the gems that fly to it,
// pulses and chimes at each one, a little higher every time, and counts up to the balance, never past it. A rise that
// no gem flies to is counted up after MAX_PARTICLE_WAIT.
#pragma once

#include "engine/core/math.h"
#include "engine/tweens/tween.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/core/ui/ui_element.h"

class Text;

class GemGroup final : public UiElement, public Singleton<GemGroup> {
public:
    static constexpr float APPEAR_SPEED = 3;
    static constexpr Vec3 ADD_GEM_TEXT_SCALE{1.2f, 1.2f, 1};
    static constexpr Vec3 GEM_ABSORB_SCALE{1.15f, 1.15f, 1};
    static constexpr float MAX_PARTICLE_WAIT = 2;    // real seconds from a rise to its first gem
    static constexpr float GEM_PITCH_STEP = 0.02f;   // per gem
    static constexpr float GEM_PITCH_TIMEOUT = 0.5f; // real seconds without a gem that start the scale again
    static constexpr float GEM_SOUND_MIN_INTERVAL = 0.03f;
    static constexpr float GEM_SCALE_MIN_INTERVAL = 0.03f;
    static constexpr float GEM_PARTICLE_VIBRATE_MIN_INTERVAL = 0.05f;

    void Describe(Fields& fields) override;

    // Finds its parts; the first time it also starts to hear the gems.
    void Init();
    // Shows the balance at once.
    void SetCount(int balance);
    // Counts to the balance: up as described above, down at once.
    void UpdateCount(int balance);
    void Show();
    void Hide();

    int GetShownCount() const { return tweeningCount; }
    int GetCount() const { return countAfterAnimation; }
    bool IsWaitingForParticles() const { return waitingForParticles; }
    float GetCurrentGemPitch() const { return currentGemPitch; }

private:
    void Update() override;
    void OnGemParticleAbsorbed();
    void CountUp();
    void ShowCount(int shown);
    void Pulse(SceneObject& target, Vec3 initialScale, Vec3 scale, Tween& tweener);

    bool listenersInitialized = false;
    Ref<Text> text;
    Ref<SceneObject> icon;
    Vec3 initialTextScale{1};
    Vec3 initialIconScale{1};
    Tween countScaleTweener;
    Tween gemScaleTweener;
    Tween countTweener;
    int count = 0;         // the balance that the counter started its count from
    int tweeningCount = 0; // shown
    bool countChanged = false;
    bool countIncreased = false;
    bool largeCountChange = false;
    bool waitingForParticles = false;
    float particleWaitStartTime = 0; // real seconds
    int countAfterAnimation = 0;     // the balance
    float currentGemPitch = 1;
    float lastGemPitchTime = -1;
    float lastGemSoundTime = -1;
    float lastGemParticleVibrateTime = -1;
    float lastScaleTime = -1;
};
