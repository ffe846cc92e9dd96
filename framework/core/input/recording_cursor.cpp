/*
 * Moves a pointer image to the input position and shrinks it while the button is held. Start hides
 * it, and ToggleShow flips between shown and hidden with a fade. Update reads the pointer through
 * Input, so a replay moves the cursor too, and passes presses and releases to ShowPress.
 */
#include "framework/core/input/recording_cursor.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/input/input.h"
#include "framework/core/settings/app.h"

REGISTER_COMPONENT(RecordingCursor);
REGISTER_COMPONENT(RecordingManager);

namespace {
constexpr float FADE_DURATION = 0.15f; // seconds
constexpr float PRESSED_SCALE = 0.8f;
constexpr float PRESSED_SCALE_DURATION = 0.15f; // seconds
} // namespace

Vec2 RecordingCursor::ScreenToAnchoredPosition(Vec2 screenPosition, const Canvas& canvas) {
    const Vec2 screenSize = Engine::GetHost().GetScreen().size;
    // On a 1000 x 2000 screen with a 540 x 1080 canvas, (750, 500) becomes (0.25, -0.25) of the
    // canvas, or (135, -270).
    return (screenPosition / screenSize - 0.5f) * canvas.Object().Get<RectTransform>().GetSize();
}

void RecordingCursor::Describe(Fields& fields) {
    fields.Bind("recordingCursorCanvas", canvas);
    fields.Bind("recordingCursorCamera", camera);
    fields.Bind("elements", canvasGroup);
    fields.Bind("cursor", cursorTransform);
}

void RecordingCursor::ToggleShow() {
    camera->SetEnabled(true);
    showing = !showing;
    fadeTween.Kill();
    fadeTween = Tween::Fade(*canvasGroup, showing ? 1 : 0, FADE_DURATION).Linear().RealTime();
}

void RecordingCursor::Start() {
    camera->SetEnabled(false);
    canvasGroup->SetAlpha(0);
    // The pointer lies over the interface and must not take its touches.
    canvasGroup->blocksInput = false;
    if (App::IsCursorEnabled()) ToggleShow();
    if (App::GetShortcutsConfig().recordingCursor) DebugShortcuts::Add(Key::M, "Show cursor", [this] { ToggleShow(); });
}

void RecordingCursor::Update() {
    // While it fades out, the cursor keeps following.
    if (!showing && canvasGroup->GetAlpha() == 0) return;
    // The release is read from the button no longer being held, so a canceled touch, for which
    // GetMouseButtonUp stays false, restores the size too.
    if (Input::GetMouseButtonDown())
        ShowPress(true);
    else if (mouseDown && !Input::GetMouseButton())
        ShowPress(false);
    cursorTransform->SetAnchoredPosition(ScreenToAnchoredPosition(Input::GetMousePosition(), *canvas));
}

void RecordingCursor::ShowPress(bool down) {
    mouseDown = down;
    scaleTween.Kill();
    scaleTween = Tween::Scale(cursorTransform->Object(), down ? PRESSED_SCALE : 1, PRESSED_SCALE_DURATION).RealTime();
}
