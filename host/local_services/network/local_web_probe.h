// Stands in for the network: every site is reached after a few frames, unless the profile holds a file named "offline".
#pragma once

#include "engine/platform/services/web_probe.h"

class Disk;

class LocalWebProbe final : public WebProbe {
public:
    static constexpr const char* OFFLINE_MARKER = "offline";

    explicit LocalWebProbe(Disk& profile) : profile(profile) {}

    std::unique_ptr<WebRequest> Get(std::string_view address, float timeout) override;

private:
    Disk& profile;
};
