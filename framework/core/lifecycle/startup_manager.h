// Drives the start: sets the display up, queues the framework's own loading steps and begins the start-up transition.
// It comes last in the start-up scene, so that every manager has queued its step before it.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/settings/app_config.h"

class StartupManager final : public Component {
public:
    // Whether the start-up transition has been started.
    static bool IsInitialized();

    void Describe(Fields& fields) override;

private:
    void Start() override;
    Routine StartUp();
    void QueueStartupSteps() const;

    ShaderVariantCollection shaderVariantCollection;
};
