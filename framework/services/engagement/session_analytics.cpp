/*
 * Sends a session's hour and number as custom events, padded to two digits so that 7 becomes "07";
 * a number above the limit sends no start event.
 */
#include "framework/services/engagement/session_analytics.h"

#include "engine/core/format.h"
#include "framework/services/analytics/analytics.h"

namespace {
constexpr int LAST_REPORTED_SESSION = 99;
}

void SessionAnalytics::OnSessionTime(int hour, int value) {
    Analytics::SendCustomEvent({"Engagement", "Session", "Hour", Format("{0:D2}", hour)}, value);
}

void SessionAnalytics::OnSessionStart(int sessionNum, int value) {
    if (sessionNum > LAST_REPORTED_SESSION) return;
    Analytics::SendCustomEvent({"Engagement", "Session", "Start", Format("{0:D2}", sessionNum)}, value);
}
