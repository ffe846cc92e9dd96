#include "framework/services/notifications/notification_save.h"

#include "engine/app/system_clock.h"
#include "framework/core/save/strict_reader.h"

namespace {

constexpr int SAVE_FILE_VERSION = 1;
constexpr int FIRST_VERSION_WITH_HISTORY = 1;

DateTime ReadDate(StrictReader& reader) {
    const std::optional<DateTime> date = SystemClock::FromBinary(reader.ReadLong());
    reader.Require(date.has_value());
    return date.value_or(DateTime());
}

Notification ReadNotification(StrictReader& reader) {
    Notification notification;
    notification.type = static_cast<Notification::Type>(reader.ReadInt());
    reader.Require(IsDeclared(notification.type));
    notification.id = reader.ReadIndex();
    notification.dateTime = ReadDate(reader);
    notification.contextId = reader.ReadString();
    notification.contentId = reader.ReadString();
    return notification;
}

} // namespace

NotificationSave NotificationSave::Read() {
    StrictReader reader(SAVE_FILE_NAME);
    NotificationSave save;
    const bool hasHistory = reader.GetVersion() >= FIRST_VERSION_WITH_HISTORY;
    save.authorizationRequested = !hasHistory || reader.ReadBool();
    save.authorizationFirstTimeAnalyticsSent = !hasHistory || reader.ReadBool();
    save.authorized = reader.ReadBool();
    reader.ReadEntries([&] {
        const Notification notification = ReadNotification(reader);
        if (reader.IsSound()) save.notifications.push_back(notification);
    });
    reader.ReadEntries([&] {
        const DateTime start = ReadDate(reader);
        if (reader.IsSound()) save.sessionStarts.push_back(start);
    });
    save.contentIndex = reader.ReadIndex();
    save.contentSeed = reader.ReadIndex();
    return save;
}

void NotificationSave::Write() const {
    GameSave save = GameSave::ForWriting(SAVE_FILE_VERSION);
    save.WriteBool(authorizationRequested);
    save.WriteBool(authorizationFirstTimeAnalyticsSent);
    save.WriteBool(authorized);
    save.WriteList(notifications, [&](const Notification& notification) {
        save.WriteEnum(notification.type);
        save.WriteInt(notification.id);
        save.WriteLong(SystemClock::ToBinary(notification.dateTime));
        save.WriteString(notification.contextId);
        save.WriteString(notification.contentId);
    });
    save.WriteList(sessionStarts, [&](DateTime start) { save.WriteLong(SystemClock::ToBinary(start)); });
    save.WriteInt(contentIndex);
    save.WriteInt(contentSeed);
    save.Save(SAVE_FILE_NAME);
}
