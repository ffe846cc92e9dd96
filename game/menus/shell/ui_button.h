// The look of a coloured button that can be greyed out: an outline round four layers, which keep their proportions at
// any height. The style is "switchable".
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <array>

class UiButton final : public Component {
public:
    static constexpr float DEFAULT_HEIGHT = 97;
    static constexpr float BRIGHT_PART_RELATIVE_Y = -0.4742f;

    void Describe(Fields& fields) override;

    void SetButtonInteractable(bool value);
    // Fits the layers to the button's present size.
    void UpdateImages();

private:
    // Of the top shine, the bright band, the base and the bottom shadow.
    using Colors = std::array<Color, 4>;

    void Start() override;
    Routine FitOnceLaidOut();

    bool interactable = true;
    float outlineThickness = 5;
    Colors activeColors{
        {{1, 0.9529f, 0.8156f}, {1, 0.8431f, 0.3686f}, {1, 0.7921f, 0.1568f}, {0.8313f, 0.6588f, 0.1294f}}};
    Colors inactiveColors{Color::Hex(0xdadada), Color::Hex(0x9f9f9f), Color::Hex(0x7f7f7f), Color::Hex(0x6a6a6a)};
};
