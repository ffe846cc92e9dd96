// The outside services that a phone offers, behind one door: Host::GetServices().
#pragma once

#include <string>

class AdService;
class AnalyticsService;
class CloudService;
class DiagnosticsService;
class InputState;
class MetricsService;
class NotificationService;
class PageOpener;
class ShareSheet;
class StoreService;
class WebProbe;
struct Bitmap;

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // Delivers the answers that are due, before the game's own frame. A service that covers the game may take input.
    virtual void BeginFrame(InputState& input) = 0;

    virtual AdService& Ads() = 0;
    virtual AnalyticsService& Analytics() = 0;
    virtual CloudService& Cloud() = 0;
    virtual DiagnosticsService& Diagnostics() = 0;
    virtual MetricsService& Metrics() = 0;
    virtual NotificationService& Notifications() = 0;
    virtual PageOpener& Pages() = 0;
    virtual ShareSheet& Sharing() = 0;
    virtual StoreService& Store() = 0;
    virtual WebProbe& Web() = 0;

    // The bytes of a picture file, for screenshots and sharing. Both throw when they fail.
    virtual std::string EncodePng(const Bitmap& picture) = 0;
    virtual std::string EncodeJpeg(const Bitmap& picture) = 0;
};
