// The outside services that a phone offers, behind one door: Host::GetServices().
#pragma once

class AnalyticsService;
class PageOpener;
class ShareSheet;
class WebProbe;

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    virtual AnalyticsService& Analytics() = 0;
    virtual PageOpener& Pages() = 0;
    virtual ShareSheet& Sharing() = 0;
    virtual WebProbe& Web() = 0;
};
