// Stands in for the system's notifications. The schedule is kept in the profile, and what falls due is written to the
// log: at once while the game runs, else when it next starts.
#pragma once

#include "engine/core/app_static.h"
#include "engine/platform/services/notification_service.h"
#include "host/local_services/later_answers.h"

#include <vector>

class Disk;
class ServiceJournal;

class LocalNotifications final : public NotificationService {
public:
    static constexpr const char* SCHEDULE_FILE = "scheduled-notifications.json";

    LocalNotifications(Disk& profile, ServiceJournal& journal) : profile(profile), journal(journal) {}

    void RegisterChannel(const Channel& channel) override;
    void SetReceivedListener(std::function<void(int id)> listener) override { launch->listener = std::move(listener); }
    int GetRespondedId() const override { return respondedId; }
    bool HasPermission() const override { return permissionHeld; }
    void RequestPermission(std::function<void(PermissionAnswer)> done) override;
    void Schedule(const Request& request) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override { displayed.clear(); }

    // Once a frame.
    void Update();
    // The earliest first.
    const std::vector<Request>& Scheduled() { return launch->scheduled; }

    // The device that it plays. A desktop has nobody to ask, so the permission is held from the start.
    bool permissionHeld = true;
    PermissionAnswer permissionAnswer = PermissionAnswer::GRANTED;
    int respondedId = NO_ID;
    std::vector<Request> displayed;

private:
    struct Launch {
        std::vector<Request> scheduled;
        std::function<void(int id)> listener;
        bool unsaved = false;
    };

    void DeliverDue();
    void Load();
    void OnChanged();
    void Save();

    static inline AppStatic<Launch> launch;

    Disk& profile;
    ServiceJournal& journal;
};
