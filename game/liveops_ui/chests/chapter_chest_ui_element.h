// One pooled place in the strip of chapter chests.
#pragma once

#include "framework/core/pools/reusable_object.h"

class ChapterChestUiElement final : public ReusableObject {
public:
    // An empty place keeps its room in the strip, and shows nothing.
    void Init(bool empty);
    void Init(std::string text, std::string title);
    // A chapter's final chest has a colour of its own, and a claimed one stands open.
    void ShowChest(bool isFinal, bool isClaimed);
};
