// The pieces and materials that the player owns. They keep the order in which they came, except that a newcomer takes
// the place that was freed last. That order decides the save file's, and which pieces a merge of everything consumes.
#pragma once

#include "game/data/equipment/owned_equipment.h"

#include <map>
#include <memory>
#include <vector>

class EquipmentCollection final {
public:
    using Piece = std::shared_ptr<OwnedEquipment>;

    // Its id must be new.
    void Add(const OwnedEquipment& piece);
    void Remove(int id);
    // Null for an id that is not owned.
    Piece Find(int id) const;
    // In order. It is a copy, so the collection may change during a walk.
    std::vector<Piece> Pieces() const;
    bool Empty() const { return placeOfId.empty(); }

private:
    std::vector<Piece> places; // null where a piece has left
    std::vector<size_t> freePlaces;
    std::map<int, size_t> placeOfId;
};
