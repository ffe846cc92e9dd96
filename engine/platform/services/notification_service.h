// The system's local notifications, which outlive the application. Callbacks run on the main thread.
#pragma once

#include "engine/core/color.h"
#include "engine/core/date_time.h"

#include <functional>
#include <string>

class NotificationService {
public:
    enum class Importance { LOW = 2, DEFAULT = 3, HIGH = 4 };
    enum class PermissionAnswer { GRANTED, DENIED, DENIED_FOR_GOOD };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::DEFAULT;
    };

    struct Request {
        int id = 0;
        std::string channel;
        DateTime fireTime; // local
        std::string title;
        std::string text;
        Color color;
        std::string smallIcon;
        std::string largeIcon;
    };

    static constexpr int NO_ID = -1;

    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    // Hears the id of each notification that arrives while the application runs.
    virtual void SetReceivedListener(std::function<void(int id)> listener) = 0;
    // The notification whose tap opened the application, or NO_ID.
    virtual int GetRespondedId() const = 0;

    // The permission to post notifications, which older systems do not know.
    virtual bool HasPermission() const = 0;
    virtual void RequestPermission(std::function<void(PermissionAnswer)> done) = 0;

    virtual void Schedule(const Request& request) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};
