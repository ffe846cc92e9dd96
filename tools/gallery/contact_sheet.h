// A grid of labelled pictures, each a whole frame drawn at the size of a cell. It is saved as NAME.png, and goes on in
// NAME-2.png and so forth, so that no page is too large to look at.
#pragma once

#include "engine/platform/bitmap.h"
#include "tools/gallery/gallery.h"

class ContactSheet final {
public:
    // Sets the screen to the cell's size times `oversampling`; cells are scaled down by as much.
    ContactSheet(Gallery& gallery, std::string name, Int2 cellSize, int columns, int oversampling = 1);

    // Draws the scene as it stands into the next cell.
    void Add(std::string_view label);
    // A picture, scaled to fit under the label, in place of the scene.
    void Add(std::string_view label, const Bitmap& picture);
    void Save() const;

private:
    Gallery& gallery;
    std::string name;
    Int2 cellSize;
    int columns;
    int oversampling;
    std::vector<Bitmap> cells;
};
