// What the victory and defeat screens share: the level's title, the kills, rewards that pop in one by one, and the
// "ConfirmButton" that leads back to the menus.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/items/item.h"
#include "game/data/items/place.h"

#include <string>

class Text;

class ResultMenu : public UiElement {
public:
    void Describe(Fields& fields) override;

protected:
    static constexpr float REVEAL_DELAY = 0.3f; // real seconds from opening to the first thing that happens

    // Stops time, and grants the rewards before any is shown, so that leaving early loses none.
    void Conclude(const std::string& levelTitle, int killCount, const ItemList& rewards, Place place);
    Routine RevealRewards(ItemList rewards);

private:
    Ref<Text> chapterTitle;
    Ref<Text> kills;
    Ref<SceneObject> rewardsParent;
};
