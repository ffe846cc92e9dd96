/*
 * Builds the markup of the kit page by filling two rows of captioned widgets into the fixed frame.
 * The tables list the widgets, Row turns each table into markup, and KitPage puts the results
 * where the frame names them. Nothing is instantiated here; the caller does that with the text it
 * gets.
 */
#include "tools/gallery/kit_page.h"

#include <span>
#include <string_view>

#include <fmt/format.h>

namespace {

// A widget and the caption that hangs below it.
struct Cell {
    // Used for both the opening and the closing tag, since the caption is nested inside the
    // widget.
    std::string_view tag;
    std::string_view attributes; // the widget's own
    std::string_view caption;
    std::string_view captionColor = "quiet";
};

constexpr Cell TILES[] = {
    {"Tile", R"(palette="normal" icon="gear-boots" text="Lv.1")", "NORMAL", "normal.light"},
    {"Tile", R"(palette="good" icon="gear-gloves" text="Lv.5")", "GOOD", "good.light"},
    {"Tile", R"(palette="better" icon="gear-drone" text="Lv.12")", "BETTER", "better.light"},
    {"Tile", R"(palette="excellent" icon="weapon-blaster" text="Lv.24")", "EXCELLENT", "excellent.light"},
    {"Tile", R"(palette="epic" icon="gear-suit" text="Lv.40")", "EPIC", "epic.light"},
    {"Tile", R"(palette="legend" icon="weapon-blade" text="Lv.60")", "LEGEND", "legend.light"},
    {"Tile", R"(icon="coin" text="12.5K")", "Plain"},
    {"EmptySlot", R"(icon="gear-gloves")", "Empty slot"},
};

constexpr Cell IMAGES[] = {
    {"Image", R"(icon="planet-green" greyscale="true")", "greyscale"},
    {"Image", R"(icon="gear" color="gain")", "tinted"},
    {"Image", R"(icon="health" fill="0.5" fillDirection="UP")", "filled up"},
    {"Image", R"(icon="coin" fill="0.65" fillDirection="CLOCKWISE")", "radial fill"},
    {"Image", R"(icon="star" uvRect="0 0 3 3")", "UV repeat"},
};

// Each cell is named by its place in the row: A, B, C ...
std::string Row(std::span<const Cell> cells, int width) {
    std::string row;
    // Counts up one letter for each cell, so a row can hold 26 cells before the names run out of
    // letters.
    char name = 'A';
    for (const Cell& cell : cells) {
        row += fmt::format(R"(<{0} name="{1}" {2}><Text name="Caption" style="fine" color="{3}" anchor="bottom" )"
                           R"(at="0 -17" size="{4} 22" text="{5}"/></{0}>)",
                           cell.tag, name++, cell.attributes, cell.captionColor, width, cell.caption);
    }
    return row;
}

} // namespace

std::string KitPage() {
    // The frame is parsed when this runs, so a brace in it that is not a placeholder would have to
    // be doubled. The widths 120 and 90 match the cell sizes of the two grids in the frame.
    return fmt::format(fmt::runtime(KIT_FRAME), fmt::arg("tiles", Row(TILES, 120)),
                       fmt::arg("images", Row(IMAGES, 90)));
}
