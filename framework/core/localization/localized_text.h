// Fills the text beside it from a string table, and again whenever the locale changes. Every text style has one, so a
// fixed label is written <Text style="heading" key="InGame/paused"/>. Without a key it leaves the text to code.
#pragma once

#include "engine/scene/component.h"

#include <string>

class LocalizedText final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Translate();

    std::string key; // "Table/key"
};
