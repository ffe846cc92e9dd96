// The level's timeline: a clock of game time, and the story's waves, which spawn enemy groups as the clock passes
// them. The clock stands still while a boss lives, and the death of the final boss wins the run.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/run/story_config.h"

#include <vector>

class StoryManager final : public Component, public Singleton<StoryManager> {
public:
    // Of any story
    static const StoryConfig& Config() { return StoryConfig::Get(); }
    static float GetTotalTime(int storyIndex) { return Config().GetStory(storyIndex).GetTotalTime(); }
    static const std::vector<int>& GetRewardMinutes(int storyIndex) {
        return Config().GetStory(storyIndex).rewardMinutes;
    }
    static int GetBossesCount(int storyIndex, int variationIndex);

    // Of the current run, or the last one. Times are seconds, and the clock reads no more than the total.
    float GetCurrentTime() const { return timer < totalTime ? timer : totalTime; }
    float GetTotalTime() const { return totalTime; }
    int GetCurrentBossesCount() const;
    int GetCurrentBossesKilledCount() const;
    float GetXpFactor() const { return story ? story->xpFactor : 1; }
    bool IsVertical() const { return story && story->isVertical; }
    // Also true while the clock waits for a boss.
    bool IsActive() const { return active; }
    bool IsBossActive() const { return waitingForBoss; }
    bool IsBoss() const { return waitingForBoss; }
    bool IsFinalBossActive() const { return waitingForWin; }

    // From the hero's death to the revive.
    void Pause() { active = false; }
    void Resume() { active = true; }
    // A boss reports its death.
    void BossKilled();
    void Win();

    void CheatWin() { Win(); }
    void CheatTime(int seconds);

private:
    // A wave as this run plays it.
    struct Wave {
        const StoryConfig::Wave* config;
        EnemyType enemyType; // after the variation
        bool isBoss;
    };

    void Start() override;
    void Update() override;

    void OnGameInit();
    void LoadStory(int storyIndex, int variationIndex);
    void Stop();
    void Advance(const Wave& wave, float now);
    void Tick(const Wave& wave);
    void FollowZoom(float now);

    const StoryConfig::Story* story = nullptr;
    std::vector<Wave> waves;
    size_t finalBossIndex = 0; // into `waves`
    float timer = 0;           // seconds
    float totalTime = 0;       // seconds
    float zoom = 1;            // the coefficient that the camera was last given
    bool active = false;
    bool waitingForBoss = false;
    bool waitingForWin = false;
};
