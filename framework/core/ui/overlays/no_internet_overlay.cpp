/*
 * Watches the connection and can cover the game with an overlay until it is back.
 * MonitorConnectivity runs from Start on and refreshes `connected` by probing several websites.
 * When the Init event comes, OnInit reads that flag and the display rules, and may show the
 * overlay; WaitForConnectivity then hides it once the flag turns true. CanStartGame combines the
 * same flag with the overlay's input block.
 */
#include "framework/core/ui/overlays/no_internet_overlay.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/platform/host.h"
#include "engine/platform/services/services.h"
#include "engine/platform/services/web_probe.h"
#include "engine/render/camera.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/settings/app.h"
#include "framework/services/engagement/session_manager.h"

REGISTER_COMPONENT(NoInternetOverlay);

namespace {

constexpr std::string_view WEBSITES[] = {"https://www.wikipedia.org", "https://www.debian.org", "https://www.w3.org"};

// Seconds of real time
constexpr float NOT_REQUIRED_INTERVAL = 0.5f;
constexpr float DISCONNECTED_RETRY_INTERVAL = 1;
constexpr float CONNECTED_MONITOR_INTERVAL = 20;
constexpr float CONNECTION_TIMEOUT = 10;
constexpr float FADE_DURATION = 0.25f;

constexpr int MAX_SKIPPED = 100; // levels or sessions between two showings

using Probes = std::vector<std::unique_ptr<WebRequest>>;

// None when they cannot be started.
Probes StartProbes() {
    // One probe that fails to start discards them all, and CheckConnectivity takes the empty list
    // as connected.
    try {
        Probes probes;
        for (const std::string_view site : WEBSITES)
            probes.push_back(Engine::GetHost().GetServices().Web().Get(site, CONNECTION_TIMEOUT));
        return probes;
    } catch (const std::exception&) {
        return {};
    }
}

// Drops the probes that have ended. True when one of them reached its site.
bool PollProbes(Probes& probes) {
    bool reached = false;
    // The test also polls, once for each probe, so reached and failed probes both leave the list
    // in the same pass.
    std::erase_if(probes, [&reached](const auto& probe) {
        const WebRequest::Status status = probe->Poll();
        reached |= status == WebRequest::Status::REACHED;
        return status != WebRequest::Status::PENDING;
    });
    return reached;
}

bool IsDue(int count, int skipped) {
    // With 2 skipped, counts 0, 3 and 6 are due. A negative number acts as 0, which makes every
    // count due; the added 1 keeps the divisor above zero.
    return count % (Math::Clamp(skipped, 0, MAX_SKIPPED) + 1) == 0;
}

Tween Fade(CanvasGroup& overlay, bool in) {
    // Input is blocked or freed at once, before the fade has run, so CanStartGame can turn true as
    // soon as hiding begins.
    overlay.blocksInput = in;
    // An earlier fade still running would pull the alpha the other way.
    Tween::KillAll(overlay);
    return Tween::Fade(overlay, in ? 1 : 0, FADE_DURATION).Linear().RealTime();
}

} // namespace

void NoInternetOverlay::Describe(Fields& fields) {
    fields.Bind("elements", overlay);
    fields.Bind("noInternetCamera", camera);
}

bool NoInternetOverlay::CanStartGame() const {
    // An overlay that was not shown this time does not hold the game back, even without a
    // connection.
    return !App::RequireInternetConnection() || connected || !overlay->blocksInput;
}

bool NoInternetOverlay::ShouldShow() {
    const int skippedSessions = MessageManager::AskInt("NoInterentPopupSession", 0);
    const int skippedLevels = MessageManager::AskInt("NoInterentPopupLevel", 0);
    const int session = SessionManager::Instance().GetSession();
    // Both counts must be due. With 2 levels and 1 session skipped, level 6 in session 4
    // qualifies, but level 6 in session 5 does not.
    return IsDue(MessageManager::AskInt("CommonLevel"), skippedLevels) && IsDue(session, skippedSessions);
}

void NoInternetOverlay::ShowOverlay() {
    camera->SetEnabled(true);
    Fade(*overlay, true);
}

void NoInternetOverlay::HideOverlay() {
    // The camera stays on until the overlay has faded out completely.
    Fade(*overlay, false).OnComplete([this] { camera->SetEnabled(false); });
}

void NoInternetOverlay::Start() {
    overlay->SetAlpha(0);
    overlay->blocksInput = false;
    camera->SetEnabled(false);
    EventManager::AddListener<Events::Core::Init>(this, &NoInternetOverlay::OnInit);
    StartRoutine(MonitorConnectivity());
}

void NoInternetOverlay::OnInit() {
    if (connected || !ShouldShow()) return;
    ShowOverlay();
    StartRoutine(WaitForConnectivity());
}

Routine NoInternetOverlay::MonitorConnectivity() {
    while (true) {
        float pause = NOT_REQUIRED_INTERVAL;
        // Asked again in every round, so a requirement that changes while the game runs takes
        // effect within the pause.
        if (App::RequireInternetConnection()) {
            co_await CheckConnectivity();
            // A lost connection is tried again after 1 s, a working one only after 20 s.
            pause = connected ? CONNECTED_MONITOR_INTERVAL : DISCONNECTED_RETRY_INTERVAL;
        }
        co_await RealSeconds(pause);
    }
}

Routine NoInternetOverlay::CheckConnectivity() {
    Probes probes = StartProbes();
    // A device that cannot probe gets the benefit of the doubt.
    bool reached = probes.empty();
    // The first site reached settles it; otherwise the loop goes on until every probe has ended.
    while (!reached && !probes.empty()) {
        co_await NextFrame();
        reached = PollProbes(probes);
    }
    // Written only at the end, so readers see the previous result while a check is under way.
    connected = reached;
}

// Does no probing itself; it waits for MonitorConnectivity to set the flag.
Routine NoInternetOverlay::WaitForConnectivity() {
    while (!connected) co_await NextFrame();
    HideOverlay();
}
