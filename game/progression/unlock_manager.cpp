/*
 * Polls the registered conditions while the menus are up and queues a pop-up for each feature that
 * has newly opened. A name enters queuedUnlocks when its pop-up is queued and moves to
 * shownUnlocks when the pop-up appears; only the second list is saved. UiInit starts the polling
 * afresh and UiEnd stops it, so a pop-up that was queued but not shown is queued again on the next
 * entry to the menus.
 */
#include "game/progression/unlock_manager.h"

#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/progression_events.h"
#include "game/data/ui/account_screens.h"

REGISTER_COMPONENT(UnlockManager);

namespace {

constexpr float POLL_INTERVAL = 0.1f; // real seconds
constexpr int POP_UP_PRIORITY = 3000;

constexpr SaveFile UNLOCK_FILE{UnlockManager::SAVE_FILE_NAME, UnlockManager::SAVE_FILE_VERSION};

// The names of the features whose pop-up has been shown.
constexpr auto DescribeShown = [](SaveFields& fields, auto& names) { fields.Field(names); };

} // namespace

void UnlockManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &UnlockManager::Init);
    EventManager::AddListener<Events::GameState::UiInit>(this, &UnlockManager::CheckForUnlock);
    EventManager::AddListener<Events::GameState::UiEnd>(this, &UnlockManager::OnUiEnd);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &UnlockManager::Load);
}

void UnlockManager::Init() {
    UNLOCK_FILE.LoadWhole([this] { Load(); });
}

void UnlockManager::AddUnlockable(UnlockData unlockable) {
    VDebug::Assert(bool(unlockable.targetGetter), "Target getter is null");
    // A missing condition refuses the feature, because IsUnlocked and the polling call it
    // unchecked; a missing target getter is only reported.
    if (!VDebug::Assert(bool(unlockable.condition), "Condition is null")) return;

    auto& unlockables = Instance().unlockables;
    // A copy, because the title is moved away together with the rest of the data.
    const std::string name = unlockable.title;
    if (VDebug::Assert(!unlockables.Contains(name), Format("Unlockable \"{0}\" is already registered", name)))
        unlockables[name] = std::move(unlockable);
}

void UnlockManager::AddUnlockable(std::string name, std::function<bool()> condition, const std::string& iconPath) {
    // The path is captured by value and looked up at each call, so registering needs no UI object
    // to exist yet.
    const auto icon = [iconPath]() -> SceneObject& { return AccountScreens::Get().FindObject(iconPath); };
    AddUnlockable({
        .title = std::move(name),
        .condition = std::move(condition),
        .targetGetter = [icon] { return &icon().Get<Image>(); },
        .uiPositionGetter = [icon] { return Vec2(icon().Position()); },
        .uiSizeDeltaGetter = [icon] { return icon().Get<RectTransform>().GetSize(); },
    });
}

bool UnlockManager::IsUnlocked(std::string_view name) {
    const UnlockData* unlockable = Instance().unlockables.Find(name);
    if (!unlockable) VDebug::LogError(Format("Unlockable \"{0}\" not found", name));
    return unlockable && unlockable->condition();
}

bool UnlockManager::IsUnlockShown(std::string_view name) {
    return Strings::IsAmong(Instance().shownUnlocks, name);
}

bool UnlockManager::IsUnlockQueued(std::string_view name) {
    return Strings::IsAmong(Instance().queuedUnlocks, name);
}

void UnlockManager::CheckForUnlock() {
    // The restart that led here has emptied the pop-up queue.
    queuedUnlocks.clear();
    // Without this, a second UiInit with no UiEnd between would leave two polls running.
    polling.Stop();
    polling = StartRoutine(Poll());
}

Routine UnlockManager::Poll() {
    // The loop has no exit of its own and ends through the `polling` handle. The first check comes
    // before the first wait.
    for (;;) {
        QueueNewUnlocks();
        co_await RealSeconds(POLL_INTERVAL);
    }
}

void UnlockManager::QueueNewUnlocks() {
    for (const auto& [name, unlockable] : unlockables) {
        // The condition comes last, so it is no longer evaluated for a feature that is queued or
        // shown.
        if (IsUnlockShown(name) || IsUnlockQueued(name) || !unlockable.condition()) continue;
        // Noted before the pop-up is queued: if that shows at once, OnUnlockableShown must already
        // find the name here to remove it.
        queuedUnlocks.push_back(name);
        AccountScreens::Get().QueuePopUp(
            {.popUp = PopUp::UNLOCK, .data = unlockable, .priority = POP_UP_PRIORITY, .shown = [this, shown = name] {
                 OnUnlockableShown(shown);
             }});
    }
}

void UnlockManager::OnUnlockableShown(const std::string& name) {
    // Both lists are up to date before the event, so a listener that asks sees the feature as
    // shown and no longer queued.
    shownUnlocks.push_back(name);
    std::erase(queuedUnlocks, name);
    EventManager::Call(Events::Game::UnlockableUnlocked(name));
    Save();
}

// A cloud copy adds to what this device has shown, so that no feature is announced twice.
void UnlockManager::Load() {
    std::vector<std::string> stored;
    if (!UNLOCK_FILE.Load(stored, DescribeShown)) return Save();
    // Each name is checked against the list as it grows, so a duplicate within the file is dropped
    // too.
    for (const std::string& name : stored)
        if (!name.empty() && !IsUnlockShown(name)) shownUnlocks.push_back(name);
}

void UnlockManager::Save() const {
    UNLOCK_FILE.Save(shownUnlocks, DescribeShown);
}
