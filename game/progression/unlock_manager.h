// Knows which features of the menus are open, and announces each once with a pop-up. Whether a feature is open is never
// stored: it is the live answer of the condition that the feature's manager registered.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/progression/unlock_data.h"

#include <string_view>

class UnlockManager final : public Component, public Singleton<UnlockManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "unlockables.bin";
    static constexpr int SAVE_FILE_VERSION = 0;

    // A name may be registered once.
    static void AddUnlockable(UnlockData unlockable);
    // The pop-up points at the image at `iconPath` below the UI manager.
    static void AddUnlockable(std::string name, std::function<bool()> condition, const std::string& iconPath);

    // False, with an error, for a name that is not registered.
    static bool IsUnlocked(std::string_view name);
    // Whether its pop-up has been shown, and whether that is waiting in the queue.
    static bool IsUnlockShown(std::string_view name);
    static bool IsUnlockQueued(std::string_view name);

private:
    void Start() override;
    void Init();
    void CheckForUnlock();
    void OnUiEnd() { polling.Stop(); }
    Routine Poll();
    void QueueNewUnlocks();
    void OnUnlockableShown(const std::string& name);
    void Load();
    void Save() const;

    OrderedMap<std::string, UnlockData> unlockables;
    std::vector<std::string> shownUnlocks;
    std::vector<std::string> queuedUnlocks;
    RoutineHandle polling;
};
