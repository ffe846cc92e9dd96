// One day's tab on the login event's screen: locked until its day comes, then open, and drawn raised when chosen.
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

class LoginEventTabButton final : public Component {
public:
    NESTED_ENUM(State, LOCKED = 0, UNLOCKED = 1, SELECTED = 2);

    void Describe(Fields& fields) override;
    void OnClick();
    void SetState(State newState);
    void SetLock(bool locked);
    void SetNotification(bool active);

    int GetDayNumber() const { return dayNumber; }
    State GetCurrentState() const { return state; }

private:
    void Start() override;

    int dayNumber = 1; // 1 to 7
    State state = State::LOCKED;
};
