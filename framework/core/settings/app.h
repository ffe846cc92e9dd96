// Read access to the application's configuration, for the whole program.
#pragma once

#include "engine/assets/string_tables.h"
#include "engine/scene/component.h"
#include "framework/core/settings/app_config.h"

// The getters are static and go through Config(), so whichever is called first may load the
// default table. An instance in a scene matters just for Describe, which can put another
// configuration in place. What is given by reference belongs to the current configuration.
class App final : public Component {
public:
    using Store = AppConfig::Store;

    // Loaded on first use.
    static const AppConfig& Config();
    // Overwrites the current configuration for all later calls. References taken earlier then show
    // the new values, so copy what must stay as it was.
    static void SetCurrentConfig(AppConfig config);

    static const std::string& GetDisplayName() { return Config().displayName; }
    static const std::string& GetIdentifier() { return Config().identifier; }
    static const std::string& GetVersion() { return Config().version; }
    // While this is UNDEFINED, the configuration's own demand for an internet connection counts as
    // false, whatever its flag says.
    static Store GetTargetStore() { return Config().targetStore; }
    static const std::string& GetIOSAppId() { return Config().iOSAppId; }
    static const std::string& GetInstagramId() { return Config().instagramId; }

    // The master switch for the two kinds below: with ads false and bannerAds true,
    // AreBannerAdsEnabled() gives false.
    static bool AreAdsEnabled() { return Config().ads; }
    static bool AreBannerAdsEnabled() { return AreAdsEnabled() && Config().bannerAds; }
    static bool AreInterstitialAdsEnabled() { return AreAdsEnabled() && Config().interstitialAds; }
    // Does not depend on AreAdsEnabled(), so turning ads off leaves cross promotion as configured.
    static bool IsCrossPromotionEnabled() { return Config().crossPromotion; }
    static int GetCrossPromotionLevelIncrement() { return Config().crossPromotionLevelIncrement; }
    static bool AreIapsEnabled() { return Config().iap; }
    // Needs both flags: shop alone has no effect while iap is false.
    static bool IsShopEnabled() { return AreIapsEnabled() && Config().shop; }
    // The remote value "force-internet" overrides the configuration.
    static bool RequireInternetConnection();

    static Color GetTransitionColor() { return Config().transitionColor; }
    static Color GetSignatureColor() { return Config().signatureColor; }
    static const Curve& GetUiElasticEase() { return Config().elasticEase; }
    static const JoystickConfig& GetJoystickConfig() { return Config().joystickConfig; }
    static const std::vector<ShaderVariantCollection>& GetAdditionalShaderVariantCollections() {
        return Config().additionalShaderVariantCollections;
    }

    static bool IsDynamicResolutionEnabled() { return Config().dynamicResolutionEnabled; }
    static float GetDynamicResolutionMinAcceptableInGameDpi() {
        return Config().dynamicResolutionMinAcceptableInGameDpi;
    }
    static float GetDynamicResolutionMinAcceptableUiDpi() { return Config().dynamicResolutionMinAcceptableUiDpi; }
    static bool IsHighFrameRateSupported() { return Config().highFrameRateSupport; }
    static bool ShouldPreventDeviceSleeping() { return Config().preventDeviceSleeping; }

    static const AppConfig::ShortcutsConfig& GetShortcutsConfig() { return Config().shortcutsConfig; }
    static bool IsDebugDrawEnabled() { return Config().debugDraw; }
    static bool IsCursorEnabled() { return Config().cursor; }
    // No build of this game is made for recording.
    static bool IsRecordMode() { return false; }

    // By its code; null for one without string tables.
    static const StringTables::Locale* FindLocale(std::string_view localeName);
    // Gives copies, so the list stays valid when the configuration is replaced.
    static std::vector<StringTables::Locale> GetEnabledLocales();

    // Reads the name of a table and, when there is one, makes that table the current configuration
    // of the whole program, not just of this component.
    void Describe(Fields& fields) override;
};
