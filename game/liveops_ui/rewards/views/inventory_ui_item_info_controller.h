// The bubble that names a reward view when it is tapped. The next touch anywhere closes it.
#pragma once

#include "engine/scene/component.h"

#include <string>

class InventoryUiItemInfoController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPressed();

private:
    void OnEnable() override;
    void Write(const std::string& title, const std::string& description);
    void SetShowing(bool showing);
    Routine HideAtNextTouch();

    Ref<SceneObject> infoGroup;
    bool infoShowing = false;
};
