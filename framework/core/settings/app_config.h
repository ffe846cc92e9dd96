// The one configuration of the application, data/config/app.json. Everyone reads it through App.
#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/tweens/curve.h"
#include "framework/core/settings/joystick_config.h"

#include <string>
#include <vector>

// Shader variants that are worth compiling before their first use, named as for Renderer::WarmUp.
using ShaderVariantCollection = std::vector<std::string>;

struct AppConfig {
    NESTED_ENUM(Store, UNDEFINED = 0, APP_STORE = 1, GOOGLE_PLAY = 2, CAFE_BAZAAR = 3, MYKET = 4);

    // Which developer keys exist in a development build.
    struct ShortcutsConfig {
        bool reset = true;
        bool toggleUi = true;
        bool time = true;
        bool currency = true;
        bool levels = true;
        bool screenshot = true;
        bool inputRecording = true;
        bool recordingCursor = true;
        bool grayscale = true;

        void Describe(Fields& fields);
    };

    std::string displayName;
    std::string identifier; // of the installed package
    std::string version;
    Store targetStore = Store::UNDEFINED;
    std::string iOSAppId;

    bool ads = true;
    bool bannerAds = true;
    bool interstitialAds = true;
    bool crossPromotion = true;
    int crossPromotionLevelIncrement = 2;
    bool iap = true; // offers priced in money
    bool shop = false;
    bool requireInternetConnection = false;

    Color transitionColor = Color::CLEAR;
    Color signatureColor{0.08f, 0.4f, 1, 1};
    Curve elasticEase;
    std::string instagramId;
    std::vector<ShaderVariantCollection> additionalShaderVariantCollections;
    JoystickConfig joystickConfig;
    bool debugDraw = true;
    bool cursor = false;                           // the recording cursor shows from the start
    std::vector<std::string> enabledLocales{"en"}; // in the order in which the settings cycle through them

    bool dynamicResolutionEnabled = true;
    float dynamicResolutionMinAcceptableInGameDpi = 220;
    float dynamicResolutionMinAcceptableUiDpi = 260;
    bool highFrameRateSupport = true;
    bool preventDeviceSleeping = true;
    ShortcutsConfig shortcutsConfig;

    // Before any remote override.
    bool RequireInternetConnection() const { return targetStore != Store::UNDEFINED && requireInternetConnection; }
    void Describe(Fields& fields);
};
