// A component that can be seen. While it is enabled on an active object the renderer asks it to submit itself, in
// the order in which drawables were enabled. Submitting happens only when a frame is really drawn, so it must not
// change anything that rules depend on.
//
//     void Sprite::Submit(RenderView& view) {
//         if (view.Sees(position, radius)) view.Pass<SpritePass>().Add(...);
//     }
#pragma once

#include "engine/scene/component.h"

class RenderView;

class Drawable : public Component {
public:
    // Once for each camera that shows this object's layer.
    virtual void Submit(RenderView&) {}
    // Once a frame, after all cameras, for the view of the whole screen at full resolution.
    virtual void SubmitToScreen(RenderView&) {}

    // An override calls these too.
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Submitted after all the others, so that it is drawn over whatever shares its stage.
    bool front = false;

private:
    friend class DrawList;
    int drawListSlot = -1;
};
