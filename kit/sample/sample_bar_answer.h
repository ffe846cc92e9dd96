// A start-menu bar button of a kind that the kit leaves without an answer. The sample has no such screen, so a press
// says in a message what a game would open there. It hears the press by itself, beside the button.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input/pointer_handlers.h"

#include <string>

class SampleBarAnswer final : public Component, public PressHandler {
public:
    void Describe(Fields& fields) override;

private:
    void OnPointerClick(const PointerEvent& event) override;

    std::string message; // "Table/key" of the text that the message shows
};
