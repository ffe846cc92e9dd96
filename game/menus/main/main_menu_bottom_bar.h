// The five tab buttons, with their locks and badges. A badge's rule can be costly, so changes only mark the badges as
// stale, and a routine then refreshes one a frame.
#pragma once

#include "engine/scene/component.h"

class MainMenuBottomBarButton;

class MainMenuBottomBar final : public Component {
public:
    // From left to right.
    enum Tab { SHOP, EQUIPMENT, BATTLE, TRIALS, EVOLVE };

    // Each time that the main menu shows.
    void Init();
    // Selects a tab's button, unless it is locked.
    void OnButtonPressed(Tab tab);
    void UpdateButtonsLock();
    void QueueUpdateButtonsNotification() { shouldUpdateNotifications = true; }

private:
    void InitFirstTime();
    template <class... Event>
    void RefreshBadgesOn();
    Routine KeepBadgesCurrent();

    std::vector<Ref<MainMenuBottomBarButton>> buttons; // by tab
    bool shouldUpdateNotifications = false;
};
