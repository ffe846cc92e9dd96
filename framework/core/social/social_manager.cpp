/*
 * Shares the game through the platform's share sheet, with its icon or a fresh screenshot, and
 * opens its Instagram profile. Each request runs as a routine inside RunAlone, which reports it to
 * analytics, waits for it to end and holds `inProgress` meanwhile. Both share routines finish in
 * SharePicture, which adds the same title, subject and text. OpenProfile depends on OnAppPause to
 * learn whether an installed app took over.
 */
#include "framework/core/social/social_manager.h"

#include "engine/app/engine.h"
#include "engine/assets/data_files.h"
#include "engine/core/format.h"
#include "engine/platform/host.h"
#include "engine/platform/rasterizer.h"
#include "engine/platform/services/page_opener.h"
#include "engine/platform/services/services.h"
#include "framework/core/settings/app.h"
#include "framework/core/social/screenshot_manager.h"
#include "framework/core/social/v_social.h"
#include "framework/core/utils/v_file.h"
#include "framework/services/analytics/analytics.h"

namespace {

constexpr const char* ICON_ASSET = "Icon.jpg";
constexpr const char* ICON_COPY = "SharePictures/Icon.jpg";

constexpr const char* ICON_DRAWING = "icons/app-icon.svg";
constexpr int ICON_HEIGHT = 512;          // pixels
constexpr float ICON_COPY_DELAY = 0.2f;   // seconds of game time
constexpr float APP_TAKEOVER_TIME = 1;    // real seconds in which an installed app sends the game to the background
constexpr float BROWSER_OPEN_TIME = 0.5f; // real seconds
constexpr float RETURN_DELAY = 0.3f;      // real seconds

// A target store without a case of its own gets the Google Play page.
std::string StorePageAddress() {
    switch (App::GetTargetStore()) {
    case App::Store::APP_STORE: return "https://apps.apple.com/app/id" + App::GetIOSAppId();
    case App::Store::CAFE_BAZAAR: return Format("https://cafebazaar.ir/app/?id={0}&ref=share", App::GetIdentifier());
    case App::Store::MYKET: return Format("https://myket.ir/app/{0}/", App::GetIdentifier());
    default: return "https://play.google.com/store/apps/details?id=" + App::GetIdentifier();
    }
}

// A JPEG has no transparency, so the icon's rounded corners are filled in.
std::string DrawIcon() {
    Host& host = Engine::GetHost();
    Bitmap icon = host.GetRasterizer().RasterizeSvg(DataFiles::Read(ICON_DRAWING), ICON_HEIGHT);
    const Color backdrop = App::GetTransitionColor();
    // Adding works because the colours are already multiplied by their alpha, so each sum stays
    // within a byte. A white edge pixel with alpha 128 holds 128; over a backdrop channel of 0.5
    // it gains 127 * 0.5, cut to 63, and ends at 191. Opaque pixels gain nothing.
    for (auto pixel = icon.pixels.begin(); pixel != icon.pixels.end(); pixel += 4) {
        const float uncovered = 255 - pixel[3];
        pixel[0] += static_cast<std::uint8_t>(backdrop.r * uncovered);
        pixel[1] += static_cast<std::uint8_t>(backdrop.g * uncovered);
        pixel[2] += static_cast<std::uint8_t>(backdrop.b * uncovered);
    }
    return host.GetServices().EncodeJpeg(icon);
}

void SharePicture(const std::string& path) {
    VSocial::ShareImage(path, SocialManager::GetShareTitle(), SocialManager::GetShareSubject(),
                        SocialManager::GetShareText());
}

} // namespace

REGISTER_COMPONENT(SocialManager);

void SocialManager::ShareSimple() {
    StartRoutine(RunAlone(Analytics::SendShare, ShareIcon()));
}

void SocialManager::ShareScreenshot() {
    StartRoutine(RunAlone(Analytics::SendShare, ShareScreen()));
}

void SocialManager::OpenInstagram(std::function<void()> callback) {
    StartRoutine(RunAlone(Analytics::SendInstagram, OpenProfile(std::move(callback))));
}

std::string SocialManager::GetShareTitle() {
    return "Share " + App::GetDisplayName();
}

std::string SocialManager::GetShareSubject() {
    return App::GetDisplayName();
}

std::string SocialManager::GetShareText() {
    std::string hashtag = App::GetDisplayName();
    // A hashtag ends at the first space, so "Word Garden" becomes #WordGarden.
    std::erase(hashtag, ' ');
    return Format("Have you ever played {0}?\nDownload it for free from here:\n{1}\n\n#{2}", App::GetDisplayName(),
                  StorePageAddress(), hashtag);
}

void SocialManager::OnAppPause(bool paused) {
    // Set here but not cleared on resume, so a quick return to the game does not hide from
    // OpenProfile that it was left.
    if (paused) gameLostFocus = true;
}

Routine SocialManager::RunAlone(void (*report)(), Routine action) {
    // Tested before the report, so a dropped request does not reach analytics either.
    if (inProgress) co_return;
    inProgress = true;
    report();
    // A failed action is logged and goes no further. If the exception escaped, `inProgress` would
    // stay set and block every later request.
    try {
        co_await action;
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    inProgress = false;
}

Routine SocialManager::ShareIcon() {
    VFile::CopyFromStreamingToPersistent(ICON_ASSET, ICON_COPY);
    // The icon is drawn only when no file is there after the copy, so a packaged icon, or one
    // drawn earlier, is used as it is.
    if (!VFile::PersistentDataExists(ICON_COPY)) VFile::WritePersistentData(ICON_COPY, DrawIcon());
    co_await Seconds(ICON_COPY_DELAY);
    SharePicture(VFile::GetPersistentDataPath(ICON_COPY));
}

Routine SocialManager::ShareScreen() {
    co_await EndOfFrame();
    ScreenshotManager& screenshots = ScreenshotManager::Instance();
    // Capture only starts the work; the path is read once IsCapturing turns false.
    screenshots.Capture();
    while (screenshots.IsCapturing()) co_await NextFrame();
    if (!screenshots.GetLastScreenshotPath().empty()) SharePicture(screenshots.GetLastScreenshotPath());
}

Routine SocialManager::OpenProfile(std::function<void()> callback) {
    PageOpener& pages = Engine::GetHost().GetServices().Pages();
    // Cleared before the link is opened, so that a pause from an earlier moment is not taken for
    // the app's arrival.
    gameLostFocus = false;
    pages.Open("instagram://user?username=" + App::GetInstagramId());
    co_await RealSeconds(APP_TAKEOVER_TIME);
    // Still in front after a second, the game assumes that no app took the link. The callback then
    // comes after 1 + 0.5 + 0.3 = 1.8 real seconds, against 1.3 when the app opened.
    if (!gameLostFocus) {
        pages.Open(Format("https://www.instagram.com/{0}/", App::GetInstagramId()));
        co_await RealSeconds(BROWSER_OPEN_TIME);
    }
    co_await RealSeconds(RETURN_DELAY);
    if (callback) callback();
}
