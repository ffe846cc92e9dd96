// Tells analytics how many players reach a situation ("Base"), and how many of them show a warning sign there
// ("RedFlag"). Each of the two is reported once in the life of an installation.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/services/funnels/milestones.h"

class RedFlags final : public Component, public Singleton<RedFlags> {
public:
    static constexpr const char* SAVE_FILE_NAME = "red-flags.bin";

    // The second condition is only asked while the first holds. May be called before the loading step.
    static void Add(const std::string& name, const Milestones::Condition& baseCondition,
                    const Milestones::Condition& redFlagCondition);

private:
    void Start() override;
    void Init();
    void Load();
    void Save() const;
    Routine UpdateEvents(Milestones* events, const char* type);

    Milestones baseEvents;
    Milestones redFlagEvents;
};
