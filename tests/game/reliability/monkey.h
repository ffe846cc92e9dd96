// Uses the game without rhyme or reason: it presses what it sees, drags, hits keys, sets the clock, leaves for the
// background and kills the application. It throws at a logged error, a negative balance, a stuck screen, a run that
// goes on behind a menu, and an account that does not come back as it was left.
#pragma once

#include "tests/game/reliability/device.h"

#include <deque>

class Monkey final {
public:
    explicit Monkey(Device& device) : device(device), playtest(device.playtest), random(device.random) {}

    void Play(double seconds);

    // Class names.
    const std::set<std::string>& ScreensSeen() const { return screensSeen; }

private:
    struct Whim {
        const char* name;
        int weightInMenus;
        int weightInPlay;
        void (Monkey::*action)();
    };

    void Act();
    void Inspect();
    double Now() const { return playtest.host.clock.Monotonic(); }
    bool OneIn(int count) { return random.Range(0, count) == 0; }
    Vec2 AnyPoint();
    // Those pressed least often are the likeliest, which leads it into every corner.
    Vec2 ChooseButton();

    void PressButton();
    void HammerButton();
    void PressTwoButtons();
    void TapAnywhere();
    void Drag();
    void PressBack();
    void PressKey();
    void PressPad();
    void Wait();
    void Fight();
    void FightToTheEnd();
    void Squander();
    void MoveClock();
    void VisitBackground();
    void Kill();
    void LeaveAndReturn();
    void Launch();

    Device& device;
    Playtest& playtest;
    RandomStream& random;
    std::map<std::string, int> presses; // by the button's path
    std::set<std::string> screensSeen;
    std::deque<std::string> lastActs;
    double lastAtEase = 0; // when it was last at home or playing
};
