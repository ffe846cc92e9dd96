// The top of a tree of interface objects. A root canvas covers the screen, is 1280 units high whatever the screen's
// size, and draws its tree in sibling order. A canvas further down switches its part of the tree off when disabled,
// while the objects stay active.
//
// In the world every root canvas is centred on the origin and spans 2 x WORLD_HALF_HEIGHT units from bottom to top.
#pragma once

#include "engine/core/math.h"
#include "engine/render/drawable.h"

#include <optional>
#include <vector>

class Camera;

class Canvas final : public Drawable {
public:
    static constexpr float REFERENCE_WIDTH = 576;
    static constexpr float REFERENCE_HEIGHT = 1280;
    static constexpr float WORLD_HALF_HEIGHT = 20;
    static constexpr float WORLD_PER_UNIT = 2 * WORLD_HALF_HEIGHT / REFERENCE_HEIGHT;

    // The showing canvases that sort themselves, the lowest first.
    static std::vector<Canvas*> InDrawOrder();
    // Fits the root canvases to the screen. The frame calls this before layout.
    static void FitAllToScreen();

    // Canvas units to a screen pixel.
    static float GetUnitsPerPixel();
    // The part of the screen that no notch or system bar covers, in canvas units from the bottom left.
    static Rect GetSafeArea();
    // Between screen pixels, from the bottom left, and the world positions of interface objects.
    static Vec3 ScreenToWorld(Vec2 screenPoint);
    static Vec2 WorldToScreen(Vec3 worldPoint);

    void Describe(Fields& fields) override;
    void SubmitToScreen(RenderView& view) override;

    bool IsRoot() const;
    // True of a root, and of a nested canvas with a sort order: a walk from above passes over its tree.
    bool SortsItself() const;
    int GetSortOrder() const { return sortOrder.value_or(0); }
    void SetSortOrder(int order) { sortOrder = order; }
    // Whether it, the canvases above it and their cameras are all switched on.
    bool IsShowing() const;
    // The camera whose switch shows and hides this canvas, if it has one.
    Camera* GetCamera() const { return camera.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();

    std::optional<int> sortOrder;
    Ref<Camera> camera;
};
