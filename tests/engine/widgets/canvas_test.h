/*
 * Gives the widget tests a canvas built from XML, a way to measure its objects and a finger to
 * touch it; Build and Finger each run one step before they return.
 */
#pragma once

#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

// A canvas on the default screen, where one canvas unit is one pixel.
class CanvasTest : public EngineTest {
protected:
    static constexpr Vec2 CENTER{288, 640};

    void Build(const std::string& children) {
        // The children follow the root's own components, so a component tag among them lands on
        // the root itself.
        root = InstantiateXml("<Template name='Root'><RectTransform/><Canvas/>" + children + "</Template>");
        Step();
    }

    // In screen pixels, rounded.
    Rect BoundsOf(std::string_view path) const {
        const auto& rect = root->Get<RectTransform>(path);
        return {glm::round(rect.LocalToScreen(rect.GetRect().min)), glm::round(rect.LocalToScreen(rect.GetRect().max))};
    }

    void Finger(Touch::Phase phase, Vec2 position) {
        host.input.ReportTouch(0, phase, position);
        Step();
    }

    Ref<SceneObject> root;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << ' ' << rect.min.y << " to " << rect.max.x << ' ' << rect.max.y;
}
