// The border between the ad manager and its provider: nothing that an ad network throws gets past it.
#pragma once

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/services/ads/ad_provider_interface_base.h"

// Calls `call` with the provider. A failure is logged as an error while doing `activity`, if that is given.
template <class Call>
void CallAdProvider(Call call, std::string_view activity = {}) {
    try {
        call(AdProviderInterfaceBase::Instance());
    } catch (const std::exception& failure) {
        if (!activity.empty()) Log::Error(Format("Exception while {0}: {1}", activity, failure.what()));
    }
}
