/*
 * Takes the default session and purchase values from PlaytimeManager, whose instance must exist
 * when either is asked for.
 */
#include "framework/services/analytics/analytics_extensions_base.h"

#include "framework/services/engagement/playtime_manager.h"

REGISTER_COMPONENT(AnalyticsExtensionsBase);

int AnalyticsExtensionsBase::GetSessionEventValue() const {
    return PlaytimeManager::Instance().GetWholePlaytimeSeconds();
}

int AnalyticsExtensionsBase::GetIapEventValue() const {
    return PlaytimeManager::Instance().GetWholePlaytimeSeconds();
}
