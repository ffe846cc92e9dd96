// What NotificationManager keeps between launches.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/enum.h"

#include <optional>
#include <string>
#include <vector>

// One that was handed to the platform.
struct Notification {
    NESTED_ENUM(Type, STANDARD = 0, CUSTOM = 1);

    Type type = Type::STANDARD;
    int id = 0; // on the platform
    DateTime dateTime;
    std::string contextId; // of the timing rule, or the caller's id as "USER_ENERGY"
    std::string contentId;
};

struct NotificationSave {
    static constexpr const char* SAVE_FILE_NAME = "notifications.bin";

    // Nothing when there is no file.
    static std::optional<NotificationSave> Read();
    void Write() const;

    bool authorizationRequested = false; // the system's dialog was answered
    bool authorizationFirstTimeAnalyticsSent = false;
    bool authorized = false;                 // the preference is on, and the permission held
    std::vector<Notification> notifications; // custom ones first
    std::vector<DateTime> sessionStarts;     // oldest first
    int contentIndex = 0;                    // among the shuffled standard contents, of the next one to be seen
    int contentSeed = 0;                     // of that shuffle
};
