/*
 * Settles each request's outcome when it is made; polling only delays it.
 */
#include "host/local_services/network/local_web_probe.h"

#include "engine/platform/disk.h"

namespace {

constexpr int POLLS_UNTIL_ANSWER = 3;

class LocalWebRequest final : public WebRequest {
public:
    explicit LocalWebRequest(Status answer) : answer(answer) {}

    // With 3, the first two polls are pending; the third and later ones give the answer.
    Status Poll() override { return ++polls < POLLS_UNTIL_ANSWER ? Status::PENDING : answer; }

private:
    Status answer;
    int polls = 0;
};

} // namespace

std::unique_ptr<WebRequest> LocalWebProbe::Get(std::string_view /*address*/, float /*timeout*/) {
    using enum WebRequest::Status;
    return std::make_unique<LocalWebRequest>(profile.Exists(OFFLINE_MARKER) ? CONNECTION_ERROR : REACHED);
}
