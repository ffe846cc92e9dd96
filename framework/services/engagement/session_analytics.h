// The analytics events of a new session.
#pragma once

class SessionAnalytics final {
public:
    // The local hour at which it began.
    static void OnSessionTime(int hour, int value);
    // Its number, for the first 99 only.
    static void OnSessionStart(int sessionNum, int value);
};
