// The three nodes that one account level opens, and the line above them that names the next level. Odd and even rows
// run in opposite directions, so that the tree winds upward.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/evolve_ui_data.h"

class EvolveMenuRow final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const EvolveRowUiData& shown);
    void OnRegularPressed(int index);

private:
    void ShowDelimiter(const char* name, EvolveRowLockState lockState);

    EvolveRowUiData data;
    Ref<SceneObject> parent; // "Odd" or "Even"
};
