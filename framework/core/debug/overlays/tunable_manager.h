// A panel of sliders with which a developer tunes numbers while the game runs, and shares them as text.
#pragma once

#include "framework/core/debug/overlays/debug_panel.h"
#include "framework/core/debug/overlays/tunable.h"
#include "framework/core/lifecycle/singleton.h"

class TunableManager final : public DebugPanel, public Singleton<TunableManager> {
public:
    void Describe(Fields& fields) override;

    // Gives the row's position.
    int AddTunable(std::string name, Tunable::Setter setter, float value, float min, float max);
    // A position outside the list is ignored.
    void RemoveTunable(int position);

    std::string GetShareText() const;
    void OnShareClicked();

private:
    std::vector<Ref<Tunable>> tunables;
};
