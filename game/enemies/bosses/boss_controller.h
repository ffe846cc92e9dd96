// The base of every boss. A boss signs in unseen, fights inside the wall that was raised for it, shows its health on
// the boss bar, and with its death ends the wave. A family adds its movement, and starts its attacks from ActiveBoss.
#pragma once

#include "game/enemies/enemy_controller.h"

class BossWall;

class BossController : public EnemyController {
public:
    static constexpr float SIGN_DURATION = 1.5f; // seconds

    // Whether its death wins the run.
    bool IsFinalBoss() const { return isFinalBoss; }
    // From the end of the sign-in to the killing hit.
    bool IsFighting() const { return signedIn && IsAlive(); }

    // One step of turning toward the hero.
    virtual void LookAtPlayer();

    void Describe(Fields& fields) override;

protected:
    void Init() override;
    void KnockBack(float /*speed*/, Vec3 /*force*/, float /*duration*/) override {}
    // Freezes the pose. A family with a death of its own does not call this.
    void OnDeathStarted() override;
    void OnDeathCompleted() override;
    void OnHit() override;
    bool LeavesChest() const override { return !isFinalBoss; }

    // Ends the sign-in. An override calls this first.
    virtual void ActiveBoss();

    // One step of walking after the hero, aimed anew however slow the device is.
    void Chase();
    // One step along `movementDirection`, whatever the state of the run.
    void Charge();
    void Halt();
    void ResetAnimationSpeed();
    // Replaces the base value of its speed, in units a second.
    void SetWalkingSpeed(float speed);

    void TurnModelToViewer();
    // Closes a third of the angle between the model's heading and that direction.
    void TurnModelToward(Vec3 direction);
    // Shows or hides the object that announces its next attack, if its template has one.
    void Telegraph(bool shown);
    static void PlaySound(std::string_view id);

    Vec3 bossStartPos{0}; // on the ground

private:
    Routine ShowBossSign();
    void InActiveBoss();
    void ActiveColliders(bool active);
    void UpdateBossBar() const;
    // Even points on the ground, one unit from it.
    std::vector<Vec3> GetPositions(int num) const;
    void DropPowerUps() const;

    Ref<SceneObject> warning;
    Ref<BossWall> bossWall;
    bool isFinalBoss = false;
    bool signedIn = false;
};
