// The base of the announcements in which a lock shakes and bursts.
#pragma once

#include "game/menus/popups/announcement.h"

class ParticleSystem;

class LockAnnouncement : public Announcement {
public:
    // Rattles it for so many real seconds, and leaves it upright.
    static void ShakeLock(SceneObject& target, float duration);

    void Describe(Fields& fields) override;

protected:
    void HideLock();
    // Shakes the lock until it bursts, from when on a press closes.
    Routine BreakLock();

private:
    Ref<SceneObject> lockIcon;
    Ref<ParticleSystem> lockBreak;
};
