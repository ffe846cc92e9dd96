// The pop-ups that greet the player in the menus. They show one at a time, the most important first, over a shared dark
// background, and wait while rewards are being handed over. Callers reach the queue through UiManager.
#pragma once

#include "framework/core/ui/ui_data.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

class StackableUiElement;
class UiManagerBase;

class StackableQueue final {
public:
    static constexpr int NO_LIMIT = INT_MAX;
    static constexpr float STACKABLE_BACKGROUND_FADE_DURATION = 0.25f; // real seconds
    static constexpr float STACKABLE_INTERVAL = 0.3f;                  // real seconds between two pop-ups

    struct Entry {
        std::string objectName; // the path below the canvas
        UiData data;
        int priority = 0;
        float hideDuration = 0; // real seconds
        std::function<void()> showCallback;
        int maxCountShownBefore = NO_LIMIT;
    };

    explicit StackableQueue(UiManagerBase& manager) : manager(manager) {}

    // Forgets what is waiting, and runs afresh as a routine of the manager.
    void Restart(CanvasGroup& sharedBackground);
    // Behind those of the same priority.
    void Add(Entry entry);

    void OnElementHidden(const StackableUiElement& element);
    void OnBackgroundPressed();

private:
    Routine Run();
    bool IsHeldBack() const;
    void Present(const Entry& entry);
    void SetBackgroundShowing(bool showing);

    UiManagerBase& manager;
    std::vector<Entry> stackableQueue; // highest priority first
    bool canShowNextStackable = false;
    Ref<StackableUiElement> currentStackable;
    Ref<StackableUiElement> lastHidden; // a pop-up that two presses close is hidden twice
    Ref<CanvasGroup> stackablesBackground;
    bool stackablesBackgroundShowing = false;
};
