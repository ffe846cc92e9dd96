// The register of the menus' tutorials. While the menus are up, it hands each one that has become due to the pop-up
// queue. A tutorial counts as finished, for good, from the moment it shows. Being the one piece of the menus that
// exists from the start, it also puts their answers behind AccountScreens.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/menus/tutorials/menu_tutorial.h"

#include <memory>
#include <set>

class UiTutorialManager final : public Component, public Singleton<UiTutorialManager> {
public:
    using Tutorial = MenuTutorial;

    static constexpr const char* SAVE_FILE_NAME = "ui-tutorials";
    static constexpr int SAVE_FILE_VERSION = 0;

    struct UiTutorialsSave {
        // Whether each tutorial has shown, by its name, in the order in which the names were first met: a name that
        // nobody registers now is kept too.
        OrderedMap<std::string, bool> finished;
    };

    // Of tutorials that are due together, the one of the highest priority shows first.
    void AddTutorial(const std::string& name, std::function<bool()> condition, std::vector<Tutorial::Step> steps,
                     int priority);
    Tutorial& GetOrCreateTutorial(const std::string& name);
    bool IsFinished(const std::string& name) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;
    void Init();
    void CheckShowTutorials();
    void OnUiEnd() { StopAllRoutines(); }
    Routine Poll();
    void QueueIfDue(const std::shared_ptr<Tutorial>& tutorial);
    void OnTutorialShown(const std::string& name);
    void Load();
    void Save() const;

    UiTutorialsSave save;
    std::vector<std::shared_ptr<Tutorial>> tutorials; // in the order of registration
    std::set<std::string> queuedTutorials;
};
