#pragma once

// Decides from the time that frames take to draw whether the machine can afford the renderer's smoothing.
class SmoothingGovernor final {
public:
    // Takes the latest frame's time, and tells whether to smooth the next.
    bool Judge(double milliseconds);

private:
    bool smoothing = false;
    int evidence = 0;  // frames in a row that speak for a change
    int patience = 30; // quick frames before the next try; each failed try doubles it, so the picture does not flicker
};
