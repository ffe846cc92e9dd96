// One way of drawing (models, sprites, the canvas). A pass owns its GPU resources, collects what drawables submit
// for a view, and draws it in as few calls as it can. `RenderView::Pass<T>()` makes it at its first use, from a
// `GraphicsDevice&`, and it lives as long as the renderer.
#pragma once

class RenderView;

// In drawing order. Only FIGURES writes depth, and whatever does so gets an outline. Figures come first, and
// the next three stages draw behind them, so that the ground under a crowd is never shaded.
enum class RenderStage {
    FIGURES,     // opaque models
    FLOOR,       // opaque, covers the view
    SHADOWS,     // blobs under the figures
    GROUND,      // decals and glows that lie on the floor
    HALOS,       // light rims that set a figure off from the ground
    OUTLINE,     // ink along the edges in the depth buffer
    TRANSPARENT, // blended; may test depth
    ON_TOP,      // the hero's own effects
    FRONT,       // the hero again, over his effects and faintly through whatever covers him; then hostile shots
    CANVAS,      // the user interface
};

class RenderPass {
public:
    virtual ~RenderPass() = default;

    // Called for every stage in turn, if the pass was asked for during this view.
    virtual void Draw(RenderStage stage, RenderView& view) = 0;
    // Forgets what was submitted, once the view is finished.
    virtual void Clear() = 0;
    // Within a stage, lower orders draw first.
    virtual int Order() const { return 0; }
};
