/*
 * Decides once per launch whether to queue the update pop-up. Init registers the listeners and
 * loads the stored pair of versions, received remote values replace and save the pair, and the
 * first UI init compares it with the app's version. Values that arrive after that check are only
 * stored, so they take effect at a later launch.
 */
#include "game/services/app_update_manager.h"

#include "engine/core/format.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "framework/core/settings/app.h"
#include "framework/services/remote_config/remote_config_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/data/ui/account_screens.h"

#include <charconv>

REGISTER_COMPONENT(AppUpdateManager);

namespace {

constexpr SaveFile APP_UPDATE_FILE{AppUpdateManager::SAVE_FILE_NAME, AppUpdateManager::SAVE_FILE_VERSION};

// Loading and saving both use this list, so its order is the layout of the file.
constexpr auto DescribeVersions = [](SaveFields& fields, auto& versions) {
    fields.Field(versions.required);
    fields.Field(versions.recommended);
};

constexpr int POP_UP_PRIORITY = 6000;

// Takes the first number off a dotted version, of which nothing is left after the last.
int TakeNumber(std::optional<std::string_view>& version) {
    // "1.12.3" gives 1 and leaves "12.3", while "3" gives 3 and leaves nothing. "1." leaves an
    // empty text, which fails as no number when its turn comes.
    const size_t dot = version->find('.');
    std::string_view part = version->substr(0, dot);
    version = dot == std::string_view::npos ? std::nullopt : std::optional(version->substr(dot + 1));

    while (part.starts_with(' ')) part.remove_prefix(1);
    while (part.ends_with(' ')) part.remove_suffix(1);
    int number = 0;
    // from_chars stops at the first character that does not fit and reports no error, so "3b"
    // would pass as 3 without the check of the end. An empty or too large number does set the
    // error.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (error != std::errc() || end != part.data() + part.size())
        throw std::invalid_argument(Format("\"{0}\" is not a number", part));
    return number;
}

// An empty remote value clears nothing. True when the version has changed.
bool Query(const char* key, std::string& version) {
    const std::string remote = RemoteConfigManager::GetString(key, "");
    return !remote.empty() && std::exchange(version, remote) != remote;
}

} // namespace

bool AppUpdateManager::IsHigherThanAppVersion(std::string_view version) {
    if (version.empty()) return false;
    try {
        for (std::optional<std::string_view> theirs = version, ours = App::GetVersion(); theirs && ours;) {
            // Both numbers are taken before they are compared, so a bad one on either side ends in
            // false. Parts after the deciding one are not read: "2.x" against 1.0 gives true.
            const int theirNumber = TakeNumber(theirs);
            const int ourNumber = TakeNumber(ours);
            if (theirNumber != ourNumber) return theirNumber > ourNumber;
        }
    } catch (const std::invalid_argument& failure) {
        VDebug::LogError(Format("Error comparing version numbers: {0}", failure.what()));
    }
    return false;
}

void AppUpdateManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &AppUpdateManager::Init);
}

void AppUpdateManager::Init() {
    EventManager::AddListener<Events::GameState::UiInit>(this, &AppUpdateManager::OnUiInit);
    // A launch that goes into a run before the menus uses up its check, so no pop-up meets the
    // player on the way back.
    EventManager::AddListener<Events::GameState::GameInit>(this, [this] { firstUiInit = false; });
    EventManager::AddListener<Events::Analytics::RemoteConfigReceived>(this, &AppUpdateManager::OnRemoteConfigReceived);
    // An adopted cloud copy replaces the save files, so the versions in memory must be read again.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &AppUpdateManager::Load);
    APP_UPDATE_FILE.LoadWhole([this] { Load(); });
}

void AppUpdateManager::OnRemoteConfigReceived() {
    // Both queries run before the test. Joined by || in one condition, a change of the first would
    // skip the second.
    const bool requiredChanged = Query(REQUIRED_VERSION_REMOTE_CONFIG_KEY, queried.required);
    const bool recommendedChanged = Query(RECOMMENDED_VERSION_REMOTE_CONFIG_KEY, queried.recommended);
    if (requiredChanged || recommendedChanged) Save();
}

void AppUpdateManager::OnUiInit() {
    // Reads and clears the flag in one step, so later returns to the menus do nothing.
    if (!std::exchange(firstUiInit, false)) return;
    // The required version is tested first and travels as the pop-up's data. If both versions are
    // higher, there is one pop-up, the required one.
    const bool required = IsHigherThanAppVersion(queried.required);
    if (required || IsHigherThanAppVersion(queried.recommended))
        AccountScreens::Get().QueuePopUp({.popUp = PopUp::APP_UPDATE, .data = required, .priority = POP_UP_PRIORITY});
}

void AppUpdateManager::Load() {
    // Loaded into a separate object, so a failed load cannot leave half-read values in use.
    QueriedVersions stored;
    if (!APP_UPDATE_FILE.Load(stored, DescribeVersions)) return InitFirstTime();
    queried = stored;
}

void AppUpdateManager::InitFirstTime() {
    queried.required = QUERIED_VERSION_EMPTY_VALUE;
    Save();
}

void AppUpdateManager::Save() const {
    APP_UPDATE_FILE.Save(queried, DescribeVersions);
}
