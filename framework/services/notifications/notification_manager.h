// The one owner of local notifications. It keeps a standard schedule of come-back reminders filled, by the rules of
// NotificationPolicy, and beside it the custom notifications that features ask for. All times are local, on the
// device's clock. A feature schedules again whenever it hears Events::Notifications::RescheduleNotifications.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/services/notifications/notification_config.h"
#include "framework/services/notifications/notification_save.h"

struct NotificationContent;
struct NotificationContext;

class NotificationManager final : public Component, public Singleton<NotificationManager> {
public:
    using Type = Notification::Type;

    // Replaces the pending notification of that id; a time in the night moves to the morning. The texts are the
    // fallbacks for "<id>.title" and "<id>.text" in the table "Notifications". Both do nothing unless authorized.
    static void Schedule(const std::string& uniqueId, DateTime dateTime, const std::string& title,
                         const std::string& text, NotificationFeel feel);
    static void Cancel(const std::string& uniqueId);

    // Asks for the system's permission, unless that was done before or is not needed.
    static void RequestAuthorization();
    // To be called after the player's switch has changed. The schedule follows at the next Events::Core::Init.
    static void OnPreferenceChanged();

    const std::vector<DateTime>& GetSessionStarts() const { return save.sessionStarts; }
    int GetContentSeed() const { return save.contentSeed; }

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Init();
    void Load();
    void OnSessionStart();
    void OnLocaleChanged();

    Routine RequestPermission();
    void OnPermissionAnswered();
    void InitAuthorization();
    void UpdateAuthorization();
    void InitData();
    // The one whose tap opened the game, or null.
    const Notification* GetResponded() const;

    void CheckReschedule();
    void ReScheduleStandards();
    int GetLimitIndex() const;
    void Schedule(Type type, const NotificationContext& context, const NotificationContent& content);
    // Cancels the future notifications that match. True when there were any.
    bool CancelScheduled(const std::function<bool(const Notification&)>& matches);
    bool CancelCustom(const std::string& uniqueId);
    void CancelStandards();
    void CancelReceived();

    NotificationConfig config;
    NotificationSave save;
    bool loaded = false;
    // Something that the standard schedule depends on has changed: a custom notification, authorization or the locale.
    bool rebuildDue = false;
    int lastLimitIndex = 0; // of the last rebuild
};
