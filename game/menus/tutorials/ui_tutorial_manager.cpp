/*
 * Keeps the registered tutorials and, from UiInit until UiEnd, polls their conditions and hands
 * those that are due to the pop-up queue. queuedTutorials holds the names that are waiting there,
 * so that the next poll does not queue them again. When one shows, its name leaves that set and is
 * marked as finished in the save, which keeps it out of later polls.
 */
#include "game/menus/tutorials/ui_tutorial_manager.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/game_state_events.h"
#include "game/menus/shell/menu_screens.h"
#include "game/menus/shell/ui_manager.h"
#include "game/menus/tutorials/ui_tutorial.h"

REGISTER_COMPONENT(UiTutorialManager);

namespace {

constexpr SaveFile TUTORIALS_FILE{UiTutorialManager::SAVE_FILE_NAME, UiTutorialManager::SAVE_FILE_VERSION};

constexpr auto DescribeTutorials = [](SaveFields& fields, auto& tutorials) {
    // Reading and saving share this description, so the order of the two fields is their order in
    // the file.
    fields.List(tutorials.finished, GameSave::MIN_STRING_SIZE + GameSave::BOOL_SIZE,
                [](SaveFields& entry, auto& tutorial) {
                    auto& [name, finished] = tutorial;
                    entry.Field(name);
                    entry.Field(finished);
                });
};

constexpr float POLL_INTERVAL = 0.1f; // real seconds
constexpr int QUEUE_PRIORITY = 2000;  // added to a tutorial's own

} // namespace

// Before any loading step, in which the features register their tours.
void UiTutorialManager::OnCreate() {
    MenuScreens::Open();
}

void UiTutorialManager::OnDestroy() {
    MenuScreens::Close();
}

void UiTutorialManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &UiTutorialManager::Init);
}

void UiTutorialManager::Init() {
    TUTORIALS_FILE.LoadWhole([this] { Load(); });
    EventManager::AddListener<Events::GameState::UiInit>(this, &UiTutorialManager::CheckShowTutorials);
    EventManager::AddListener<Events::GameState::UiEnd>(this, &UiTutorialManager::OnUiEnd);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &UiTutorialManager::Load);
}

void UiTutorialManager::AddTutorial(const std::string& name, std::function<bool()> condition,
                                    std::vector<Tutorial::Step> steps, int priority) {
    // Registering a name again replaces the contents of the existing object, so a tutorial that
    // already waits in the queue is updated too, as it is the same shared object.
    Tutorial& tutorial = GetOrCreateTutorial(name);
    tutorial.condition = std::move(condition);
    tutorial.steps = std::move(steps);
    tutorial.priority = priority;
}

MenuTutorial& UiTutorialManager::GetOrCreateTutorial(const std::string& name) {
    for (const auto& tutorial : tutorials)
        if (tutorial->name == name) return *tutorial;
    // Indexing adds a new name as not finished, and leaves one that was loaded from the file as it
    // is.
    save.finished[name]; // saved from now on
    return *tutorials.emplace_back(std::make_shared<Tutorial>(Tutorial{.name = name}));
}

bool UiTutorialManager::IsFinished(const std::string& name) const {
    const bool* finished = save.finished.Find(name);
    return finished && *finished;
}

void UiTutorialManager::CheckShowTutorials() {
    // A tutorial that was queued but not shown before the menus went down may be queued anew.
    // Stopping the routines keeps a second poll from running beside the first.
    queuedTutorials.clear();
    StopAllRoutines();
    StartRoutine(Poll());
}

Routine UiTutorialManager::Poll() {
    while (true) {
        co_await RealSeconds(POLL_INTERVAL);
        for (const auto& tutorial : tutorials) QueueIfDue(tutorial);
    }
}

void UiTutorialManager::QueueIfDue(const std::shared_ptr<Tutorial>& tutorial) {
    // The condition comes last, so it is not evaluated for tutorials that are finished or waiting.
    // It is empty for one that GetOrCreateTutorial made and AddTutorial has not filled in yet.
    if (IsFinished(tutorial->name) || queuedTutorials.contains(tutorial->name) || !tutorial->condition ||
        !tutorial->condition())
        return;
    queuedTutorials.insert(tutorial->name);
    // A tutorial of priority 5 enters the queue with 2005. The callback holds its own copy of the
    // name, as it runs later.
    UiManager::Instance().ShowStackable<UiTutorial>(tutorial, tutorial->priority + QUEUE_PRIORITY,
                                                    [this, name = tutorial->name] { OnTutorialShown(name); });
}

void UiTutorialManager::OnTutorialShown(const std::string& name) {
    queuedTutorials.erase(name);
    save.finished[name] = true;
    Save();
}

// A file read again, from a cloud copy, stands in for the tutorials that it names; the others keep their state.
void UiTutorialManager::Load() {
    UiTutorialsSave loaded;
    // When the file yields nothing, the present state is written out instead.
    if (!TUTORIALS_FILE.Load(loaded, DescribeTutorials)) return Save();
    for (const auto& [name, finished] : loaded.finished) save.finished[name] = finished;
}

void UiTutorialManager::Save() const {
    TUTORIALS_FILE.Save(save, DescribeTutorials);
}
