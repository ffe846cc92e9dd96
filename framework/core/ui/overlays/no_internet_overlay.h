// While a connection is required, watches for one by probing public sites. If there is none when the scene (re)starts,
// it covers the screen until a probe gets through.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

class Camera;
class CanvasGroup;

class NoInternetOverlay final : public Component, public Singleton<NoInternetOverlay> {
public:
    void Describe(Fields& fields) override;

    // False only while a required connection is missing and the overlay blocks input.
    bool CanStartGame() const;
    // The game can thin the overlay out to every so many levels and sessions, by answering named queries.
    static bool ShouldShow();
    void ShowOverlay();
    void HideOverlay();

private:
    void Start() override;
    void OnInit();
    Routine MonitorConnectivity();
    // Ends at the first site that is reached, or when all have failed.
    Routine CheckConnectivity();
    Routine WaitForConnectivity();

    bool connected = true; // by the last completed check
    Ref<CanvasGroup> overlay;
    Ref<Camera> camera;
};
