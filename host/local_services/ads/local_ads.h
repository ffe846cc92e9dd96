// Stands in for the ad network, with the placeholders of data/screens/ads.xml.
#pragma once

#include "engine/platform/services/ad_service.h"
#include "host/local_services/later_answers.h"

class ServiceJournal;

class LocalAds final : public AdService {
public:
    explicit LocalAds(ServiceJournal& journal) : journal(journal) {}

    void SetConsent(std::string_view key, bool given) override;
    void Initialize(std::function<void(const std::vector<Adapter>&)> done) override;
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback done) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId,
                                                 std::function<void(const AdResponse&)> onLoadOver) override;

    // The network that it plays. An initialisation that fails never answers.
    AnswerStyle initializing, loading, loadingBanner;

private:
    ServiceJournal& journal;
};
