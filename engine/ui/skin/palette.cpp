/*
 * Loads single colours and palettes from palettes.xml into a shared book and resolves colour texts
 * against it. A text passes through FindColor, which splits off the opacity, to FindOpaqueColor,
 * which tries a hex value, then a single colour, then a palette's shade. ReadColor turns a miss
 * into a failure at the node, and the DescribeColor overloads use it for fields.
 */
#include "engine/ui/skin/palette.h"

#include "engine/assets/catalog.h"
#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"
#include "engine/core/strings.h"
#include "engine/ui/skin/library.h"

namespace {

struct ColorBook {
    ColorBook() {
        Fields::ReadRecord(DataFiles::Xml("palettes.xml"), [this](Fields& fields) {
            for (const DataNode* node : fields.TakeElements("Color"))
                ReadValue(node->At("value"), colors.Add(node->At("name").text, node->place));
            for (const DataNode* node : fields.TakeElements("Palette")) AddPalette(*node);
        });
    }

    void AddPalette(const DataNode& node) {
        Palette& palette = palettes.Add(node.At("name").text, node.place);
        Fields::ReadRecord(node, [&](Fields& fields) {
            fields("name", palette.name);
            fields.Required("light", palette.light);
            fields.Required("base", palette.base);
            fields.Required("lip", palette.lip);
        });
    }

    Library<Color> colors{"colour"};
    Library<Palette> palettes{"palette"};
};

AppStatic<ColorBook> book;
const Catalog PALETTES("palette", [](std::string_view id) { return book->palettes.Find(id) != nullptr; });

std::optional<Color> FindOpaqueColor(std::string_view text) {
    if (text.starts_with('#')) return Color::Parse(text);
    if (const Color* named = book->colors.Find(text)) return *named;
    // Without a dot, npos + 1 wraps to 0, so the whole text is looked up both as a palette and as
    // a shade. "primary" then finds a palette but no shade, and is no colour.
    const size_t dot = text.find('.');
    const Palette* palette = book->palettes.Find(text.substr(0, dot));
    const Palette::Shade shade = Palette::FindShade(text.substr(dot + 1));
    return palette && shade ? std::optional(palette->*shade) : std::nullopt;
}

} // namespace

const Palette& Palette::Get(std::string_view name) {
    return book->palettes.Get(name);
}

Palette::Shade Palette::FindShade(std::string_view name) {
    return name == "light"  ? &Palette::light
           : name == "base" ? &Palette::base
           : name == "lip"  ? &Palette::lip
                            : nullptr;
}

void ReadValue(const DataNode& node, const Palette*& palette) {
    // An empty text means no palette; an unknown name is an error.
    palette = node.text.empty() ? nullptr : &book->palettes.Get(node);
}

std::optional<Color> FindColor(std::string_view text) {
    const size_t slash = text.find('/');
    const std::optional<Color> color = FindOpaqueColor(text.substr(0, slash));
    // "ink/40" looks up "ink" and passes 0.4 to WithAlpha. If the part after the slash is no
    // number, the whole text counts as no colour.
    if (!color || slash == std::string_view::npos) return color;
    const std::optional<float> percent = Strings::ParseFloat(text.substr(slash + 1));
    return percent ? std::optional(color->WithAlpha(*percent / 100)) : std::nullopt;
}

Color ReadColor(const DataNode& node) {
    const std::optional<Color> color = FindColor(node.text);
    if (!color) node.Fail("no colour \"" + node.text + '"');
    return *color;
}

void DescribeColor(Fields& fields, std::string_view name, Color& color) {
    if (DataNode node; fields(name, node)) color = ReadColor(node);
}

void DescribeColor(Fields& fields, std::string_view name, std::optional<Color>& color) {
    // "none" clears the colour, whereas a missing field leaves the caller's value as it was.
    if (DataNode node; fields(name, node)) color = node.text == "none" ? std::nullopt : std::optional(ReadColor(node));
}
