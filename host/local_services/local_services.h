// The stand-ins for a phone's outside services, shared by both hosts. None opens a connection or starts a program.
#pragma once

#include "engine/platform/services/services.h"
#include "host/common/png.h"
#include "host/local_services/local_analytics.h"
#include "host/local_services/local_page_opener.h"
#include "host/local_services/local_share_sheet.h"
#include "host/local_services/local_web_probe.h"
#include "host/local_services/service_journal.h"

class LocalServices final : public PlatformServices {
public:
    explicit LocalServices(Disk& profile) : analytics(profile, journal), web(profile) {}

    LocalAnalytics& Analytics() override { return analytics; }
    LocalPageOpener& Pages() override { return pages; }
    LocalShareSheet& Sharing() override { return sharing; }
    LocalWebProbe& Web() override { return web; }
    std::string EncodePng(const Bitmap& picture) override { return ::EncodePng(picture); }

    ServiceJournal& Journal() { return journal; }

private:
    ServiceJournal journal;
    LocalAnalytics analytics;
    LocalPageOpener pages{journal};
    LocalShareSheet sharing{journal};
    LocalWebProbe web;
};
