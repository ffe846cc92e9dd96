// The slow breathing by which the menus mark what is selected or waiting.
#pragma once

class CanvasGroup;

namespace Pulse {

inline constexpr float OSCILLATE_DURATION = 0.5f; // real seconds each way

// Each replaces the group's earlier fade.
void Between(CanvasGroup& group, float from, float to);
// Fades in from nothing to `peak`, and then swings between that and three tenths of it.
void FadeIn(CanvasGroup& group, float peak);
void FadeOut(CanvasGroup& group, float realSeconds);

} // namespace Pulse
