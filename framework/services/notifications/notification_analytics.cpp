/*
 * Builds the analytics events for notifications. Each action on a notification is sent twice, once
 * under its context and once under its content, so that the two can be counted apart. The type
 * leads both ids: a custom notification with the context "USER_ENERGY" is counted as
 * "CUSTOM_USER_ENERGY".
 */
#include "framework/services/notifications/notification_analytics.h"

#include "framework/services/analytics/analytics.h"
#include "framework/services/notifications/notification_save.h"

namespace {

std::string GetAnalyticsContextId(const Notification& notification) {
    return EnumName(notification.type) + "_" + notification.contextId;
}

std::string GetAnalyticsContentId(const Notification& notification) {
    return EnumName(notification.type) + "_" + notification.contentId;
}

} // namespace

void NotificationAnalytics::SendAuthorization(const char* outcome) {
    Analytics::SendCustomEvent({"Notification", "Authorization", outcome}, 1);
}

void NotificationAnalytics::Send(const char* action, const Notification& notification) {
    Analytics::SendCustomEvent({"Notification", "Context", action, GetAnalyticsContextId(notification)}, 1);
    Analytics::SendCustomEvent({"Notification", "Content", action, GetAnalyticsContentId(notification)}, 1);
}
