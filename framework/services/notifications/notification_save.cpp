/*
 * Loads and stores NotificationSave through one description of its fields, DescribeSave, which
 * serves both directions, so that reading and writing cannot drift apart.
 */
#include "framework/services/notifications/notification_save.h"

#include "framework/core/save/save_file.h"

namespace {

constexpr int FIRST_VERSION_WITH_HISTORY = 1;
constexpr SaveFile NOTIFICATIONS_FILE{NotificationSave::SAVE_FILE_NAME, 1, SaveFields::Reading::STRICT};

constexpr auto IsIndex = [](int index) { return index >= 0; };

// Takes the notification as auto& because Save passes a const object and Load a mutable one.
constexpr auto DescribeNotification = [](SaveFields& fields, auto& notification) {
    fields.Checked(notification.type, [](Notification::Type type) { return IsDeclared(type); });
    fields.Checked(notification.id, IsIndex);
    fields.Field(notification.dateTime);
    fields.Field(notification.contextId);
    fields.Field(notification.contentId);
};

constexpr auto DescribeSave = [](SaveFields& fields, auto& save) {
    fields.Field(save.authorizationRequested, /*since*/ FIRST_VERSION_WITH_HISTORY);
    fields.Field(save.authorizationFirstTimeAnalyticsSent, /*since*/ FIRST_VERSION_WITH_HISTORY);
    fields.Field(save.authorized);
    // The size is the least that one notification takes: type and id, the date, and two strings.
    // Change it together with DescribeNotification.
    fields.List(save.notifications, 2 * GameSave::INT_SIZE + GameSave::LONG_SIZE + 2 * GameSave::MIN_STRING_SIZE,
                DescribeNotification);
    fields.Field(save.sessionStarts);
    fields.Checked(save.contentIndex, IsIndex);
    fields.Checked(save.contentSeed, IsIndex);
};

} // namespace

std::optional<NotificationSave> NotificationSave::Read() {
    NotificationSave save;
    // Version 0 kept neither flag: its players count as asked, and as reported.
    save.authorizationRequested = save.authorizationFirstTimeAnalyticsSent = true;
    // The flags must be set before this call: a file older than their first version does not hold
    // them, so the values from above stay.
    if (!NOTIFICATIONS_FILE.Load(save, DescribeSave)) return std::nullopt;
    return save;
}

void NotificationSave::Write() const {
    NOTIFICATIONS_FILE.Save(*this, DescribeSave);
}
