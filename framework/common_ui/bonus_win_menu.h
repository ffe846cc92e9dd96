// The result screen of a bonus round: after a short reveal it shows the gems collected in the round and offers ten
// times as many for a rewarded ad, or to go on without. Either choice restarts the game scene in place. The host sets
// `collectedGems` before the show.
#pragma once

#include "framework/core/ui/ui_element.h"

class BonusWinMenu final : public UiElement {
public:
    static constexpr int CLAIM_MULTIPLIER = 10;
    static constexpr int CLAIM_GEM_PARTICLES = 75;
    static constexpr float RESTART_DELAY = 2.2f; // real seconds after a claim

    // The first one shown; kept for the life of the scene.
    static BonusWinMenu* Instance();

    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override { showing = false; }

    void OnClaimPressed();
    void OnNoThanksPressed();
    bool Showing() const { return showing; }
    void SetCollectedGems(int gems) { collectedGems = gems; }
    int CollectedGems() const { return collectedGems; }

private:
    Routine OnBonusComplete();
    void ShowBanner();
    Routine ShowBannerText();
    void OnClaimSuccessful();
    Routine OnClaimSuccessfulInternal();

    Ref<SceneObject> banner;
    Ref<SceneObject> texts;
    Ref<SceneObject> collectedGroup;
    Ref<SceneObject> claimButton;
    Ref<SceneObject> noThanksButton;
    int collectedGems = 0;
    bool showing = false;
};
