// The chests that surviving in the chapters earns, as a strip with the next one to claim in its middle. A claim slides
// the strip on by one.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/chapter_ui_data.h"

class RectTransform;
class Text;

class ChapterChestMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnClaimPressed();
    void OnClosePressed();

private:
    void SetSideChapterChests(const std::vector<ChapterChest>& chests);
    void SetCenterChapterChest(const ChapterChest& chest);
    void SetChapterChest(const ChapterChest& chest, float size);
    void Animate();

    Ref<RectTransform> itemsParent; // the strip, which rests at the anchored position 0
    Ref<SceneObject> rewardsParent;
    Ref<SceneObject> rewardsItemsParent;
    Ref<Text> descriptionText;
    Ref<SceneObject> claimButton;
    Ref<Text> claimDescription;
    ChapterChestUiData data;
};
