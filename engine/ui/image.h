// An icon from data/icons, or what a camera draws into its texture. An icon keeps its proportions and is centred in
// the rectangle, unless it is stretched, sliced or shown through a UV rectangle.
#pragma once

#include "engine/ui/graphic.h"

#include <optional>
#include <string>

class Camera;
struct Icon;
struct Palette;

class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    // By the stem of its file or the name of its variant; "" shows nothing. Throws if there is no such icon.
    void SetIcon(std::string_view name);
    std::string_view GetIcon() const;
    // Shows an icon that is drawn in the primary palette in another; "" for its own colours.
    void SetPalette(std::string_view name);
    void SetCamera(Ref<Camera> source);

    // The icon's own size.
    float GetPreferredWidth() const override;
    float GetPreferredHeight(float width) const override;

    bool stretch = false;
    bool silhouette = false;    // all in the graphic's colour, with the ink lines left out
    float slice = 0;            // the border that keeps its size, in the icon's units; 0 for no slicing
    float sliceScale = 1;       // canvas units to one of the border's
    std::optional<Rect> uvRect; // the part shown, in shares of the icon from its bottom left; the icon repeats

private:
    void PaintContent(Painter& painter, Rect rect) const override;
    void PaintSliced(Painter& painter, Rect rect) const;

    const Icon* icon = nullptr;
    const Palette* palette = nullptr;
    Ref<Camera> camera;
};
