// The outside services that a phone offers, behind one door: Host::GetServices().
#pragma once

#include <string>

class AnalyticsService;
class PageOpener;
class ShareSheet;
class WebProbe;
struct Bitmap;

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    virtual AnalyticsService& Analytics() = 0;
    virtual PageOpener& Pages() = 0;
    virtual ShareSheet& Sharing() = 0;
    virtual WebProbe& Web() = 0;

    // The bytes of a PNG file, for screenshots. Throws when it fails.
    virtual std::string EncodePng(const Bitmap& picture) = 0;
};
