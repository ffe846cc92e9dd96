/*
 * Plays an ad network that answers later: each request is posted through `LaterAnswers` with an
 * `AnswerStyle`, and the answer is told whether it fails. Loaded full-screen ads are good for one
 * showing, which puts a placeholder template on the screen. A banner view puts up its strip at the
 * first load that succeeds. Consent, full-screen loads and new banner views are recorded in the
 * journal.
 */
#include "host/local_services/ads/local_ads.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "host/local_services/ads/placeholder_ad.h"
#include "host/local_services/service_journal.h"

namespace {

constexpr const char* NETWORK = "Placeholder";

AdResponse Response(bool fails) {
    // The second value is the reason on failure and the network's name on success.
    return {!fails, fails ? "No fill" : NETWORK};
}

SceneObject& PutOnScreen(std::string_view templateName) {
    SceneObject& view = Template::Get(templateName).Instantiate();
    view.KeepAcrossScenes();
    return view;
}

class LocalAd final : public FullScreenAd {
public:
    explicit LocalAd(AdFormat format) : format(format) {}

    AdFormat Format() const override { return format; }
    bool CanShow() const override { return !spent && !PlaceholderAd::IsShowing(); }
    void Destroy() override { spent = true; }

    void Show(std::function<void()> onRewardEarned) override {
        // A spent ad, or one asked for while another placeholder is up, does nothing, and the
        // reward callback is dropped.
        if (!CanShow()) return;
        spent = true;
        if (format == AdFormat::REWARDED)
            PutOnScreen("RewardedAd").Get<PlaceholderAd>().CountDown(std::move(onRewardEarned));
        else
            PutOnScreen("InterstitialAd");
    }

private:
    AdFormat format;
    bool spent = false;
};

class LocalBannerView final : public BannerView {
public:
    LocalBannerView(const AnswerStyle& loading, std::function<void(const AdResponse&)> onLoadOver)
        : loading(loading), strip(std::make_shared<Strip>(Strip{{}, std::move(onLoadOver)})) {}

    ~LocalBannerView() override {
        if (strip->object) strip->object->Destroy();
    }

    void LoadAd() override {
        // The answer holds only a weak pointer, so one that comes after the view is destroyed
        // neither puts up a strip nor calls back.
        LaterAnswers::Post(loading, [weakStrip = std::weak_ptr(strip)](bool fails) {
            const std::shared_ptr<Strip> strip = weakStrip.lock();
            if (!strip) return;
            // Later successes keep the strip and only answer.
            if (!fails && !strip->object) strip->object = &PutOnScreen("BannerAd");
            strip->onLoadOver(Response(fails));
        });
    }

private:
    struct Strip {
        Ref<SceneObject> object; // from the first ad on
        std::function<void(const AdResponse&)> onLoadOver;
    };

    // Refers to `LocalAds::loadingBanner`, so changes there count for later loads, and the view
    // must not outlive the `LocalAds`.
    const AnswerStyle& loading;
    std::shared_ptr<Strip> strip;
};

} // namespace

void LocalAds::SetConsent(std::string_view key, bool given) {
    journal.Record(Format("consent {0} {1}", key, given));
}

void LocalAds::Initialize(std::function<void(const std::vector<Adapter>&)> done) {
    LaterAnswers::Post(initializing, [done](bool fails) {
        if (!fails) done({{NETWORK, true}});
    });
}

void LocalAds::Load(AdFormat format, const std::string& adUnitId, LoadCallback done) {
    journal.Record("load ad " + adUnitId);
    LaterAnswers::Post(loading,
                       [=](bool fails) { done(fails ? nullptr : std::make_shared<LocalAd>(format), Response(fails)); });
}

std::unique_ptr<BannerView> LocalAds::CreateBannerView(const std::string& adUnitId,
                                                       std::function<void(const AdResponse&)> onLoadOver) {
    journal.Record("banner view " + adUnitId);
    return std::make_unique<LocalBannerView>(loadingBanner, std::move(onLoadOver));
}
