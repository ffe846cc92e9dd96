/*
 * Adds each provider to the facade's list upon creation.
 */
#include "framework/services/analytics/analytics_provider_interface.h"

#include "framework/services/analytics/analytics.h"

void IAnalyticsProviderInterface::OnCreate() {
    Analytics::AddProvider(*this);
}
