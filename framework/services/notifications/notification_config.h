// The game's settings for local notifications, data/config/notifications.json.
#pragma once

#include "framework/services/notifications/notification_feel.h"

class Fields;

struct NotificationConfig {
    using Feel = NotificationFeel;

    // The words of one standard notification.
    struct StandardContent {
        // Both for when the table "Notifications" lacks "<id>.title" or "<id>.text".
        std::string title;
        std::string text;
        std::string id;
        Feel feel = Feel::ALL;
        int index = 0; // its place in the list as written, by which analytics knows it

        void Describe(Fields& fields);
    };

    bool requestAuthorizationOnAppLaunch = false;
    std::vector<float> playtimeMinutesThresholds; // ascending; each one reached allows more notifications
    std::vector<StandardContent> standardContents;

    // The row of the limit table for that much play.
    int GetLimitIndex(double playtimeSeconds) const;
    // The same seed gives the same order.
    std::vector<StandardContent> GetStandardContents(int seed) const;

    void Describe(Fields& fields);
};
