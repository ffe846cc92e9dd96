// What the victory and defeat screens share: the level's title, the kills, rewards that pop in one by one, and the
// "ConfirmButton" that leads back to the menus.
#pragma once

#include "engine/core/math.h"
#include "framework/core/ui/ui_element.h"
#include "game/data/items/item.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class RectTransform;
class Text;

class ResultMenu : public UiElement {
public:
    void Describe(Fields& fields) override;

protected:
    static constexpr float REVEAL_DELAY = 0.3f; // real seconds from opening to the first thing that happens

    // Stops time. The rewards were granted before the screen opened, so that neither leaving early nor a sudden death
    // loses any.
    void Conclude(const std::string& levelTitle, int killCount);
    Routine RevealRewards(ItemList rewards);

private:
    struct Authored {
        float wellHeight;
        Vec2 panelSize;
        Vec2 panelPosition;
        Ref<RectTransform> confirm; // below the panel
        Vec2 confirmPosition;
        std::vector<std::pair<Ref<RectTransform>, Vec2>> risers; // held to the panel's bottom, above the well
    };

    void FitWell(size_t rewardCount);

    std::optional<Authored> authored;
    Ref<Text> chapterTitle;
    Ref<Text> kills;
    Ref<SceneObject> rewardsParent;
};
