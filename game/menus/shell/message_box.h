// A dialog with one text, for notices that need a tap. UiManager::ShowMessage opens it.
#pragma once

#include "framework/core/ui/ui_element.h"

#include <string>

class MessageBox final : public UiElement {
public:
    void Describe(Fields& fields) override;
    bool HandleBackButton() override;

    void ShowMessage(std::string message);
    void Hide();
};
