/*
 * Finds icons by name and makes their SVG text when they are first asked for. The library lists
 * the .svg files and the variants described in .xml files at its start, but Load fills in an entry
 * only when it is needed. A plain icon is read from its file, while a variant copies another icon
 * and swaps colours in its text. Loading a variant may load its original first, through the
 * ReadValue at the end.
 */
#include "engine/ui/skin/icon.h"

#include "engine/assets/catalog.h"
#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"
#include "engine/core/strings.h"
#include "engine/ui/skin/library.h"
#include "engine/ui/skin/palette.h"

#include <algorithm>

namespace {

using ColorSwap = std::array<Color, 2>; // from, to

constexpr size_t HEX_DIGITS = 6;

std::string Recolor(std::string svg, std::span<const ColorSwap> swaps) {
    // Goes on behind each hash sign, so a colour just written is not looked up again. Swaps
    // therefore do not chain, and two colours can trade places. Text after a hash that is no
    // listed colour stays as it is.
    for (size_t hash = svg.find('#'); hash != std::string::npos; hash = svg.find('#', hash + 1)) {
        const std::optional<Color> color = Color::Parse(std::string_view(svg).substr(hash + 1, HEX_DIGITS));
        const auto swap = std::ranges::find_if(swaps, [&](const ColorSwap& each) { return each[0] == color; });
        if (swap != swaps.end()) svg.replace(hash + 1, HEX_DIGITS, (*swap)[1].ToHex());
    }
    return svg;
}

// An icon is read at its first use.
struct Entry {
    Icon icon;
    std::string path;
    // Null for an icon with a file of its own. It points into the parsed data, which must outlive
    // the library.
    const DataNode* variant = nullptr;
    bool isLoading = false;
};

class IconLibrary final {
public:
    IconLibrary() {
        for (const std::string& path : DataFiles::List("icons", ".svg"))
            Add(std::string(DataFiles::Stem(path)), path,
                {std::make_shared<const std::string>(DataFiles::Origin(path)), 1});
        for (const std::string& path : DataFiles::List("icons", ".xml"))
            for (const DataNode& node : DataFiles::Xml(path).items)
                Add(node.At("name").text, path, node.place).variant = &node;
    }

    const Icon& Load(Entry& entry) {
        // A filled-in text marks an entry as loaded, which is why both loaders set it last.
        if (!entry.icon.svg.empty()) return entry.icon;
        if (entry.variant) {
            LoadVariant(entry);
        } else {
            LoadFile(entry);
        }
        return entry.icon;
    }

    Library<Entry> entries{"icon"};

private:
    Entry& Add(const std::string& name, const std::string& path, const DataPlace& place) {
        Entry& entry = entries.Add(name, place);
        entry.icon.name = name;
        entry.icon.folder = path.substr(0, path.rfind('/'));
        entry.path = path;
        return entry;
    }

    static void LoadFile(Entry& entry) {
        std::string svg = DataFiles::Read(entry.path);
        const DataNode root = DataNode::ParseXml(svg, DataFiles::Origin(entry.path));
        const auto viewBox = ReadAs<Vec4>(root.At("viewBox"));
        if (viewBox.z <= 0 || viewBox.w <= 0) root.Fail("the view box is empty");
        // The last two numbers of a view box are its width and height, so "0 0 64 32" gives 64 by
        // 32.
        entry.icon.size = {viewBox.z, viewBox.w};
        if (const DataNode* soft = root.Find("data-soft")) entry.icon.isSoft = ReadAs<bool>(*soft);
        entry.icon.svg = std::move(svg);
    }

    void LoadVariant(Entry& entry) {
        // Reading "from" loads the original at once. If a variant leads back to itself, this is
        // reached a second time with the flag set, which stops an endless recursion.
        if (std::exchange(entry.isLoading, true)) entry.variant->Fail("the icon cannot be made from its original");
        const Icon* original = nullptr;
        const Palette* palette = nullptr;
        std::vector<ColorSwap> swaps;
        Fields::ReadRecord(*entry.variant, [&](Fields& fields) {
            fields("name", entry.icon.name);
            fields.Required("from", original);
            fields.Check(original, "a variant needs an original");
            fields("palette", palette);
            if (DataNode list; fields("swap", list)) {
                for (const std::string_view pair : Strings::Split(list.text, ',')) {
                    DataNode item = list;
                    item.text = pair;
                    swaps.push_back(ReadAs<ColorSwap>(item));
                }
            }
        });
        entry.icon.size = original->size;
        entry.icon.isSoft = original->isSoft;
        // The palette is applied before the swaps, so a swap must name a colour as it is after the
        // palette change.
        entry.icon.svg = Recolor(palette ? original->InPalette(*palette) : original->svg, swaps);
    }
};

AppStatic<IconLibrary> library;
// Asks only whether the name exists and loads nothing.
const Catalog ICONS("icon", [](std::string_view id) { return library->entries.Find(id) != nullptr; });

} // namespace

const Icon& Icon::Get(std::string_view name) {
    return library->Load(library->entries.Get(name));
}

std::vector<const Icon*> Icon::All() {
    std::vector<const Icon*> icons;
    // Loads every icon. The stable sort below keeps the library's order within a folder.
    for (const auto& [name, entry] : library->entries.All()) icons.push_back(&Get(name));
    std::ranges::stable_sort(icons, {}, &Icon::folder);
    return icons;
}

std::string Icon::InPalette(const Palette& palette) const {
    // The colours of the "primary" palette serve as placeholders: only those three are replaced,
    // and other colours in the picture stay.
    const Palette& key = Palette::Get("primary");
    const ColorSwap swaps[] = {{key.light, palette.light}, {key.base, palette.base}, {key.lip, palette.lip}};
    return Recolor(svg, swaps);
}

void ReadValue(const DataNode& node, const Icon*& icon) {
    // Empty text stands for no icon and gives null.
    icon = node.text.empty() ? nullptr : &library->Load(library->entries.Get(node));
}
