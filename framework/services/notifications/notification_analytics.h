// What analytics hears of the life of local notifications.
#pragma once

struct Notification;

class NotificationAnalytics final {
public:
    // At every start.
    static void OnEligible() { SendAuthorization("Eligible"); }
    // Authorized without being asked.
    static void OnUnnecessary() { SendAuthorization("Unnecessary"); }
    // The first answer to the system's dialog, and changes after it.
    static void OnAuthorized() { SendAuthorization("Authorized"); }
    static void OnDeclined() { SendAuthorization("Declined"); }
    static void OnAuthorizedLater() { SendAuthorization("AuthorizedLater"); }
    static void OnDeclinedLater() { SendAuthorization("DeclinedLater"); }

    static void OnReceived(const Notification& notification) { Send("Received", notification); }
    static void OnResponded(const Notification& notification) { Send("Responded", notification); }

private:
    static void SendAuthorization(const char* outcome);
    static void Send(const char* action, const Notification& notification);
};
