/*
 * Counts sessions and announces each through the SessionStart event, which this class also handles
 * itself to send the analytics. A session begins at the first Init event or on return from a long
 * enough pause. The number is raised and saved before the event goes out, so its listeners work
 * with the new count.
 */
#include "framework/services/engagement/session_manager.h"

#include "engine/app/system_clock.h"
#include "engine/app/time.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/services/analytics/analytics_extensions_base.h"
#include "framework/services/engagement/session_analytics.h"

#include <limits>

namespace {

constexpr float NEW_SESSION_PAUSE_THRESHOLD = 90;  // seconds
constexpr SaveFile SESSION_FILE{"session.bin", 0}; // the count of sessions

} // namespace

REGISTER_COMPONENT(SessionManager);

void SessionManager::Start() {
    ResourceManager::AddToLoadingQueue(this,
                                       [](SessionManager* self) { SESSION_FILE.LoadWhole([self] { self->Load(); }); });
    EventManager::AddListener<Events::Core::Init>(this, &SessionManager::OnInit);
    EventManager::AddListener<Events::Core::SessionStart>(this, &SessionManager::OnSessionStart);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &SessionManager::Load);
}

void SessionManager::OnInit() {
    // The exchange returns the previous value, so later Init events start no session.
    if (!std::exchange(firstSessionSent, true)) NewSessionStarted();
}

void SessionManager::OnAppPause(bool paused) {
    if (paused) {
        // A pause before the first session is not timed, so the return from it cannot start one.
        if (firstSessionSent) pauseTime = Time::Real();
    } else if (const std::optional<double> leftAt = std::exchange(pauseTime, std::nullopt)) {
        // Exactly 90 seconds away counts as a new session; 89 continues the old one. The time was
        // cleared above, so a repeated resume does nothing.
        if (Time::Real() - *leftAt >= NEW_SESSION_PAUSE_THRESHOLD) NewSessionStarted();
    }
}

void SessionManager::NewSessionStarted() {
    if (sessionNum < std::numeric_limits<int>::max()) ++sessionNum; // only a damaged file gets that far
    Save();
    EventManager::Call<Events::Core::SessionStart>();
}

void SessionManager::OnSessionStart() const {
    const AnalyticsExtensionsBase& extensions = AnalyticsExtensionsBase::Instance();
    SessionAnalytics::OnSessionTime(SystemClock::Now().Hour(), extensions.GetSessionEventValue());
    SessionAnalytics::OnSessionStart(sessionNum, extensions.GetSessionEventValue());
}

void SessionManager::InitFirstTime() {
    // The first session raises this to 1.
    sessionNum = 0;
    Save();
}

void SessionManager::Load() {
    int stored = 0;
    if (!SESSION_FILE.Load(stored, DescribeOneField)) return InitFirstTime();
    sessionNum = stored;
}

void SessionManager::Save() const {
    SESSION_FILE.Save(sessionNum, DescribeOneField);
}
