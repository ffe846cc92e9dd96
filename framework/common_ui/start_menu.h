// The ready-made start menu: a bar of buttons that slides in from the bottom edge, chosen by the Common UI
// configuration, with a shop button, a no-ads button, settings, share and social-profile buttons, and the tap-to-start
// overlay. It is shown with the delay, in seconds of real time, before the bar slides in.
//
// Its children: "ButtonsBar" (filled by the menu), "BottomBar" (the room for a banner ad), "NoAdsButton", "ShopButton"
// and "StartOverlay". Each bar button's template has the children "Notifications" and "Lock", and a button.
#pragma once

#include "engine/scene/template.h"
#include "framework/common_ui/common_ui_config.h"
#include "framework/core/ui/ui_element.h"

class Button;
class RectTransform;

// The look of an image: as drawn, or without colour.
NAMED_ENUM(UiMaterial, DEFAULT = 0, GRAYSCALE = 1);

// The templates of the bar's buttons, one to a kind, and the look of an unlocked button's images.
struct StartMenuConfig {
    TemplateRef rateButtonTemplate = nullptr;
    TemplateRef challengesButtonTemplate = nullptr;
    TemplateRef skinsButtonTemplate = nullptr;
    TemplateRef idleButtonTemplate = nullptr;
    TemplateRef rouletteButtonTemplate = nullptr;
    TemplateRef rewardButtonTemplate = nullptr;
    TemplateRef missionsButtonTemplate = nullptr;
    UiMaterial DefaultUiMaterial = UiMaterial::DEFAULT;
    UiMaterial GrayscaleUiMaterial = UiMaterial::GRAYSCALE;

    void Describe(Fields& fields);
    TemplateRef TemplateOf(BottomButtonData::Type kind) const;
};

class StartMenu final : public UiElement, public ShownWith<float> {
public:
    using BottomButton = BottomButtonData::Type;

    static constexpr float BAR_HIDE_OFFSET = 60;  // canvas units below its own height
    static constexpr float BAR_SLIDE_TIME = 0.2f; // seconds of real time
    static constexpr float RATE_DELAY = 0.1f;     // seconds of game time
    static constexpr float BAR_REST_WITHOUT_BANNER = 15;

    void Describe(Fields& fields) override;
    void OnShow(const float& delay) override;
    bool OnShowRequiresData() const override { return true; }
    void OnHide() override;

    void OnRateButtonPressed();
    void OnChallengesButtonPressed();
    void OnSkinsButtonPressed() {}
    void OnSettingsButtonPressed();
    void OnShareButtonPressed();
    void OnInstagramButtonClicked();
    void OnNoAdsButtonPressed();

    // Moves the bar in or out; with `force` at once, else in 0.2 s.
    void AnimateButtonsBar(bool show, bool force);

private:
    void CreateButtonsBar();
    void InitBottomButtonsNotifications();
    void InitBottomButtonsLocks();
    void SetButtonCallback(Button& button, BottomButton kind);
    Routine ShowButtonsOnStart(float delay);
    Routine GoToRatePageInMarket();

    StartMenuConfig config;
    bool rateInProgress = false;
    float buttonsBarInitialY = -1; // the bar's shown position, measured at its first move
    float buttonsBarHeight = -1;
    bool buttonsBarCreated = false;
    Ref<SceneObject> shopButton;
};

class StartMenuBottomButton final : public Component {
public:
    void UpdateColor() {}

private:
    void Start() override;
};
