/*
 * Plans the local notifications and keeps the saved list in step with what the platform has
 * scheduled. Init loads the save, settles the authorization, accounts for what fired since the
 * last launch and then plans the standard notifications around the custom ones. Later changes
 * mostly just set rebuildDue, and CheckReschedule does the work when it is next called. Scheduling
 * depends on save.authorized, which needs both the player's preference and the system's
 * permission. The private helpers change the list without writing it, so their callers must write
 * the save afterwards.
 */
#include "framework/services/notifications/notification_manager.h"

#include "engine/app/engine.h"
#include "engine/app/system_clock.h"
#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/platform/host.h"
#include "engine/platform/services/notification_service.h"
#include "engine/platform/services/services.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/game_save.h"
#include "framework/core/settings/preferences.h"
#include "framework/core/utils/os.h"
#include "framework/core/utils/v_random.h"
#include "framework/services/engagement/playtime_manager.h"
#include "framework/services/notifications/notification_analytics.h"
#include "framework/services/notifications/notification_content.h"
#include "framework/services/notifications/notification_policy.h"

#include <limits>

namespace {

constexpr const char* CHANNEL = "default";
// Android has a run-time permission for notifications from API level 33 on. Up to 32 the service
// is not asked and the permission counts as given.
constexpr int LAST_API_LEVEL_WITHOUT_PERMISSION = 32;
constexpr float PERMISSION_DELAY = 0.1f; // seconds of real time

NotificationService& Service() {
    return Engine::GetHost().GetServices().Notifications();
}

bool AndroidHasPermission() {
    return OS::GetAndroidApiLevel() <= LAST_API_LEVEL_WITHOUT_PERMISSION || Service().HasPermission();
}

void CancelAll() {
    Service().CancelAllDisplayed();
    Service().CancelAllScheduled();
}

int RandomId() {
    return VRandom::Index(std::numeric_limits<int>::max());
}

// "user-energy" is stored as "USER_ENERGY".
std::string Standardize(std::string_view id) {
    return Strings::ToUpper(Strings::Replace(id, "-", "_"));
}

bool IsStandard(const Notification& notification) {
    return notification.type == Notification::Type::STANDARD;
}

} // namespace

REGISTER_COMPONENT(NotificationManager);

void NotificationManager::Describe(Fields& fields) {
    // Without a "config" field the settings keep their defaults, which hold no standard contents.
    if (std::string table; fields("config", table)) config = ReadAs<NotificationConfig>(DataFiles::Table(table));
}

void NotificationManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &NotificationManager::Init);
    EventManager::AddListener<Events::Core::Init>(this, &NotificationManager::CheckReschedule);
    EventManager::AddListener<Events::Core::SessionStart>(this, &NotificationManager::OnSessionStart);
    EventManager::AddListener<Events::Localization::LocaleChanged>(this, &NotificationManager::OnLocaleChanged);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &NotificationManager::Load);
}

void NotificationManager::Init() {
    GameSave::LoadWhole(NotificationSave::SAVE_FILE_NAME, [this] { Load(); });
    // Comes before any scheduling, because from Android 8 on a notification needs an existing
    // channel to be shown.
    Service().RegisterChannel(
        {CHANNEL, "Default Channel", "Generic notifications", NotificationService::Importance::HIGH});
    Service().SetReceivedListener([this](int /*id*/) { CancelReceived(); });
    InitAuthorization();
    // Must run before CancelReceived, which erases the very entries that are counted and reported
    // here.
    InitData();
    if (save.authorized) {
        CancelReceived();
        ReScheduleStandards();
    }
    save.Write();
    NotificationAnalytics::OnEligible();
    if (config.requestAuthorizationOnAppLaunch) RequestAuthorization();
}

// Runs for the local file and again after a cloud load, replacing the whole state each time. A new
// save gets its seed here and is written at once, so that later launches shuffle the contents into
// the same order.
void NotificationManager::Load() {
    loaded = true;
    if (std::optional<NotificationSave> stored = NotificationSave::Read()) {
        save = std::move(*stored);
        return;
    }
    save = NotificationSave();
    save.contentSeed = RandomId();
    save.Write();
}

// Reports what fired while the game was closed, and moves on past the contents that the player has seen.
void NotificationManager::InitData() {
    const DateTime now = SystemClock::Now();
    // Wider than the saved int, so the additions cannot overflow before the remainder is taken.
    // With a saved index of 3, four standard notifications fired and five contents, 7 % 5 makes 2
    // the next one. Custom notifications add 0.
    std::int64_t contentIndex = save.contentIndex;
    for (const Notification& notification : save.notifications) {
        if (notification.dateTime >= now) continue;
        NotificationAnalytics::OnReceived(notification);
        contentIndex += IsStandard(notification);
    }
    if (const Notification* responded = GetResponded()) NotificationAnalytics::OnResponded(*responded);
    if (!config.standardContents.empty()) contentIndex %= std::ssize(config.standardContents);
    save.contentIndex = static_cast<int>(contentIndex);
}

// The pointer leads into save.notifications and is valid only until that list changes. It is null
// when the responded id is not in the list.
const Notification* NotificationManager::GetResponded() const {
    const auto found = std::ranges::find(save.notifications, Service().GetRespondedId(), &Notification::id);
    return found == save.notifications.end() ? nullptr : &*found;
}

void NotificationManager::OnSessionStart() {
    save.sessionStarts.push_back(SystemClock::Now());
    save.Write();
}

// The first locale is chosen before the loading step, which builds the schedule anyway.
void NotificationManager::OnLocaleChanged() {
    if (!loaded) return;
    // The pending notifications hold words in the former language. The limit row has not changed
    // with the locale, so only this flag makes CheckReschedule act.
    rebuildDue = true;
    CheckReschedule();
}

// Once an answer has been recorded, no later call asks again, even if the answer was no.
void NotificationManager::RequestAuthorization() {
    NotificationManager& self = Instance();
    if (!self.save.authorizationRequested && !self.save.authorized) self.StartRoutine(self.RequestPermission());
}

Routine NotificationManager::RequestPermission() {
    while (!Preferences::IsInitialized()) co_await NextFrame();
    co_await RealSeconds(PERMISSION_DELAY);
    // Reached when the system permits notifications but the player's preference is off. No dialog
    // is shown, and authorizationRequested stays false.
    if (AndroidHasPermission()) co_return Log::Info("Already authorized");
    // The answer itself is only logged. OnPermissionAnswered reads the permission from the service
    // again and combines it with the preference.
    Service().RequestPermission([this](NotificationService::PermissionAnswer answer) {
        using enum NotificationService::PermissionAnswer;
        Log::Info(answer == GRANTED ? "Granted" : answer == DENIED ? "Denied" : "Denied Don't Ask");
        OnPermissionAnswered();
    });
}

void NotificationManager::OnPermissionAnswered() {
    // Set before InitAuthorization, which would otherwise take a granted permission for one that
    // needed no request and report "Unnecessary".
    save.authorizationRequested = true;
    InitAuthorization();
    if (save.authorized) {
        rebuildDue = true;
        CheckReschedule();
    }
    Log::Info(Format("Authorization status: {0}", save.authorized));
    save.Write();
}

// Switching off cancels everything at once through InitAuthorization. Switching on only marks the
// schedule, which the next CheckReschedule rebuilds.
void NotificationManager::OnPreferenceChanged() {
    NotificationManager& self = Instance();
    self.InitAuthorization();
    self.rebuildDue |= self.save.authorized;
    self.save.Write();
}

// Refreshes the authorization and reports it. The first report is sent once: "Authorized" or
// "Declined" after a request, "Unnecessary" if authorized without one. With neither, nothing is
// sent and the first report stays open. After it, only changes count, and only if a request was
// made. The old value comes from the save, so a change in the system settings between two launches
// is noticed at the next Init.
void NotificationManager::InitAuthorization() {
    const bool wasAuthorized = save.authorized;
    UpdateAuthorization();
    if (save.authorizationFirstTimeAnalyticsSent) {
        if (!save.authorizationRequested || save.authorized == wasAuthorized) return;
        return save.authorized ? NotificationAnalytics::OnAuthorizedLater() : NotificationAnalytics::OnDeclinedLater();
    }
    if (save.authorizationRequested)
        save.authorized ? NotificationAnalytics::OnAuthorized() : NotificationAnalytics::OnDeclined();
    else if (save.authorized)
        NotificationAnalytics::OnUnnecessary();
    else
        return;
    save.authorizationFirstTimeAnalyticsSent = true;
    save.Write();
}

void NotificationManager::UpdateAuthorization() {
    const bool wasAuthorized =
        std::exchange(save.authorized, Preferences::AreNotificationsOn() && AndroidHasPermission());
    // Only the step from authorized to not authorized goes on. It drops custom notifications as
    // well, and clears the list so that it names nothing the platform no longer has.
    if (!wasAuthorized || save.authorized) return;
    CancelAll();
    save.notifications.clear();
}

void NotificationManager::Schedule(const std::string& uniqueId, DateTime dateTime, const std::string& title,
                                   const std::string& text, NotificationFeel feel) {
    NotificationManager& self = Instance();
    if (!self.save.authorized) return;
    // One pending notification for each id: a new call replaces the earlier one. Ids are compared
    // in their standard form, so "user-energy" and "USER_ENERGY" are the same.
    self.CancelCustom(uniqueId);
    const NotificationContext context{Standardize(uniqueId), NotificationPolicy::DelayOnNightTime(dateTime)};
    self.Schedule(Type::CUSTOM, context, NotificationContent(context.id, title, text, uniqueId, feel));
    // The standard ones have to be planned again around the new time. Leaving that to
    // CheckReschedule lets several calls share one rebuild.
    self.rebuildDue = true;
    self.save.Write();
}

void NotificationManager::Cancel(const std::string& uniqueId) {
    NotificationManager& self = Instance();
    // If nothing was pending under this id, the plan still fits and no rebuild is marked.
    if (!self.save.authorized || !self.CancelCustom(uniqueId)) return;
    self.rebuildDue = true;
    self.save.Write();
}

void NotificationManager::CheckReschedule() {
    // Apart from an explicit mark, only play time that has moved into another row of the limit
    // table calls for a new plan.
    if (!rebuildDue && GetLimitIndex() == lastLimitIndex) return;
    if (save.authorized) ReScheduleStandards();
    EventManager::Call<Events::Notifications::RescheduleNotifications>();
    save.Write();
    // Cleared last, because listeners that call Schedule or Cancel during the event set it again,
    // and the next check would then repeat the work.
    rebuildDue = false;
}

int NotificationManager::GetLimitIndex() const {
    return config.GetLimitIndex(PlaytimeManager::Instance().GetPlaytimeSeconds());
}

void NotificationManager::ReScheduleStandards() {
    // Comes first, so that the old standard notifications still pending do not count as taken
    // times below.
    CancelStandards();
    lastLimitIndex = GetLimitIndex();
    const std::vector<NotificationConfig::StandardContent> contents = config.GetStandardContents(save.contentSeed);
    if (contents.empty()) return;

    std::vector<DateTime> taken;
    for (const Notification& notification : save.notifications) taken.push_back(notification.dateTime);
    NotificationPolicy policy(SystemClock::Now(), NotificationPolicy::LIMIT_TABLE[lastLimitIndex], std::move(taken));
    const std::vector<NotificationContext> contexts = policy.Plan(save.sessionStarts);

    // The contents take turns in the order in which they will be seen.
    for (const NotificationContext& context : contexts) {
        // The rank is the number of planned times before this one, so the contexts need not be
        // sorted. With a content index of 2, five contents and times of 18:00, 9:00 and 12:00, the
        // ranks are 2, 0 and 1, and the contents at 4, 2 and 3 are used.
        const auto rank =
            std::ranges::count_if(contexts, [&](const auto& other) { return other.dateTime < context.dateTime; });
        // The names bind by position to the members of StandardContent. Title, text and id are all
        // strings, so reordering them there would swap them here without a compile error.
        const auto& [title, text, id, feel, index] = contents[(save.contentIndex + rank) % std::ssize(contents)];
        Schedule(Type::STANDARD, context, NotificationContent(std::to_string(index), title, text, id, feel));
    }
}

void NotificationManager::Schedule(Type type, const NotificationContext& context, const NotificationContent& content) {
    const int id = RandomId();
    Service().Schedule(
        {id, CHANNEL, context.dateTime, content.title, content.text, content.color, "icon_small", "icon_large"});
    // Custom notifications go to the front of the list and standard ones to the end.
    const auto place = type == Type::CUSTOM ? save.notifications.begin() : save.notifications.end();
    save.notifications.insert(place, {type, id, context.dateTime, context.id, content.id});
}

// Touches only what lies in the future; entries that are due stay for InitData and CancelReceived.
// The platform is told first, since erasing an entry loses the id needed to cancel it. One reading
// of the clock serves both passes, so they pick the same entries.
bool NotificationManager::CancelScheduled(const std::function<bool(const Notification&)>& matches) {
    const DateTime now = SystemClock::Now();
    const auto isDoomed = [&](const Notification& notification) {
        return notification.dateTime > now && matches(notification);
    };
    for (const Notification& notification : save.notifications)
        if (isDoomed(notification)) Service().CancelScheduled(notification.id);
    return std::erase_if(save.notifications, isDoomed) > 0;
}

bool NotificationManager::CancelCustom(const std::string& uniqueId) {
    const std::string contextId = Standardize(uniqueId);
    return CancelScheduled([&](const Notification& each) { return !IsStandard(each) && each.contextId == contextId; });
}

void NotificationManager::CancelStandards() {
    // With no custom one to spare, this also catches any that the list has lost track of.
    if (std::ranges::all_of(save.notifications, IsStandard)) Service().CancelAllScheduled();
    // Needed even after CancelAllScheduled, which leaves the saved list as it is.
    CancelScheduled(IsStandard);
}

// The counterpart of CancelScheduled: it clears the display and forgets the entries whose time has
// passed, while pending ones stay.
void NotificationManager::CancelReceived() {
    Service().CancelAllDisplayed();
    const DateTime now = SystemClock::Now();
    std::erase_if(save.notifications, [&](const Notification& notification) { return notification.dateTime < now; });
}
