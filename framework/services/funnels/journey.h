// The steps of the player's way through the game, each reported to analytics once in the life of an installation.
//
//     Journey::Send("FirstCrate");
//     Journey::Add("TenBones", [this] { return bones >= 10; });
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/services/funnels/milestones.h"

class Journey final : public Component, public Singleton<Journey> {
public:
    static constexpr const char* SAVE_FILE_NAME = "journey.bin";

    // Both may be called before the loading step, and the first call for a name wins. The report follows within 0.1 s.
    static void Send(const std::string& name);
    static void Add(const std::string& name, std::function<bool()> condition);

private:
    void Start() override;
    void Init();
    void Load();
    void Save() const;
    Routine UpdateEvents();

    Milestones milestones;
};
