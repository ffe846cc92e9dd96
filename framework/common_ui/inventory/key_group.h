// The key counter: the number of keys, out of three. The scene sets the number; the counter shows it at every start.
#pragma once

#include "framework/core/ui/ui_element.h"

class Text;

class KeyGroup final : public UiElement {
public:
    static constexpr float APPEAR_SPEED = 3;

    void Describe(Fields& fields) override;

    // Finds its text; the first time it also starts showing the count at every start of the game scene.
    void Init();
    void UpdateKeys();
    void Show();
    void Hide();
    bool IsShowing() const;

private:
    void OnInit() { UpdateKeys(); }

    bool listenersInitialized = false;
    Ref<Text> text;
    int keyCount = 0; // as the scene gives it; not limited to three
};
