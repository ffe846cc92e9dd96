/*
 * Opens the app's pages by the target store, asks for a review and wraps a few calls to the host.
 * Two of the stores are first tried through an intent to the store's own app; when that does not
 * start, a web page or a message takes its place. The in-app review runs as a routine on a
 * temporary object. Its two steps answer through callbacks, which hand their result to the waiting
 * routine in `outcome`.
 */
#include "framework/core/utils/os.h"

#include "engine/app/engine.h"
#include "engine/core/format.h"
#include "engine/platform/host.h"
#include "engine/platform/services/page_opener.h"
#include "engine/platform/services/services.h"
#include "engine/scene/scene_object.h"
#include "framework/core/settings/app.h"
#include "framework/core/ui/ui_manager_base.h"

#include <optional>

namespace Utils {
namespace {

using enum AppIntent::Action;

constexpr const char* BAZAAR_PACKAGE = "com.farsitel.bazaar";
constexpr const char* MYKET_PACKAGE = "ir.mservices.market";

PageOpener& Pages() {
    return Engine::GetHost().GetServices().Pages();
}

// The pattern holds "{0}" where the app's identifier goes.
std::string Address(std::string_view pattern) {
    return Format(pattern, App::GetIdentifier());
}

void ShowMessage(const std::string& text) {
    UiManagerBase::Main().Invoke("ShowMessage", text);
}

// Runs the store's in-app review on an object of its own, which goes when the review is over.
class InAppReview final : public Component {
private:
    using Step = void (PageOpener::*)(PageOpener::ReviewCallback);

    void OnCreate() override { StartRoutine(Run()); }

    // Requests the review, then launches it if the request succeeded. Both results are read from
    // `outcome`, which Take has filled by the time it returns. An error in either step is logged,
    // and the object is destroyed on both paths.
    Routine Run() {
        co_await Frames(2);
        co_await Take(&PageOpener::RequestReview);
        // An empty error means success, so a failed request skips the launch and its error reaches
        // the log below.
        if (outcome->empty()) co_await Take(&PageOpener::LaunchReview);
        if (outcome->empty())
            co_await NextFrame();
        else
            Log::Error("Google Play rate error: " + *outcome);
        Object().Destroy();
    }

    // Starts one step and waits, frame by frame, until its callback has stored an answer.
    Routine Take(Step step) {
        // Without the reset, the second step would find the first one's answer and return at once.
        outcome.reset();
        (Pages().*step)([self = Ref<InAppReview>(this)](std::string_view error) {
            // The answer may come after the object is gone, so the callback checks its reference
            // before it writes.
            if (self) self->outcome = error;
        });
        while (!outcome) co_await NextFrame();
    }

    std::optional<std::string> outcome; // of the latest step: its error code, or empty for success
};

} // namespace

int OS::GetAndroidApiLevel() {
    try {
        return Pages().ApiLevel();
    } catch (const std::exception& failure) {
        Log::Error(Format("Exception while trying to get Android API level: {0}", failure.what()));
        // Callers that compare against a minimum level thus see a failure as a very old system.
        return 0;
    }
}

void OS::OpenStorePage() {
    switch (App::GetTargetStore()) {
    case App::Store::GOOGLE_PLAY: Pages().Open(Address("market://details?id={0}")); break;
    case App::Store::CAFE_BAZAAR:
        // Start returns false when the store's app cannot take the intent, and the web page opens
        // instead.
        if (!Pages().Start({VIEW, Address("bazaar://details?id={0}"), BAZAAR_PACKAGE}))
            Pages().Open(Address("https://cafebazaar.ir/app/{0}/"));
        break;
    case App::Store::MYKET:
        if (!Pages().Start({VIEW, Address("myket://details?id={0}"), MYKET_PACKAGE}))
            Pages().Open(Address("https://myket.ir/app/{0}"));
        break;
    // Any other target store opens nothing here, unlike in OpenRatePage.
    default: break;
    }
}

void OS::OpenRatePage(bool seamless) {
    if (seamless) {
        // The component starts its routine in OnCreate and destroys this object itself, so nothing
        // has to hold on to it.
        SceneObject::Create("Temp").Add<InAppReview>();
        return;
    }
    switch (App::GetTargetStore()) {
    case App::Store::CAFE_BAZAAR:
        if (!Pages().Start({EDIT, Address("bazaar://details?id={0}"), BAZAAR_PACKAGE}))
            ShowMessage("Bazaar is not installed on your device");
        break;
    case App::Store::MYKET:
        if (!Pages().Start({VIEW, Address("myket://comment?id={0}"), MYKET_PACKAGE}))
            ShowMessage("Myket is not installed on your device");
        break;
    // A rating always has a page to go to: without a store of its own the build asks for the usual one.
    default: Pages().Open(Address("market://details?id={0}"));
    }
}

void OS::QuitApp() {
    Engine::Current().RequestQuit();
}

} // namespace Utils
