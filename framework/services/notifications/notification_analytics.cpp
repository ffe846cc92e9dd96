#include "framework/services/notifications/notification_analytics.h"

#include "framework/services/analytics/analytics.h"
#include "framework/services/notifications/notification_save.h"

void NotificationAnalytics::SendAuthorization(const char* outcome) {
    Analytics::SendCustomEvent({"Notification", "Authorization", outcome}, 1);
}

void NotificationAnalytics::Send(const char* action, const Notification& notification) {
    const std::string prefix = EnumName(notification.type) + "_";
    Analytics::SendCustomEvent({"Notification", "Context", action, prefix + notification.contextId}, 1);
    Analytics::SendCustomEvent({"Notification", "Content", action, prefix + notification.contentId}, 1);
}
