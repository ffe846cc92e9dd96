// Stands in for the browser, the store apps and the review flow: what would open goes to the journal and the log.
#pragma once

#include "engine/platform/services/page_opener.h"

#include <set>

class ServiceJournal;

class LocalPageOpener final : public PageOpener {
public:
    explicit LocalPageOpener(ServiceJournal& journal) : journal(journal) {}

    void Open(std::string_view address) override;
    bool Start(const AppIntent& intent) override;
    void RequestReview(ReviewCallback done) override;
    void LaunchReview(ReviewCallback done) override;
    int ApiLevel() const override { return apiLevel; }

    // The device that it plays.
    int apiLevel = 33;
    std::set<std::string> installedPackages;
    std::string reviewError; // with which every review request fails; empty for none

private:
    void Report(std::string line);

    ServiceJournal& journal;
};
