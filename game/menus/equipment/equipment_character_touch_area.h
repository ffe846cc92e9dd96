// The unseen area over the equipment tab's hero: dragging across it turns him.
#pragma once

#include "engine/scene/component.h"

struct PointerEvent;

class EquipmentCharacterTouchArea final : public Component {
public:
    static constexpr float DRAG_JOURNEY_TIME = 0.5f; // real seconds of dragging, in all

private:
    void Start() override;
    void OnDragDelegate(const PointerEvent& event);

    float dragTime = 0; // real seconds, summed over every drag since the start
};
