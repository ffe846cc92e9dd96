// The stand-ins for a phone's outside services, shared by both hosts. None opens a connection or starts a program.
#pragma once

#include "engine/platform/services/services.h"
#include "host/common/picture_files.h"
#include "host/local_services/ads/local_ads.h"
#include "host/local_services/analytics/local_analytics.h"
#include "host/local_services/analytics/local_diagnostics.h"
#include "host/local_services/analytics/local_metrics.h"
#include "host/local_services/device/local_notifications.h"
#include "host/local_services/device/local_page_opener.h"
#include "host/local_services/device/local_share_sheet.h"
#include "host/local_services/network/local_cloud.h"
#include "host/local_services/network/local_web_probe.h"
#include "host/local_services/service_journal.h"
#include "host/local_services/store/local_store.h"

class LocalServices final : public PlatformServices {
public:
    explicit LocalServices(Disk& profile)
        : events(profile, journal), analytics(profile, events), cloud(profile, journal),
          notifications(profile, journal), web(profile) {}

    // To be called once a frame, before the game sees the input, because an open screen takes its
    // keys out of it.
    void BeginFrame(InputState& input) override;

    LocalAds& Ads() override { return ads; }
    LocalAnalytics& Analytics() override { return analytics; }
    LocalCloud& Cloud() override { return cloud; }
    LocalDiagnostics& Diagnostics() override { return diagnostics; }
    LocalMetrics& Metrics() override { return metrics; }
    LocalNotifications& Notifications() override { return notifications; }
    LocalPageOpener& Pages() override { return pages; }
    LocalShareSheet& Sharing() override { return sharing; }
    LocalStore& Store() override { return store; }
    LocalWebProbe& Web() override { return web; }
    // The leading colons pick the free function; without them the method would call itself.
    std::string EncodePng(const Bitmap& picture) override { return ::EncodePng(picture); }
    std::string EncodeJpeg(const Bitmap& picture) override { return ::EncodeJpeg(picture); }

    ServiceJournal& Journal() { return journal; }

private:
    // The journal and then the event file come first, because the members below keep references to
    // them. Members are destroyed in reverse order, so both outlast their users.
    ServiceJournal journal;
    EventFile events;
    LocalAds ads{journal};
    LocalAnalytics analytics;
    LocalCloud cloud;
    LocalDiagnostics diagnostics{events};
    LocalMetrics metrics{events};
    LocalNotifications notifications;
    LocalPageOpener pages{journal};
    LocalShareSheet sharing{journal};
    LocalStore store{journal};
    LocalWebProbe web;
};
