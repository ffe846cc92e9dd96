#include "host/local_services/device/local_page_opener.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "host/local_services/service_journal.h"

void LocalPageOpener::Open(std::string_view address) {
    Report(Format("open {0}", address));
}

bool LocalPageOpener::Start(const AppIntent& intent) {
    // The set starts empty, so every intent is refused until a package is added, and a refusal is
    // not reported.
    if (!installedPackages.contains(intent.package)) return false;
    const char* verb = intent.action == AppIntent::Action::EDIT ? "edit" : "view";
    Report(Format("{0} {1} in {2}", verb, intent.address, intent.package));
    return true;
}

void LocalPageOpener::RequestReview(ReviewCallback done) {
    done(reviewError);
}

void LocalPageOpener::LaunchReview(ReviewCallback done) {
    Report("review");
    done("");
}

void LocalPageOpener::Report(std::string line) {
    Log::Info(line);
    journal.Record(std::move(line));
}
