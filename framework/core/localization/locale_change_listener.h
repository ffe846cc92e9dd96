// Watches the selected locale and raises Events::Localization::LocaleChanged, once however often it changed in a frame.
#pragma once

#include "engine/scene/component.h"

#include <string>

class LocaleChangeListener final : public Component {
public:
    static const std::string& GetCurrentLocaleCode();

private:
    void Start() override;
    void Update() override;

    std::string lastLocaleCode;
};
