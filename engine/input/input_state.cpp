/*
 * Queues touches, switches and text in the order reported, and BeginFrame applies them until one
 * has to wait. Everything behind that one waits too, which keeps the order. Sticks and hovering
 * skip the queue, and the wheel adds up in a sum of its own.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <utility>

namespace {

std::optional<Key> StandInFor(PadButton button) {
    switch (button) {
    case PadButton::SOUTH: return Key::SPACE;
    case PadButton::LEFT: return Key::DIGIT_1;
    case PadButton::UP: return Key::DIGIT_2;
    case PadButton::RIGHT: return Key::DIGIT_3;
    default: return std::nullopt;
    }
}

} // namespace

Vec2 InputState::StickPosition(Stick stick) const {
    if (stick != Stick::LEFT || typing) return sticks[int(stick)];
    // A letter and its arrow count once, and opposite keys cancel out.
    auto push = [this](Key letter, Key arrow) { return float(IsHeld(letter) || (arrowsSteer && IsHeld(arrow))); };
    const Vec2 keys{push(Key::D, Key::RIGHT) - push(Key::A, Key::LEFT),
                    push(Key::W, Key::UP) - push(Key::S, Key::DOWN)};
    return Math::ClampLength(sticks[int(stick)] + keys, 1);
}

bool InputState::Test(const Switches& switches, PadButton button) const {
    const std::optional<Key> key = typing ? std::nullopt : StandInFor(button);
    return switches[Slot(button)] || (key && switches[Slot(*key)]);
}

bool InputState::IsBackedUp() const {
    return pending.size() >= MAX_BACKLOG;
}

void InputState::ReportTouch(int id, Touch::Phase phase, Vec2 position) {
    // An end always counts, or a finger would stay down; a later change or the end carries the position.
    if (IsBackedUp() && !Touch{.phase = phase}.IsOver()) return;
    pending.emplace_back(Touch{id, phase, position});
}

void InputState::ReportKey(Key key, bool down) {
    // Releases get in even when the queue is full, or a key could stay held. One whose press was
    // dropped changes nothing in Apply.
    if (down && IsBackedUp()) return;
    pending.emplace_back(SwitchChange{Slot(key), down});
    if (down && key == Key::RETURN) ReportText("\n");
    if (down && key == Key::BACKSPACE) ReportText("\b");
}

void InputState::ReportText(std::string text) {
    if (IsBackedUp()) return;
    pending.emplace_back(std::move(text));
}

void InputState::ReportButton(PadButton button, bool down) {
    if (down && IsBackedUp()) return;
    pending.emplace_back(SwitchChange{Slot(button), down});
}

void InputState::ReleaseAll() {
    // Presses not yet applied go first; the releases queued below then cover just what is down,
    // and show in the next frame.
    pending.clear();
    for (const Touch& touch : touches) ReportTouch(touch.id, Touch::Phase::CANCELED, touch.position);
    for (size_t slot = 0; slot < held.size(); ++slot) {
        if (held[slot]) pending.emplace_back(SwitchChange{slot, false});
    }
    std::ranges::fill(sticks, Vec2(0));
}

void InputState::DropKeysAndPad() {
    held = pressed = released = {};
    typed.clear();
    std::ranges::fill(sticks, Vec2(0));
}

void InputState::BeginFrame() {
    // Must come before the phases are reset, which would hide that a touch is over.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) touch = {touch.id, Touch::Phase::STATIONARY, touch.position};
    pressed.reset();
    released.reset();
    typed.clear();
    wheel = std::exchange(pendingWheel, 0);

    while (!pending.empty() && std::visit([this](const auto& change) { return Apply(change); }, pending.front())) {
        pending.pop_front();
    }
    if (!touches.empty()) pointer = touches[0].position;
}

bool InputState::Apply(const Touch& change) {
    const auto touch = std::ranges::find(touches, change.id, &Touch::id);
    if (touch == touches.end()) {
        if (change.phase == Touch::Phase::BEGAN) touches.push_back(change);
        return true;
    }
    // A new touch shows its start for a whole frame, and an ended one must be erased before its id
    // can begin again.
    if (touch->phase == Touch::Phase::BEGAN || touch->IsOver()) return false;

    // Needs the old position, so it comes first. Several moves in one frame add up.
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    touch->phase = change.IsOver() ? change.phase : Touch::Phase::MOVED;
    return true;
}

bool InputState::Apply(const SwitchChange& change) {
    if (held[change.slot] == change.down) return true;
    // One change per switch and frame: of a press, release and press reported together, the second
    // waits one frame and the third two.
    if (pressed[change.slot] || released[change.slot]) return false;
    held[change.slot] = change.down;
    (change.down ? pressed : released).set(change.slot);
    return true;
}

bool InputState::Apply(const std::string& text) {
    typed += text;
    return true;
}
