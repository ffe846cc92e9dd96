// The pieces and materials that the player owns. They keep the order in which they came, except that a newcomer takes
// the place that was freed last. That order decides the save file's, and which pieces a merge of everything consumes.
#pragma once

#include "game/data/equipment/owned_equipment.h"

#include <algorithm>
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

    // The pieces in order, as the save file lists them. A reader appends each entry that it reads and fills it in;
    // such entries are not found by id: a collection read this way is only walked, to build the one to keep.
    class Iterator {
    public:
        const OwnedEquipment& operator*() const { return **place; }
        Iterator& operator++() {
            place = Skip(place + 1, end);
            return *this;
        }
        bool operator==(const Iterator& other) const { return place == other.place; }

    private:
        friend EquipmentCollection;
        using Place = std::vector<Piece>::const_iterator;
        Iterator(Place place, Place end) : place(Skip(place, end)), end(end) {}
        // The first place from this one on that holds a piece.
        static Place Skip(Place place, Place end) {
            return std::find_if(place, end, [](const Piece& piece) { return piece != nullptr; });
        }
        Place place;
        Place end;
    };
    Iterator begin() const { return {places.begin(), places.end()}; }
    Iterator end() const { return {places.end(), places.end()}; }
    size_t size() const { return places.size() - static_cast<size_t>(std::ranges::count(places, nullptr)); }
    void clear() { *this = {}; }
    OwnedEquipment& emplace_back() { return *places.emplace_back(std::make_shared<OwnedEquipment>()); }
    void pop_back() { places.pop_back(); }

private:
    std::vector<Piece> places; // null where a piece has left
    std::vector<size_t> freePlaces;
    std::map<int, size_t> placeOfId;
};
