// What a game may decide about the framework's analytics: whether anything is delivered, and the values that some
// events carry. A game puts its own subclass in the scene in place of this one.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

class AnalyticsExtensionsBase : public Component, public Singleton<AnalyticsExtensionsBase> {
public:
    virtual int GetPlaytimeEventValue() const { return 1; }
    // Both are the total play time in whole seconds.
    virtual int GetSessionEventValue() const;
    virtual int GetIapEventValue() const;
    // Asked at every send.
    virtual bool IsAnalyticsActive() const { return true; }
};
