// A short outlined text centred on its object, such as a damage number. It always faces the camera, is drawn over
// everything in the world (a low one under the figures drawn in front), and grows with the object's scale. Disable it
// to hide it.
#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/ui/text/text_layout.h"

class WorldText final : public Drawable {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    void Describe(Fields& fields) override;
    void Submit(RenderView& view) override;

    Color color;
    float size = 1;   // of the em, in world units
    bool low = false; // painted under the figures drawn in front, and under other labels

private:
    std::string text;
    std::optional<TextLayout> layout; // made when it is first drawn
};
