// Puts the overlay cameras in order, for BaseCamera to stack. A new one takes its place at the next restart.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <vector>

class Camera;
class OverlayCamera;

class OverlayCameraManager final : public Component, public Singleton<OverlayCameraManager> {
public:
    static void AddOverlayCamera(OverlayCamera& camera);
    const std::vector<Ref<Camera>>& GetOverlayCameras() const { return overlayCameras; }

    void Start() override;

private:
    void Rebuild();

    std::vector<Ref<Camera>> overlayCameras;
};
