/*
 * Loads the skins from the XML files in the skins folder and paints them. Paint works out one
 * frame of rectangle, palette, radius and scale, which the layers share, and draws them in their
 * order.
 */
#include "engine/ui/skin/skin.h"

#include "engine/assets/data_files.h"
#include "engine/core/app_static.h"
#include "engine/ui/skin/library.h"

namespace {

struct SkinLibrary {
    SkinLibrary() {
        for (const std::string& path : DataFiles::List("skins", ".xml"))
            for (const DataNode& node : DataFiles::Xml(path).items) Add(node);
    }

    void Add(const DataNode& node) {
        Skin& skin = skins.Add(node.At("name").text, node.place);
        Fields::ReadRecord(node, [&](Fields& fields) {
            // The copy must come before Describe, which then overrides single fields and appends
            // its layers on top of the inherited ones. The base has to be added already, from an
            // earlier node or file.
            if (DataNode base; fields("extends", base)) skin = skins.Get(base);
            skin.Describe(fields);
        });
    }

    Library<Skin> skins{"skin"};
};

AppStatic<SkinLibrary> library;

} // namespace

const Skin& Skin::Get(std::string_view name) {
    return library->skins.Get(name);
}

void Skin::Describe(Fields& fields) {
    fields("name", name);
    fields("palette", palette);
    fields("radius", radius);
    fields("unit", unit);
    fields.Check(palette, "a skin needs a palette");
    for (const DataNode* element : fields.TakeElements()) layers.emplace_back(*element);
}

void Skin::Paint(Painter& painter, Rect rect, const Palette& colors, std::optional<float> cornerRadius) const {
    // With a unit of 100, a box of 300 by 50 has a scale of 0.5, so a length of 12 becomes 6. A
    // radius given by the caller is not scaled, but it too is limited to half the shorter side,
    // here 25.
    const float side = std::min(rect.Width(), rect.Height()), unitScale = unit > 0 ? side / unit : 1;
    const SkinFrame frame{rect, colors, std::min(cornerRadius.value_or(radius.Of(side, unitScale)), side / 2),
                          unitScale};

    // Leaving out what the next opaque layer covers saves filling a panel four times, and lets it fade as one.
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        Rect hidden{};
        for (auto later = layer + 1; later != layers.end() && hidden == Rect{}; ++later)
            hidden = later->OpaqueArea(frame);
        layer->Paint(painter, frame, hidden);
    }
}

void ReadValue(const DataNode& node, const Skin*& skin) {
    skin = node.text.empty() ? nullptr : &library->skins.Get(node);
}
