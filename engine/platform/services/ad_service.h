// An ad network. Every answer and event arrives on the main thread, on a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class AdFormat { REWARDED, INTERSTITIAL };

// A loaded ad that covers the screen. It can be shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual AdFormat Format() const = 0;
    virtual bool CanShow() const = 0;
    // A rewarded ad calls `onRewardEarned` once if it is watched to its end. Closing an ad reports nothing.
    virtual void Show(std::function<void()> onRewardEarned) = 0;
    // Frees what the network holds for it; it can no longer be shown.
    virtual void Destroy() = 0;
};

// What the network says about a load, for the log.
struct AdResponse {
    bool loaded = false;
    std::string text;
};

// A strip of the standard size at the bottom of the screen. Dropping it takes it away, and it reports nothing more.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd() = 0;
};

class AdService {
public:
    // The link to one of the networks that the service mediates.
    struct Adapter {
        std::string name;
        bool ready = false;
    };

    // The ad is null when the load failed.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const AdResponse& response)>;

    virtual ~AdService() = default;

    virtual void SetConsent(std::string_view key, bool given) = 0;
    // May never answer.
    virtual void Initialize(std::function<void(const std::vector<Adapter>&)> done) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId, LoadCallback done) = 0;
    // `onLoadOver` hears the end of each of the view's loads.
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId,
                                                         std::function<void(const AdResponse&)> onLoadOver) = 0;
};
