/*
 * Ties each key of the configuration table to its member, so the strings here are the file format:
 * renaming one means changing the data with it. The values are taken as they stand, and flags that
 * depend on each other are combined by the getters.
 */
#include "framework/core/settings/app_config.h"

#include "engine/assets/fields.h"

void AppConfig::Describe(Fields& fields) {
    fields("displayName", displayName);
    fields("identifier", identifier);
    fields("version", version);
    fields("targetStore", targetStore);
    fields("iOSAppId", iOSAppId);
    fields("ads", ads);
    // May be true while ads is false; App::AreBannerAdsEnabled() needs both.
    fields("bannerAds", bannerAds);
    fields("interstitialAds", interstitialAds);
    fields("crossPromotion", crossPromotion);
    fields("crossPromotionLevelIncrement", crossPromotionLevelIncrement);
    fields("iap", iap);
    fields("shop", shop);
    // Counts when targetStore is set, and even then the remote value can override it.
    fields("requireInternetConnection", requireInternetConnection);
    fields("transitionColor", transitionColor);
    fields("signatureColor", signatureColor);
    fields("elasticEase", elasticEase);
    fields("instagramId", instagramId);
    fields("additionalShaderVariantCollections", additionalShaderVariantCollections);
    fields("joystickConfig", joystickConfig);
    fields("debugDraw", debugDraw);
    fields("cursor", cursor);
    // The order is kept by App::GetEnabledLocales().
    fields("enabledLocales", enabledLocales);
    fields("dynamicResolutionEnabled", dynamicResolutionEnabled);
    fields("dynamicResolutionMinAcceptableInGameDpi", dynamicResolutionMinAcceptableInGameDpi);
    fields("dynamicResolutionMinAcceptableUiDpi", dynamicResolutionMinAcceptableUiDpi);
    fields("highFrameRateSupport", highFrameRateSupport);
    fields("preventDeviceSleeping", preventDeviceSleeping);
    fields("shortcutsConfig", shortcutsConfig);
}

// The flags do nothing by themselves: ScreenshotManager::Start(), for one, looks at screenshot
// before it adds its key.
void AppConfig::ShortcutsConfig::Describe(Fields& fields) {
    fields("reset", reset);
    fields("toggleUi", toggleUi);
    fields("time", time);
    fields("currency", currency);
    fields("levels", levels);
    fields("screenshot", screenshot);
    fields("inputRecording", inputRecording);
    fields("recordingCursor", recordingCursor);
    fields("grayscale", grayscale);
}
